#pragma once

class QTableView;

namespace korvo::app {

// The look every data grid of Korvo shares: whole rows selected, read-only cells, rows
// banded in light blue (228, 238, 250), no row header, columns the user can hide, move and
// resize from the header.
void setUpDataGrid(QTableView &grid);

// Fonts and row height of a data grid for the medium font size: cells in that size, bold
// header texts, rows twice the size plus 2 pixels high (never lower than the text).
void applyDataGridFont(QTableView &grid, int pointSize);

} // namespace korvo::app
