// Convert a fuzzed file to the other keyboard model (twice when the first parameter byte is
// odd). A file that fails the deep structure check is refused unchanged; a conversion keeps
// the length and touches only the bytes of the model table, each with its exact new value.
#include <cstdint>
#include <set>

#include "FuzzInput.h"
#include "Invariants.h"
#include "VoiceSound.h"
#include "format/Chunk.h"
#include "format/Model.h"
#include "ops/ConvertModel.h"

using namespace quorvan;
using namespace quorvan::fuzz;

namespace {

// Checks one successful conversion against the document as it was before. The direction comes from
// the old model text, and the index must be equal on both sides, so positions taken from the old
// index also address the new image. It gathers the positions that may change, checks the new
// values, and lastly fails on any difference elsewhere.
void CheckConversion(const Document& before, const Document& after) {
  const bool toA2000 = ModelText(before) == kModelS650;
  Require(ModelText(after) == (toA2000 ? kModelA2000 : kModelS650), "the model field does not read the other model");
  RequireInStep(after);
  Require(before.index == after.index, "a conversion changed the index");
  const FileIndex& x = before.index;
  const FileImage& image = after.image;

  // Being listed here only permits a change. The values themselves are checked separately, so a
  // permitted byte left stale still fails.
  std::set<Pos> allowed;
  for (Pos p = x.EvhdPos + 8; p < x.EvhdPos + 18; ++p) allowed.insert(p);  // the name and the zero behind it
  allowed.insert(x.EvhdEnd);
  allowed.insert(x.VprmData() + 13);
  allowed.insert(x.VprmData() + 14);
  for (std::size_t n = 1; n <= x.VoiceCount(); ++n) {
    for (std::size_t i = 0; i < 5; ++i) {
      const Pos p = x.VoiceData(n) + kModelByteOffsets[i];
      allowed.insert(p);
      Require(image.At(p) == (toA2000 ? kA2000ModelBytes : kS650ModelBytes)[i], "a voice's model byte is wrong");
    }
  }
  const SoundMap sound(before);
  for (const HeaderRecord& r : sound.Headers().headers) {
    const Pos h = sound.Headers().section.pos + static_cast<Pos>(r.offset);
    // The expected header is built from the old bytes and compared over its whole length, so a
    // stray change inside the permitted range is caught too.
    auto expected = before.image.Take(h, kSampleHeaderSize);
    std::vector<Byte> converted(expected.begin(), expected.end());
    ConvertHeaderBytes(converted, toA2000);
    const auto got = image.Take(h, kSampleHeaderSize);
    Require(std::equal(got.begin(), got.end(), converted.begin()),
            "a sample header is not converted as the model table says");
    for (Pos p = h + 32; p <= h + kHeaderKind; ++p) allowed.insert(p);
  }
  // Compares the whole documents, which catches writes to places that no value check looks at.
  for (const Pos p : ChangedPositions(before, after)) {
    if (!allowed.count(p)) Fail("a conversion changed byte " + std::to_string(p) + " outside the model table");
  }

  const std::string_view name = toA2000 ? kModelA2000 : kModelS650;
  const auto written = image.Take(x.EvhdPos + 8, 9);
  // A nine-character name fills all the bytes taken. A shorter one needs a zero at index 8, or the
  // last character of a longer old name could remain.
  Require(std::equal(name.begin(), name.end(), written.begin()) && (name.size() == 9 || written[8] == 0),
          "the model name is not written");
  Require(image.At(x.EvhdEnd) == EvhdChecksum(image, x.EvhdPos, x.EvhdEnd), "the EVHD checksum is stale");
  Require(image.At(x.VprmData() + 13) == (toA2000 ? '5' : '0') && image.At(x.VprmData() + 14) == (toA2000 ? '1' : '2'),
          "the VPRM model digits are wrong");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const FuzzInput in = SplitInput(data, size);
  auto doc = OpenFuzzed(in.rest);
  if (!doc) return 0;
  // An even byte gives one round, an odd byte two; the second converts the first's result back to
  // the other model.
  const int rounds = in.params[0] % 2 + 1;
  for (int round = 0; round < rounds; ++round) {
    // ConvertModel edits in place, so the comparison needs a copy taken first.
    const Document before = *doc;
    const Status status = ConvertModel(*doc);
    RequireRefusedUnchanged(status, before, *doc);
    if (!status.ok()) {
      // With the check after this branch, refusal and a failed structure check must coincide
      // exactly.
      Require(!Sound(before), "a sound file was refused a conversion");
      return 0;
    }
    Require(Sound(before), "a file that fails the structure check was converted");
    CheckConversion(before, *doc);
  }
  return 0;
}
