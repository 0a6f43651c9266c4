/*
 * Sets default column widths for a table view. Each visible column other than the stretch column
 * gets the larger of its header hint and its content hint, clamped to its limits. The stretch
 * column then fills what is left of the viewport width.
 */
#include "app/grid/columnwidths.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

#include <algorithm>

namespace korvo::app {

void setContentWidths(QTableView &grid, int stretchColumn, const QList<ColumnLimits> &limits)
{
    QHeaderView *header = grid.horizontalHeader();
    const int count = header->count();
    int others = 0;
    for (int column = 0; column < count; ++column) {
        if (column == stretchColumn || header->isSectionHidden(column))
            continue;
        // Public in QAbstractItemView, protected in QTableView.
        const QAbstractItemView &view = grid;
        // With a header hint of 60, a content hint of 140 and limits 50..120, the width becomes
        // 120.
        int width = std::max(header->sectionSizeHint(column), view.sizeHintForColumn(column));
        if (column < limits.size())
            width = std::clamp(width, limits.at(column).minimum, limits.at(column).maximum);
        header->resizeSection(column, width);
        others += width;
    }
    // A stretch column out of range, such as -1, means no column fills the rest; the others keep
    // their widths.
    if (stretchColumn < 0 || stretchColumn >= count)
        return;
    // The room the rows have, with a vertical scroll bar counted in.
    const int available =
        grid.width() - 2 * grid.frameWidth() - grid.verticalScrollBar()->sizeHint().width();
    const ColumnLimits stretch =
        stretchColumn < limits.size() ? limits.at(stretchColumn) : ColumnLimits{80, available};
    // Without a limits entry the stretch column's minimum is 80. With 900 available and others 700
    // it gets 200; with others 880 it would get 20, so it is raised to the minimum.
    header->resizeSection(stretchColumn, std::max(stretch.minimum, available - others));
}

} // namespace korvo::app
