#include "CopyVoice.h"

namespace quorvan {

Status CopyVoice(const Document&, std::size_t, Document&) { return Status::Fail("Copying voices is not available yet."); }

}  // namespace quorvan
