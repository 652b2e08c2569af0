// The voice codes apply step on a fuzzed file. Parameters: bytes 0-1 the voice, bytes 2-7
// the values typed into the MSB, LSB and PC boxes (0..999 each). A refusal needs a cause and
// changes nothing. Otherwise the voice carries the new codes; when it had an entry of its
// own, that entry carries them too and the length stays; when another voice still has the
// old codes, the voice gets an appended copy of the entry with the new codes, and the file
// grows by exactly that entry and its table slot.
#include <cstdint>
#include <set>

#include "FuzzInput.h"
#include "Invariants.h"
#include "VoiceSound.h"
#include "editors/VoiceCodes.h"
#include "format/Chunk.h"

using namespace quorvan;
using namespace quorvan::fuzz;

namespace {

struct Codes {
  unsigned msb, lsb, pc;  // pc as the box shows it, 1-based
};

bool OtherVoiceHas(const Document& doc, std::size_t n, unsigned msb, unsigned lsb, unsigned program) {
  for (std::size_t m = 1; m <= doc.index.VoiceCount(); ++m) {
    const Pos d = doc.index.VoiceData(m);
    if (m != n && doc.image.At(d + 24) == msb && doc.image.At(d + 25) == lsb && doc.image.At(d + 26) == program) {
      return true;
    }
  }
  return false;
}

std::vector<Byte> Span(const Document& doc, Pos p, std::size_t n) {
  const auto b = doc.image.Take(p, n);
  return {b.begin(), b.end()};
}

void Check(const Document& before, std::size_t n, const Codes& c, const Status& status, const Document& after) {
  RequireRefusedUnchanged(status, before, after);
  const FileIndex& x = before.index;
  const bool voice = n >= 1 && n <= x.VoiceCount();
  const bool inByte = c.msb <= 255 && c.lsb <= 255 && c.pc >= 1 && c.pc <= 256;
  const bool inBox = c.msb <= 127 && c.lsb <= 127 && c.pc >= 1 && c.pc <= 128;
  const bool used = voice && OtherVoiceHas(before, n, c.msb, c.lsb, c.pc - 1);
  if (!status.ok()) {
    const bool full = x.VprmEntryCount() >= kMaxEntries;
    Require(!voice || !inBox || used || !Sound(before) || full, "a codes edit was refused without cause");
    Require(!used || !voice || !inBox || status.said().id == MessageId::AlreadyUsed || !Sound(before),
            "codes another voice carries are not refused with Already Used.");
    return;
  }
  Require(voice && inByte && !used && Sound(before), "a codes edit went ahead where it must be refused");
  RequireInStep(after);
  Require(Sound(after), "the structure check fails after a codes edit");
  RequireOtherChunksKept(before, after);

  const Pos d = x.VoiceData(n);
  const Byte m0 = before.image.At(d + 24), l0 = before.image.At(d + 25), p0 = before.image.At(d + 26);
  const Pos nd = after.index.VoiceData(n);
  Require(after.image.At(nd + 24) == c.msb && after.image.At(nd + 25) == c.lsb && after.image.At(nd + 26) == c.pc - 1,
          "the voice does not carry the new codes");
  for (std::size_t m = 1; m <= x.VoiceCount(); ++m) {
    auto chunk = VoiceChunk(before, m);
    if (m == n) {
      chunk[8 + 24] = static_cast<Byte>(c.msb);
      chunk[8 + 25] = static_cast<Byte>(c.lsb);
      chunk[8 + 26] = static_cast<Byte>(c.pc - 1);
    }
    Require(VoiceChunk(after, m) == chunk, "a codes edit changed another byte of the voices");
  }

  const SoundMap was(before);
  const std::size_t e = was.EntryWithCodes(m0, l0, p0);
  const bool shared = OtherVoiceHas(before, n, m0, l0, p0);
  const Pos wave0 = x.WaveSectionPos(), wave1 = after.index.WaveSectionPos();
  const std::size_t sectionSize = x.VprmSize - x.VprmEntriesEnd;
  Require(Span(before, wave0, sectionSize) == Span(after, wave1, sectionSize) &&
              Span(before, x.VwdtPos, ChunkSpan(x.VwdtSize)) == Span(after, after.index.VwdtPos, ChunkSpan(x.VwdtSize)),
          "a codes edit changed the waves");
  std::vector<std::vector<Byte>> entries;
  for (std::size_t i = 1; i <= x.VprmEntryCount(); ++i)
    entries.push_back(Span(before, x.EntryPos(i), x.VprmEntrySize[i - 1]));
  if (e != 0) {
    auto moved = entries[e - 1];
    moved[33] = static_cast<Byte>(c.msb);
    moved[34] = static_cast<Byte>(c.lsb);
    moved[35] = static_cast<Byte>(c.pc - 1);
    if (shared) {
      entries.push_back(moved);  // the voice's own copy; the old entry stays the others'
    } else {
      entries[e - 1] = moved;
    }
  }
  std::vector<std::vector<Byte>> now;
  for (std::size_t i = 1; i <= after.index.VprmEntryCount(); ++i) {
    now.push_back(Span(after, after.index.EntryPos(i), after.index.VprmEntrySize[i - 1]));
  }
  Require(now == entries, "the entries are not the old ones with the voice's entry carrying the new codes");
  if (e == 0 || !shared) {
    Require(after.image.Length() == before.image.Length(), "a codes edit without a new entry changed the length");
  } else {
    Require(std::uint64_t{after.index.VprmSize} == std::uint64_t{x.VprmSize} + x.VprmEntrySize[e - 1] + 4,
            "the parameter chunk did not grow by the copied entry and its slot");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const FuzzInput in = SplitInput(data, size);
  auto doc = OpenFuzzed(in.rest);
  if (!doc) return 0;
  const std::size_t n = in.Param16(0) % (doc->index.VoiceCount() + 2);
  const Codes c{in.Param16(2) % 1000u, in.Param16(4) % 1000u, in.Param16(6) % 1000u};
  const CodeTexts texts{std::to_string(c.msb), std::to_string(c.lsb), std::to_string(c.pc)};
  const Document before = *doc;
  const Status status = ApplyVoiceCodes(*doc, n, texts);
  Check(before, n, c, status, *doc);
  return 0;
}
