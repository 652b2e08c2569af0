/*
 * Accepts numbers counted from 1, so 0 fails like one past the count.
 */
#include "VoiceNumber.h"

#include <string>

namespace quorvan {

Status CheckVoiceNumber(const FileIndex& index, std::size_t n) {
  if (n >= 1 && n <= index.VoiceCount()) return Status::Ok();
  return Status::Fail(Said(MessageId::NoVoiceInFile, {Number(n)}));
}

}  // namespace quorvan
