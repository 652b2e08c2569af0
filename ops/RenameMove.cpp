#include "RenameMove.h"

#include <algorithm>
#include <array>
#include <vector>

#include "ops/VoiceNumber.h"

namespace quorvan {
namespace {

constexpr std::size_t kNameWidth = 16;  // VVST data+0..15

}  // namespace

Status RenameVoice(Document& doc, std::size_t n, std::string_view answer, bool& changed) {
  changed = false;
  if (Status s = CheckVoiceNumber(doc.index, n); !s.ok()) return s;
  const auto first = answer.find_first_not_of(' ');
  if (first == std::string_view::npos) return Status::Ok();
  answer = answer.substr(first, answer.find_last_not_of(' ') - first + 1).substr(0, kNameWidth);
  std::array<Byte, kNameWidth> field{};
  std::copy(answer.begin(), answer.end(), field.begin());
  doc.image.Write(doc.index.VoiceData(n), field);
  changed = true;
  return Status::Ok();
}

Status MoveVoice(Document& doc, std::size_t from, std::size_t to) {
  if (Status s = CheckVoiceNumber(doc.index, from); !s.ok()) return s;
  if (Status s = CheckVoiceNumber(doc.index, to); !s.ok()) return s;
  if (from == to) return Status::Ok();
  // The voice chunks are equal and follow one another, so taking chunk `from` out and
  // putting it in at VoicePos[to] of the shortened image turns the run of chunks between
  // the two places by one chunk. Every VoicePos keeps pointing at a chunk start.
  const Pos low = doc.index.VoicePos[std::min(from, to) - 1];
  const Pos high = doc.index.VoicePos[std::max(from, to) - 1];
  const auto span = doc.image.Take(low, high - low + kVoiceChunkSpan);
  std::vector<Byte> run(span.begin(), span.end());
  if (from < to) {
    std::rotate(run.begin(), run.begin() + kVoiceChunkSpan, run.end());
  } else {
    std::rotate(run.begin(), run.end() - kVoiceChunkSpan, run.end());
  }
  doc.image.Write(low, run);
  return Status::Ok();
}

}  // namespace quorvan
