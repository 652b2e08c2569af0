// Delete voices of a fuzzed file. Parameters: bytes 0-1 the voice, byte 2 how many deletes
// in a row (the kept index must serve the next one). After each delete the rest of the file
// plays exactly as before (each voice with its fingerprint), and the chunks shrank by exactly the parts that only the
// deleted voice used: its VVST chunk, its entry and slot, the waves no remaining entry plays (4 bytes of wave table and
// 80 bytes of header table and header per header) and the wave data blocks no remaining header uses. What the sizes say
// the delete frees is what it took off. Byte 3 picks voices that one command deletes (every step-th from the voice of
// bytes 0-1): the same bytes as deleting them one by one, or the same refusal.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>
#include <map>
#include <set>

#include "FuzzInput.h"
#include "Invariants.h"
#include "VoiceSound.h"
#include "format/Chunk.h"
#include "library/SoundFile.h"
#include "ops/DeleteVoice.h"
#include "ops/ManyVoices.h"
#include "ops/VoiceSizes.h"

using namespace quorvan;
using namespace quorvan::fuzz;

namespace {

bool SharesCodes(const Document& doc, std::size_t n) {
  const auto codes = doc.image.Take(doc.index.VoiceData(n) + 24, 3);
  for (std::size_t m = 1; m <= doc.index.VoiceCount(); ++m) {
    const auto other = doc.image.Take(doc.index.VoiceData(m) + 24, 3);
    if (m != n && std::equal(codes.begin(), codes.end(), other.begin())) return true;
  }
  return false;
}

std::vector<Byte> ChunkBytes(const Document& doc, Pos pos, std::uint32_t size) {
  const auto b = doc.image.Take(pos, ChunkSpan(size));
  return {b.begin(), b.end()};
}

void CheckDelete(const Document& before, std::size_t n, const Document& after) {
  RequireInStep(after);
  Require(Sound(after), "the structure check fails after a delete");
  RequireOtherChunksKept(before, after);
  const FileIndex& x = before.index;
  const FileIndex& y = after.index;
  Require(y.VoiceCount() + 1 == x.VoiceCount(), "a delete did not remove exactly one voice");
  for (std::size_t m = 1; m <= y.VoiceCount(); ++m) {
    Require(VoiceChunk(after, m) == VoiceChunk(before, m < n ? m : m + 1), "a remaining voice chunk changed");
  }

  const SoundMap was(before);
  const SoundMap now(after);
  for (std::size_t m = 1; m <= y.VoiceCount(); ++m) {
    const std::size_t e0 = was.EntryOfVoice(m < n ? m : m + 1);
    const std::size_t e1 = now.EntryOfVoice(m);
    Require((e0 == 0) == (e1 == 0) && (e0 == 0 || was.OfEntry(e0) == now.OfEntry(e1)),
            "a remaining voice plays something else after the delete");
  }
  const SoundFile wasPrints(before);
  const SoundFile nowPrints(after);
  for (std::size_t m = 1; m <= y.VoiceCount(); ++m) {
    Require(nowPrints.Print(m) == wasPrints.Print(m < n ? m : m + 1),
            "a delete changed the fingerprint of a remaining voice");
  }

  const std::size_t gone = SharesCodes(before, n) ? 0 : was.EntryOfVoice(n);
  if (gone == 0) {  // only the voice chunk goes
    Require(ChunkBytes(before, x.VwdtPos, x.VwdtSize) == ChunkBytes(after, y.VwdtPos, y.VwdtSize) &&
                ChunkBytes(before, x.VprmPos, x.VprmSize) == ChunkBytes(after, y.VprmPos, y.VprmSize),
            "a delete that removes only the voice chunk changed the wave data or the parameter chunk");
    return;
  }
  // Which waves, headers and blocks the remaining entries still use.
  Require(y.VprmEntryCount() + 1 == x.VprmEntryCount(), "the voice's entry was not removed");
  std::set<std::uint32_t> played;
  for (std::size_t i = 1; i <= x.VprmEntryCount(); ++i) {
    if (i == gone) continue;
    for (const std::uint32_t w : was.ItemWaves(i)) played.insert(w);
    Require(was.OfEntry(i) == now.OfEntry(i < gone ? i : i - 1), "a remaining entry changed");
  }
  std::uint64_t keptHeaders = 0;
  std::set<std::uint64_t> keptAddresses;
  for (const std::uint32_t w : played) {
    const auto [a, z] = was.WaveHeaders(w);
    keptHeaders += z - a + 1;
    for (std::uint32_t h = a; h <= z; ++h) {
      const HeaderRecord& r = was.Headers().headers[h];
      for (Byte b = 0; b < r.blockCount; ++b) keptAddresses.insert(r.address[b]);
    }
  }
  std::map<std::uint64_t, std::uint64_t> cut;  // address -> length of blocks no kept header uses
  for (const HeaderRecord& r : was.Headers().headers) {
    for (Byte b = 0; b < r.blockCount; ++b) {
      if (!keptAddresses.count(r.address[b])) cut[r.address[b]] = r.length[b];
    }
  }
  std::uint64_t cutBytes = 0;
  for (const auto& [address, length] : cut) cutBytes += length;

  Require(now.WaveCount() == played.size(), "the waves no entry plays were not all removed");
  Require(now.HeaderCount() == keptHeaders, "the sample headers left do not match the waves left");
  std::size_t k = 0;
  for (const std::uint32_t w : played) {
    Require(now.WaveHash(static_cast<std::uint32_t>(k)) == was.WaveHash(w), "a kept wave changed");
    RequireRelinked(was, w, now, static_cast<std::uint32_t>(k++));
  }
  Require(std::uint64_t{x.VwdtSize} - y.VwdtSize == cutBytes, "the wave data did not shrink by the unused blocks");
  const std::uint64_t removedWaves = was.WaveCount() - now.WaveCount();
  const std::uint64_t removedHeaders = was.HeaderCount() - now.HeaderCount();
  Require(
      std::uint64_t{x.VprmSize} - y.VprmSize == x.VprmEntrySize[gone - 1] + 4 + 4 * removedWaves + 80 * removedHeaders,
      "the parameter chunk did not shrink by the entry, waves and headers removed");
}

// Deleting `numbers` (of `original`, distinct) as one command gives what deleting them one
// by one, the highest first, gives; or, when one of those deletes is refused, the refusal
// of the first, naming the voice, with nothing changed.
void CompareCommand(const Document& original, const std::vector<std::size_t>& numbers) {
  std::vector<std::size_t> highestFirst = numbers;
  std::sort(highestFirst.rbegin(), highestFirst.rend());
  Document oneByOne = original;
  std::string firstRefusal;
  for (const std::size_t n : highestFirst) {
    if (const Status status = DeleteVoice(oneByOne, n); !status.ok()) {
      firstRefusal = status.message();
      break;
    }
  }
  Document doc = original;
  const Status status = DeleteVoices(doc, numbers);
  if (firstRefusal.empty()) {
    if (!status.ok()) Fail("deletes in one command were refused: " + status.message());
    Require(doc == oneByOne, "deletes in one command differ from the deletes one by one");
    return;
  }
  Require(!status.ok() && doc == original, "deletes in one command went ahead where one of them is refused");
  const std::string& text = status.message();
  if (!text.ends_with(firstRefusal)) Fail("deletes in one command were refused for another reason: " + text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const FuzzInput in = SplitInput(data, size);
  auto doc = OpenFuzzed(in.rest);
  if (!doc) return 0;
  {
    // Every step-th voice from the first one named, and with byte 3's top bit one past the end.
    const std::size_t count = doc->index.VoiceCount();
    const std::size_t step = in.params[3] % 4 + 1;
    std::vector<std::size_t> numbers;
    for (std::size_t n = in.Param16(0) % (count + 1) + 1; n <= count; n += step) numbers.push_back(n);
    if (in.params[3] & 0x80) numbers.push_back(count + 1);
    if (!numbers.empty()) CompareCommand(*doc, numbers);
  }
  const int rounds = in.params[2] % 3 + 1;
  for (int round = 0; round < rounds; ++round) {
    const std::size_t count = doc->index.VoiceCount();
    const std::size_t n = (in.Param16(0) + round) % (count + 2);  // 0 and count + 1 must be refused
    const Document before = *doc;
    const Status status = DeleteVoice(*doc, n);
    RequireRefusedUnchanged(status, before, *doc);
    const FreedSizes sizes(before);
    if (!status.ok()) {
      Require(n < 1 || n > count || !Sound(before), "a delete was refused without cause");
      Require(Sound(before) == sizes.Refusal().empty(), "the sizes and the delete disagree on refusing the file");
      return 0;
    }
    Require(n >= 1 && n <= count, "a delete of a voice that does not exist");
    Require(Sound(before), "a file that fails the structure check was edited by a delete");
    CheckDelete(before, n, *doc);
    Require(sizes.PerVoice().at(n - 1) == before.image.Length() - doc->image.Length(),
            "the freed figure is not what the delete took off");
  }
  return 0;
}
