// Open, parse and deep-check a fuzzed file. The parse and the check must never read outside
// the image (FileImage throws std::out_of_range on a bad position: here that escapes and
// crashes), the parse must describe only bytes that exist, and on a sound file every table
// the check vouches for must be readable.
#include <cstdint>

#include "FuzzInput.h"
#include "Invariants.h"
#include "VoiceSound.h"
#include "app/VoiceList.h"
#include "format/Chunk.h"
#include "app/SizeGauge.h"
#include "format/ParseFile.h"
#include "format/StructureCheck.h"

using namespace quorvan;
using namespace quorvan::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto doc = OpenFuzzed(std::span<const Byte>(data, size));
  if (!doc) return 0;
  const FileIndex& x = doc->index;
  const FileImage& image = doc->image;
  Require(x.EvhdPos == 1 && x.EvhdEnd <= image.Length(), "the EVHD chunk lies outside the image");
  for (std::size_t n = 1; n <= x.VoiceCount(); ++n) {
    Require(x.VoiceSize[n - 1] == kVoiceChunkSize && image.Has(x.VoicePos[n - 1], kVoiceChunkSpan),
            "a voice chunk lies outside the image");
    Require(n == 1 || x.VoicePos[n - 1] > x.VoicePos[n - 2], "voices out of file order");
    Require(x.VoicePos[n - 1] < x.VwdtPos, "a voice behind the wave data");
  }
  Require(image.Has(x.VwdtPos, 8 + std::size_t{x.VwdtSize}), "the wave data runs past the end");
  Require(x.VwdtPos < x.VprmPos && image.Has(x.VprmPos, 8 + std::size_t{x.VprmSize}),
          "the parameter chunk runs past the end or stands before the wave data");
  Require(x.VprmEntryCount() <= kMaxEntries && x.VoiceCount() <= kMaxVoices, "more than the index can hold");
  std::uint64_t entryBytes = 0;
  for (std::size_t i = 0; i < x.VprmEntryCount(); ++i) entryBytes += x.VprmEntrySize[i];
  Require(x.VprmEntryCount() == 0 || x.VprmEntryOffset.front() + entryBytes == std::uint64_t{x.VprmEntriesEnd},
          "the entry sizes do not add up to the entries area");
  Require(x.VprmEntriesEnd <= x.VprmSize, "the entries end outside the parameter chunk");

  RequireInStep(*doc);  // the parse is a pure function of the bytes
  Require(VoiceNames(image, x).size() == x.VoiceCount(), "a name per voice");
  Require(!VoiceListText("fuzz.yep", *doc).empty(), "no voice list text");
  (void)ComputeSizeGauge(image.Length(), ModelOf(*doc));

  const auto problems = CheckStructure(image, x);
  Require(StructureRefusal(image, x).empty() == problems.empty(), "the refusal text disagrees with the check");
  if (!problems.empty()) return 0;
  // A sound file: every entry, item, wave, header and block must be where the check says.
  const SoundMap sound(*doc);
  for (std::size_t i = 1; i <= x.VprmEntryCount(); ++i) (void)sound.OfEntry(i);
  for (const HeaderRecord& r : sound.Headers().headers) {
    for (Byte b = 0; b < r.blockCount; ++b) {
      Require(r.length[b] > 0 && r.address[b] + r.length[b] <= x.VwdtSize, "a block outside the wave data");
    }
  }
  return 0;
}
