#pragma once
// What the voices of a sound file play, independent of where the parts lie: each entry with
// its wave references replaced by the waves' contents, each wave as its sample headers
// without links and block addresses, and the bytes of each block. Operations that move,
// renumber or share parts must leave what every voice plays as it was.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "format/Document.h"
#include "ops/HeaderList.h"

namespace quorvan::fuzz {

struct SoundOptions {
  bool ignoreProgram = false;  // leave out entry+35 (a copy may give the voice a new number)
  // Take every sample header as converted to this model (a copy into a file of the other model).
  std::optional<bool> convertToA2000;
};

// A sample header's 76 bytes as the model table converts them: kinds 11/12 to 8/10 (values at
// +32, +36, +40 scaled up) for PSR-A2000, kinds 8/10 back for PSR-S650 (divisions rounded
// half to even, stored modulo 2^32); any other kind unchanged.
void ConvertHeaderBytes(std::span<Byte> header, bool toA2000);

struct EntrySound {
  std::vector<Byte> bytes;           // the entry, WaveRefs zeroed
  std::vector<std::uint64_t> waves;  // hash of each item's wave, in item order
  bool operator==(const EntrySound&) const = default;
};

class SoundMap {
 public:
  // The document must pass the deep structure check.
  explicit SoundMap(const Document& doc, SoundOptions options = {});

  const HeaderList& Headers() const { return list_; }
  std::uint32_t WaveCount() const { return list_.section.waveCount; }
  std::uint32_t HeaderCount() const { return list_.section.headerCount; }
  std::uint64_t WaveHash(std::uint32_t w) const { return waveHash_[w]; }
  // Header indices (first, last) of wave w.
  std::pair<std::uint32_t, std::uint32_t> WaveHeaders(std::uint32_t w) const;

  // The first entry (from 1) whose codes at entry+33..35 are these, or 0.
  std::size_t EntryWithCodes(Byte msb, Byte lsb, Byte pc) const;
  std::size_t EntryOfVoice(std::size_t n) const;
  // The wave numbers entry i's items play, in item order.
  std::vector<std::uint32_t> ItemWaves(std::size_t i) const;
  EntrySound OfEntry(std::size_t i) const;
  // The three links of each header of wave w, in header order.
  std::vector<std::uint16_t> Links(std::uint32_t w) const;

 private:
  const Document& doc_;
  SoundOptions options_;
  HeaderList list_;
  std::vector<std::uint64_t> waveHash_;
};

// Wave `after` of `now` is wave `before` of `was` after an edit that relinked every wave:
// each link other than 0xFFFF moved down by the wave's shift, which comes from the wave's own
// links (the first header whose link at +0 differs from the first header's, else the link at
// +4 against the last header), or is the wave's displacement when the first link is set
// and no header differs from it. A wave of one header keeps its links.
void RequireRelinked(const SoundMap& was, std::uint32_t before, const SoundMap& now, std::uint32_t after);

}  // namespace quorvan::fuzz
