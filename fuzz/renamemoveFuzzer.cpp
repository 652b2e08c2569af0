// Rename or move voices of a fuzzed file. Parameters: byte 0 picks rename, move or both;
// bytes 1-2 the voice, bytes 3-4 the place to move it to, byte 5 the length of the new
// name, which stands in front of the file. Neither edit changes the length; a rename
// changes only the name field, a move only the order of the voice chunks.
#include <algorithm>
#include <cstdint>
#include <string>

#include "FuzzInput.h"
#include "Invariants.h"
#include "text/EscapedText.h"
#include "format/ParseFile.h"
#include "format/StructureCheck.h"
#include "ops/RenameMove.h"

using namespace quorvan;
using namespace quorvan::fuzz;

namespace {

std::vector<std::vector<Byte>> VoiceChunks(const Document& doc) {
  std::vector<std::vector<Byte>> chunks;
  for (std::size_t n = 1; n <= doc.index.VoiceCount(); ++n) chunks.push_back(VoiceChunk(doc, n));
  return chunks;
}

void CheckEdited(const Document& before, const Document& after) {
  RequireInStep(after);
  Require(after.image.Length() == before.image.Length(), "the edit changed the length");
  Require(CheckStructure(after.image, after.index) == CheckStructure(before.image, before.index),
          "the edit changed what the structure check finds");
  RequireOtherChunksKept(before, after);
}

void Rename(Document& doc, std::size_t n, const std::string& answer) {
  const Document before = doc;
  bool changed = false;
  const Status status = RenameVoice(doc, n, answer, changed);
  RequireRefusedUnchanged(status, before, doc);
  if (!status.ok()) {
    Require(n < 1 || n > before.index.VoiceCount() || HasControlCharacter(answer),
            "a rename of an existing voice to a name without control characters was refused");
    return;
  }
  Require(!HasControlCharacter(answer), "a rename to a name with a control character was done");
  Require(n >= 1 && n <= before.index.VoiceCount(), "a rename of a voice that does not exist");
  if (!changed) {
    Require(doc == before, "a rename that changed nothing changed the document");
    Require(answer.find_first_not_of(' ') == std::string::npos, "a rename to a name that is not blank changed nothing");
    return;
  }
  CheckEdited(before, doc);
  const Pos field = doc.index.VoiceData(n);
  for (const Pos p : ChangedPositions(before, doc)) {
    Require(p >= field && p < field + 16, "a rename changed a byte outside the name field");
  }
  // Blanks around the answer removed, at most 16 bytes, zero bytes behind.
  const auto stored = doc.image.Take(field, 16);
  const std::size_t first = answer.find_first_not_of(' ');
  Require(first != std::string::npos, "a blank answer renamed the voice");
  const std::string name = answer.substr(first, answer.find_last_not_of(' ') - first + 1).substr(0, 16);
  std::vector<Byte> expected(name.begin(), name.end());
  expected.resize(16, 0);
  Require(std::equal(stored.begin(), stored.end(), expected.begin()), "the stored name is not the trimmed answer");
}

void Move(Document& doc, std::size_t from, std::size_t to) {
  const Document before = doc;
  const Status status = MoveVoice(doc, from, to);
  RequireRefusedUnchanged(status, before, doc);
  const std::size_t count = before.index.VoiceCount();
  const bool inRange = from >= 1 && from <= count && to >= 1 && to <= count;
  if (!status.ok()) {
    Require(!inRange, "a move within the list was refused");
    return;
  }
  Require(inRange, "a move of a voice that does not exist");
  CheckEdited(before, doc);
  auto expected = VoiceChunks(before);
  auto moved = expected[from - 1];
  expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(from - 1));
  expected.insert(expected.begin() + static_cast<std::ptrdiff_t>(to - 1), std::move(moved));
  Require(VoiceChunks(doc) == expected, "the voice chunks are not in the order the list shows");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const FuzzInput in = SplitInput(data, size);
  const std::size_t nameLength = std::min<std::size_t>(in.params[5] % 24, in.rest.size());
  const std::string answer(in.rest.begin(), in.rest.begin() + static_cast<std::ptrdiff_t>(nameLength));
  auto doc = OpenFuzzed(in.rest.subspan(nameLength));
  if (!doc) return 0;
  const std::size_t count = doc->index.VoiceCount();
  // Mostly voices that exist, sometimes 0 or one past the last.
  const std::size_t n = in.Param16(1) % (count + 2);
  const std::size_t to = in.Param16(3) % (count + 2);
  switch (in.params[0] % 3) {
    case 0:
      Rename(*doc, n, answer);
      break;
    case 1:
      Move(*doc, n, to);
      break;
    default:
      Move(*doc, n, to);
      Rename(*doc, to, answer);  // the kept index must find the moved voice
      break;
  }
  return 0;
}
