#include "RenameMove.h"

#include <algorithm>
#include <array>
#include <vector>

#include "format/FieldText.h"
#include "ops/VoiceNumber.h"

namespace quorvan {

Status RenameVoice(Document& doc, std::size_t n, std::string_view answer, bool& changed) {
  changed = false;
  if (Status s = CheckVoiceNumber(doc.index, n); !s.ok()) return s;
  answer = TrimBlanks(answer).substr(0, kVoiceNameWidth);
  if (answer.empty()) return Status::Ok();
  std::array<Byte, kVoiceNameWidth> field{};
  std::copy(answer.begin(), answer.end(), field.begin());
  doc.image.Write(doc.index.VoiceData(n), field);
  changed = true;
  return Status::Ok();
}

Status MoveVoice(Document& doc, std::size_t from, std::size_t to) {
  if (Status s = CheckVoiceNumber(doc.index, from); !s.ok()) return s;
  if (Status s = CheckVoiceNumber(doc.index, to); !s.ok()) return s;
  if (from == to) return Status::Ok();
  // The voice chunks are all 104 bytes, so the places VoicePos[1..VoiceCount] stay where
  // they are and only their contents turn by one place between `from` and `to`. A chunk of
  // another kind standing between two voices stays where it is.
  const std::size_t low = std::min(from, to);
  const std::size_t high = std::max(from, to);
  std::vector<std::array<Byte, kVoiceChunkSpan>> chunks(high - low + 1);
  for (std::size_t k = low; k <= high; ++k) {
    const auto bytes = doc.image.Take(doc.index.VoicePos[k - 1], kVoiceChunkSpan);
    std::copy(bytes.begin(), bytes.end(), chunks[k - low].begin());
  }
  if (from < to) {
    std::rotate(chunks.begin(), chunks.begin() + 1, chunks.end());
  } else {
    std::rotate(chunks.begin(), chunks.end() - 1, chunks.end());
  }
  for (std::size_t k = low; k <= high; ++k) doc.image.Write(doc.index.VoicePos[k - 1], chunks[k - low]);
  return Status::Ok();
}

}  // namespace quorvan
