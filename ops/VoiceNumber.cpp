#include "VoiceNumber.h"

#include <string>

namespace quorvan {

Status CheckVoiceNumber(const FileIndex& index, std::size_t n) {
  if (n >= 1 && n <= index.VoiceCount()) return Status::Ok();
  return Status::Fail("There is no voice " + std::to_string(n) + " in this file.");
}

}  // namespace quorvan
