#pragma once

#include <QList>

class QTableView;

namespace korvo::app {

// The range a column's default width stays in.
struct ColumnLimits
{
    int minimum;
    int maximum;
};

// Default widths for a grid without a stored layout: each column as wide as its header
// and the rows loaded need, within its limits; the stretch column then takes what is left
// of the visible width (never less than its minimum), so the leading columns are seen
// without scrolling. limits holds one entry per logical column; missing entries keep the
// content width.
void setContentWidths(QTableView &grid, int stretchColumn, const QList<ColumnLimits> &limits);

} // namespace korvo::app
