/*
 * Edits voices in place by rewriting name fields or whole voice chunks at positions the index
 * already holds. Each edit checks its arguments before the first write, so a refusal leaves the
 * image as it was. The moves copy the chunks they need out of the image before writing them back
 * in the new order. MovedBlockStart and DropBefore are the place arithmetic around MoveVoices and
 * touch no document.
 */
#include "RenameMove.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "text/EscapedText.h"
#include "format/FieldText.h"
#include "ops/VoiceNumber.h"

namespace quorvan {

Status RenameVoice(Document& doc, std::size_t n, std::string_view answer, bool& changed) {
  changed = false;
  if (Status s = CheckVoiceNumber(doc.index, n); !s.ok()) return s;
  // Checked before trimming and cutting, so a control character at the ends or beyond the name's
  // width is refused too.
  if (HasControlCharacter(answer)) return Status::Fail(Said(MessageId::ControlInName));
  answer = TrimBlanks(answer).substr(0, kVoiceNameWidth);
  if (answer.empty()) return Status::Ok();
  // The whole field is written, so no tail of a longer old name remains behind a shorter new one.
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
  // Moving 2 to 4 turns the contents B, C, D into C, D, B; moving 4 to 2 turns them into D, B, C.
  if (from < to) {
    std::rotate(chunks.begin(), chunks.begin() + 1, chunks.end());
  } else {
    std::rotate(chunks.begin(), chunks.end() - 1, chunks.end());
  }
  for (std::size_t k = low; k <= high; ++k) doc.image.Write(doc.index.VoicePos[k - 1], chunks[k - low]);
  return Status::Ok();
}

Status MoveVoices(Document& doc, std::span<const std::size_t> numbers, std::size_t before) {
  const std::size_t count = doc.index.VoiceCount();
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    if (Status s = CheckVoiceNumber(doc.index, numbers[i]); !s.ok()) return s;
    // Strictly rising numbers also rule out repeats, which would put a voice into the order twice.
    if (i > 0 && numbers[i] <= numbers[i - 1]) {
      return Status::Fail(Said(MessageId::MoveNotRising));
    }
  }
  if (before < 1 || before > count + 1) {
    return Status::Fail(Said(MessageId::NoPlaceToMove, {Number(before)}));
  }
  // order[k]: the voice that goes to place k + 1. The chunks are all of one length, so only
  // the contents of the places whose voice changes are written.
  std::vector<std::size_t> order;
  order.reserve(count);
  std::vector<bool> moved(count + 1, false);
  for (const std::size_t n : numbers) moved[n] = true;
  for (std::size_t n = 1; n <= count; ++n) {
    // Tested before the moved check, so the block finds its place even when `before` is one of the
    // moved voices: with five voices, moving 2 and 4 before 4 gives 1, 3, 2, 4, 5.
    if (n == before) order.insert(order.end(), numbers.begin(), numbers.end());
    if (!moved[n]) order.push_back(n);
  }
  if (before == count + 1) order.insert(order.end(), numbers.begin(), numbers.end());
  std::vector<std::array<Byte, kVoiceChunkSpan>> chunks;
  std::vector<std::size_t> places;
  for (std::size_t k = 0; k < count; ++k) {
    if (order[k] == k + 1) continue;
    const auto bytes = doc.image.Take(doc.index.VoicePos[order[k] - 1], kVoiceChunkSpan);
    // Copied now and written after the loop, since a place to be written may hold a chunk that a
    // later place still needs.
    std::copy(bytes.begin(), bytes.end(), chunks.emplace_back().begin());
    places.push_back(k);
  }
  for (std::size_t i = 0; i < places.size(); ++i) doc.image.Write(doc.index.VoicePos[places[i]], chunks[i]);
  return Status::Ok();
}

// Each moved voice in front of `before` leaves a gap that closes up: for 2 and 4 before 4, one
// lies in front and the block starts at place 3. The search needs rising numbers.
std::size_t MovedBlockStart(std::span<const std::size_t> numbers, std::size_t before) {
  const auto inFront = std::lower_bound(numbers.begin(), numbers.end(), before) - numbers.begin();
  return before - static_cast<std::size_t>(inFront);
}

// Pressed 2 and target 4 give 5, behind the target; pressed 4 and target 2 give 2. Equal numbers
// give the voice's own place, which moves nothing for a single voice.
std::size_t DropBefore(std::size_t pressed, std::size_t target) { return target > pressed ? target + 1 : target; }

}  // namespace quorvan
