#include "RenameMove.h"

namespace quorvan {

Status RenameVoice(Document&, std::size_t, std::string_view, bool& changed) {
  changed = false;
  return Status::Fail("Renaming voices is not available yet.");
}

Status MoveVoice(Document&, std::size_t, std::size_t) { return Status::Fail("Moving voices is not available yet."); }

}  // namespace quorvan
