#pragma once

#include <functional>

class QKeyEvent;
class QTableView;

namespace korvo::app {

// The keys every list grid answers: Enter takes the current row (as a click on it would),
// Escape leaves the page. True when the key was one of them.
bool handleGridKey(QTableView &grid, const QKeyEvent &key, const std::function<void(int row)> &take,
                   const std::function<void()> &leave);

} // namespace korvo::app
