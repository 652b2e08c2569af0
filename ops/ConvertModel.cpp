#include "ConvertModel.h"

namespace quorvan {

Status ConvertModel(Document&) { return Status::Fail("Converting files is not available yet."); }

}  // namespace quorvan
