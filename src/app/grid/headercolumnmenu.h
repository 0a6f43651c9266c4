#pragma once

class QHeaderView;

namespace korvo::app {

// Lets the user hide and show a grid's columns from a context menu on its header (one
// checkable entry per column, in the order shown). The last shown column cannot be hidden.
// Columns can also be dragged to another place and resized at their edges.
void enableHeaderColumnMenu(QHeaderView &header);

} // namespace korvo::app
