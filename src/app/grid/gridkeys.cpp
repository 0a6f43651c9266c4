/*
 * Maps Enter and Escape on a table view to the caller's take and leave callbacks.
 */
#include "app/grid/gridkeys.h"

#include <QKeyEvent>
#include <QTableView>

namespace korvo::app {

bool handleGridKey(QTableView &grid, const QKeyEvent &key, const std::function<void(int row)> &take,
                   const std::function<void()> &leave)
{
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter without a current row is still reported as handled, so it never reaches the view's
        // own key handling.
        if (grid.currentIndex().isValid())
            take(grid.currentIndex().row());
        return true;
    case Qt::Key_Escape:
        leave();
        return true;
    default:
        return false;
    }
}

} // namespace korvo::app
