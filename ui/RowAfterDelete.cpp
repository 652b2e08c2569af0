/*
 * Works out the next selection from row numbers alone.
 */
#include "RowAfterDelete.h"

namespace quorvan::ui {

int SelectedRowAfterDelete(std::size_t deletedRow, std::size_t rowsLeft) {
  if (deletedRow < rowsLeft) return static_cast<int>(deletedRow);
  // Cast before subtracting: 0 rows give -1, without unsigned wrap.
  return static_cast<int>(rowsLeft) - 1;
}

}  // namespace quorvan::ui
