// Copy voices between two fuzzed files (of either model). Parameters: byte 0 bit 0 swaps
// source and target, bit 1 copies a file into a copy of itself; bytes 1-2 the voice; byte 3
// how many copies in a row; bytes 4-6 the length of the first file, which the second follows.
// After each copy the source is unchanged, the target's old voices play as before, the new
// voice plays what the source voice plays (converted when the models differ) with its
// fingerprint, and the target grew by exactly its VVST chunk, its entry and slot, 4 bytes per
// copied wave, 80 per copied header and the blocks that no older header of the target holds
// already. What the sizes say the copy adds (or why it is refused) is what it did. The same
// copies as one command give the same bytes, or the same refusal.
#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "FuzzInput.h"
#include "Invariants.h"
#include "VoiceSound.h"
#include "format/Model.h"
#include "format/FileIndex.h"
#include "library/SoundFile.h"
#include "ops/CopyVoice.h"
#include "ops/ManyVoices.h"
#include "ops/VoiceSizes.h"

using namespace quorvan;
using namespace quorvan::fuzz;

namespace {

bool IsModel(const std::string& m) { return m == kModelS650 || m == kModelA2000; }

std::vector<Byte> EntryBytes(const Document& doc, std::size_t i) {
  const auto b = doc.image.Take(doc.index.EntryPos(i), doc.index.VprmEntrySize[i - 1]);
  return {b.begin(), b.end()};
}

// What a copy must be refused for: nothing to copy from or into, or no room for the voice,
// its entry, a free program number, its waves or their header indices.
bool MustRefuse(const Document& source, std::size_t n, const Document& target) {
  if (n < 1 || n > source.index.VoiceCount() || !Sound(source) || !Sound(target)) return true;
  if (target.index.VoiceCount() >= kMaxVoices || target.index.VprmEntryCount() >= kMaxEntries) return true;
  const SoundMap from(source);
  const std::size_t ks = from.EntryOfVoice(n);
  if (ks == 0) return true;
  const Pos d = source.index.VoiceData(n);
  std::set<Byte> taken;
  for (std::size_t v = 1; v <= target.index.VoiceCount(); ++v) {
    const Pos t = target.index.VoiceData(v);
    if (target.image.At(t + 24) == source.image.At(d + 24) && target.image.At(t + 25) == source.image.At(d + 25)) {
      taken.insert(target.image.At(t + 26));
    }
  }
  if (taken.size() == 256) return true;
  const SoundMap to(target);
  std::set<std::uint32_t> waves;
  std::uint64_t headers = to.HeaderCount();
  for (const std::uint32_t w : from.ItemWaves(ks)) {
    if (!waves.insert(w).second) continue;
    const auto [a, z] = from.WaveHeaders(w);
    headers += z - a + 1;
  }
  return to.WaveCount() + waves.size() > kMaxWaves || headers > 65536;
}

// Whether every header of these waves of a PSR-S650 file comes back as it was when
// converted to PSR-A2000 and back.
bool RoundTrips(const Document& source, const std::vector<std::uint32_t>& waves) {
  const SoundMap from(source);
  for (const std::uint32_t w : waves) {
    const auto [a, z] = from.WaveHeaders(w);
    for (std::uint32_t h = a; h <= z; ++h) {
      const auto header =
          source.image.Take(from.Headers().section.pos + from.Headers().headers[h].offset, kSampleHeaderSize);
      std::vector<Byte> bytes(header.begin(), header.end());
      ConvertHeaderBytes(bytes, true);
      ConvertHeaderBytes(bytes, false);
      if (!std::equal(bytes.begin(), bytes.end(), header.begin())) return false;
    }
  }
  return true;
}

void CheckCopy(const Document& source, std::size_t n, const Document& before, const Document& after) {
  RequireInStep(after);
  Require(Sound(after), "the structure check fails after a copy");
  RequireOtherChunksKept(before, after);
  const FileIndex& x = before.index;
  const FileIndex& y = after.index;
  const std::size_t m = y.VoiceCount();
  Require(m == x.VoiceCount() + 1, "a copy did not add exactly one voice");
  for (std::size_t v = 1; v < m; ++v)
    Require(VoiceChunk(after, v) == VoiceChunk(before, v), "an old voice chunk changed");

  // The voice chunk: the source's, with a free program number and the target's model bytes.
  const auto src = VoiceChunk(source, n);
  auto expected = src;
  const Byte msb = src[8 + 24], lsb = src[8 + 25], pc = src[8 + 26];
  std::set<int> taken;
  for (std::size_t v = 1; v <= x.VoiceCount(); ++v) {
    const Pos d = x.VoiceData(v);
    if (before.image.At(d + 24) == msb && before.image.At(d + 25) == lsb) taken.insert(before.image.At(d + 26));
  }
  int program = pc;
  if (taken.count(pc)) {
    program = 0;
    while (taken.count(program)) ++program;
  }
  expected[8 + 26] = static_cast<Byte>(program);
  const bool across =
      IsModel(ModelText(source)) && IsModel(ModelText(before)) && ModelText(source) != ModelText(before);
  if (across) {
    for (std::size_t i = 0; i < 5; ++i) {
      expected[8 + kModelByteOffsets[i]] = (ModelText(before) == kModelA2000 ? kA2000ModelBytes : kS650ModelBytes)[i];
    }
  }
  Require(VoiceChunk(after, m) == expected, "the new voice chunk is not the source's with its settled codes");

  // The entries: the old ones untouched, the new one last and playing what the source plays.
  Require(y.VprmEntryCount() == x.VprmEntryCount() + 1, "a copy did not add exactly one entry");
  for (std::size_t i = 1; i <= x.VprmEntryCount(); ++i) {
    Require(EntryBytes(after, i) == EntryBytes(before, i), "an old entry changed");
  }
  SoundOptions convert;
  convert.ignoreProgram = true;
  if (across) convert.convertToA2000 = ModelText(before) == kModelA2000;
  const SoundMap from(source, convert);
  const SoundMap was(before);
  const SoundMap now(after, {.ignoreProgram = true});
  const std::size_t ks = from.EntryOfVoice(n);
  const std::size_t kt = y.VprmEntryCount();
  Require(now.OfEntry(kt) == from.OfEntry(ks), "the new entry does not play what the source voice plays");
  Require(after.image.At(after.index.EntryPos(kt) + 35) == program, "the new entry lacks the settled program number");
  for (std::uint32_t w = 0; w < was.WaveCount(); ++w) {
    Require(now.WaveHash(w) == was.WaveHash(w), "an old wave of the target changed");
    RequireRelinked(was, w, now, w);
  }

  // Each source wave the entry plays arrives once, in the order the items first name it.
  std::map<std::uint32_t, std::uint32_t> number;
  std::vector<std::uint32_t> mapped;
  std::uint64_t headers = 0;
  for (const std::uint32_t w : from.ItemWaves(ks)) {
    if (!number.count(w)) {
      number[w] = was.WaveCount() + static_cast<std::uint32_t>(number.size());
      const auto [a, z] = from.WaveHeaders(w);
      headers += z - a + 1;
    }
    mapped.push_back(number[w]);
  }
  Require(now.ItemWaves(kt) == mapped, "the new entry's items do not name the copied waves");
  for (const auto& [w, copy] : number) RequireRelinked(from, w, now, copy);
  Require(now.WaveCount() == was.WaveCount() + number.size(), "waves copied more than once or not at all");
  Require(std::uint64_t{y.VprmSize} - x.VprmSize ==
              source.index.VprmEntrySize[ks - 1] + 4 + 4 * number.size() + 80 * headers,
          "the parameter chunk did not grow by the entry, waves and headers copied");

  // Wave data: a copied block is added unless an older block of the target has its bytes.
  std::set<std::vector<Byte>> older;
  for (const HeaderRecord& r : was.Headers().headers) {
    for (Byte b = 0; b < r.blockCount; ++b) {
      const auto block = before.image.Take(x.VwdtData() + static_cast<Pos>(r.address[b]), r.length[b]);
      older.emplace(block.begin(), block.end());
    }
  }
  std::uint64_t added = 0;
  for (const auto& [w, unused] : number) {
    const auto [a, z] = from.WaveHeaders(w);
    for (std::uint32_t h = a; h <= z; ++h) {
      const HeaderRecord& r = from.Headers().headers[h];
      for (Byte b = 0; b < r.blockCount; ++b) {
        const auto block = source.image.Take(source.index.VwdtData() + static_cast<Pos>(r.address[b]), r.length[b]);
        if (!older.count(std::vector<Byte>(block.begin(), block.end()))) added += r.length[b];
      }
    }
  }
  Require(std::uint64_t{y.VwdtSize} - x.VwdtSize == added, "the wave data did not grow by the blocks not already held");

  // Fingerprints: the old voices keep theirs, and the copy has its source's, confirmed by the
  // bytes, whenever the copy converts its headers as the fingerprints take them (into the
  // PSR-S650 form) and back without loss. Between a file of neither model and a PSR-A2000 one
  // nothing is converted while the PSR-A2000 side is taken converted; and a value that a
  // conversion to PSR-A2000 carries past 32 bits does not come back. And a voice plays the
  // first entry with its codes: an older entry of the target without a voice may have the
  // codes the copy settled on.
  const SoundFile sourcePrints(source);
  const SoundFile wasPrints(before);
  const SoundFile nowPrints(after);
  for (std::size_t v = 1; v < m; ++v)
    Require(nowPrints.Print(v) == wasPrints.Print(v), "a copy changed an old voice's fingerprint");
  const bool converted = IsModel(ModelText(source)) && IsModel(ModelText(before));
  const bool convertsAsPrints = converted || (ModelText(source) != kModelA2000 && ModelText(before) != kModelA2000);
  if (convertsAsPrints && now.EntryOfVoice(m) == kt &&
      (!across || ModelText(before) != kModelA2000 || RoundTrips(source, from.ItemWaves(ks)))) {
    Require(nowPrints.Print(m) == sourcePrints.Print(n) && SameSound(sourcePrints, n, nowPrints, m),
            "a copy does not keep its voice's fingerprint");
  }
}

// Copies voice n as CopyVoice alone does and checks it; returns its status.
Status Copy(const Document& source, std::size_t n, Document& target) {
  const Document sourceBefore = source;
  const Document before = target;
  const std::vector<Added> figures = AddedPerVoice(source, before);
  const Status status = CopyVoice(source, n, target);
  Require(source == sourceBefore, "a copy changed its source");
  RequireRefusedUnchanged(status, before, target);
  if (n >= 1 && n <= figures.size()) {
    const Added& figure = figures[n - 1];
    Require(status.ok() ? figure.bytes == target.image.Length() - before.image.Length()
                        : English(figure.refusal) == status.message(),
            "the added figure is not what the copy did");
  }
  if (!status.ok()) {
    if (!MustRefuse(source, n, before)) Fail("a copy was refused without cause: " + status.message());
    return status;
  }
  Require(!MustRefuse(source, n, before), "a copy went ahead where it must be refused");
  CheckCopy(source, n, before, target);
  return status;
}

// The copies of `numbers` as one command give what they gave one by one (`oneByOne`, from
// `original`), or, when one of them was refused, that refusal, naming the voice, with
// nothing changed.
void CompareCommand(const Document& source, const std::vector<std::size_t>& numbers, const Document& original,
                    const Document& oneByOne, const std::string& firstRefusal) {
  Document target = original;
  const Status status = CopyVoices(source, numbers, target);
  if (firstRefusal.empty()) {
    if (!status.ok()) Fail("copies in one command were refused: " + status.message());
    Require(target == oneByOne, "copies in one command differ from the copies one by one");
    return;
  }
  Require(!status.ok() && target == original, "copies in one command went ahead where one of them is refused");
  const std::string& text = status.message();
  if (!text.ends_with(firstRefusal)) Fail("copies in one command were refused for another reason: " + text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const FuzzInput in = SplitInput(data, size);
  const std::size_t firstLength = std::size_t{in.params[4]} << 16 | std::size_t{in.params[5]} << 8 | in.params[6];
  const auto files = SplitFiles(in.rest, firstLength);
  auto a = OpenFuzzed(files[0]);
  if (!a) return 0;
  auto b = (in.params[0] & 2) ? a : OpenFuzzed(files[1]);
  if (!b) return 0;
  Document& source = (in.params[0] & 1) ? *b : *a;
  Document& target = (in.params[0] & 1) ? *a : *b;
  const Document original = target;
  const int rounds = in.params[3] % 3 + 1;
  std::vector<std::size_t> numbers;  // the copies up to the first refused one
  std::string firstRefusal;
  for (int round = 0; round < rounds; ++round) {
    const std::size_t count = source.index.VoiceCount();
    const std::size_t n = (in.Param16(1) + round) % (count + 2);
    const Status status = Copy(source, n, target);
    if (!firstRefusal.empty()) continue;
    numbers.push_back(n);
    if (!status.ok()) firstRefusal = status.message();
  }
  CompareCommand(source, numbers, original, target, firstRefusal);
  return 0;
}
