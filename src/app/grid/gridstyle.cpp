/*
 * Gives data grids the shared behaviour and the font sizing; setUpDataGrid also turns on the
 * header's column menu.
 */
#include "app/grid/gridstyle.h"

#include "app/grid/headercolumnmenu.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QTableView>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace korvo::app {

void setUpDataGrid(QTableView &grid)
{
    grid.setSelectionBehavior(QAbstractItemView::SelectRows);
    grid.setSelectionMode(QAbstractItemView::SingleSelection);
    grid.setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid.setAlternatingRowColors(true);
    grid.setWordWrap(false);
    grid.verticalHeader()->hide();
    grid.horizontalHeader()->setHighlightSections(false);
    // The banding colour comes from a style sheet on the grid, and that is what applyDataGridFont
    // works around for the header.
    grid.setStyleSheet(u"QTableView { alternate-background-color: rgb(228, 238, 250); }"_s);
    enableHeaderColumnMenu(*grid.horizontalHeader());
}

void applyDataGridFont(QTableView &grid, int pointSize)
{
    QFont f = grid.font();
    f.setPointSize(pointSize);
    grid.setFont(f);
    QFont headerFont = f;
    headerFont.setBold(true);
    grid.horizontalHeader()->setFont(headerFont);
    // The header paints on its viewport, which under the grid's style sheet keeps the plain
    // font it had.
    grid.horizontalHeader()->viewport()->setFont(headerFont);
    // For size 9 the row height is the larger of 20 and the font's text height plus 4.
    const int rowHeight = std::max(2 * pointSize + 2, QFontMetrics(f).height() + 4);
    // The minimum section size is lowered to 1 so that the default size set next is not raised to
    // the header's own minimum.
    grid.verticalHeader()->setMinimumSectionSize(1);
    grid.verticalHeader()->setDefaultSectionSize(rowHeight);
}

} // namespace korvo::app
