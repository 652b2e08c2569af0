#pragma once
// Which row of a pane's list is selected after a delete.
#include <cstddef>

namespace quorvan::ui {

// The list row to select after deleting row `deletedRow` (from 0) when `rowsLeft` rows
// remain: the row that took its place, else the new last row; -1 when the list is empty.
int SelectedRowAfterDelete(std::size_t deletedRow, std::size_t rowsLeft);

}  // namespace quorvan::ui
