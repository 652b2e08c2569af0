#include "DeleteVoice.h"

namespace quorvan {

Status DeleteVoice(Document&, std::size_t) { return Status::Fail("Deleting voices is not available yet."); }

}  // namespace quorvan
