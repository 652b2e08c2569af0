/*
 * Warns only once the added bytes are known; exactly reaching the limit counts.
 */
#include "SelectionStatus.h"

namespace quorvan {

bool CopyTooBig(const SelectionFigures& f) {
  return !f.addedPending && f.added && LengthAfterCopy(f) >= SizeLimit(f.otherModel);
}

}  // namespace quorvan
