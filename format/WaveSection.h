#pragma once
// The WaveSection at the end of the VPRM data: WaveTable, HeaderTable and sample headers.
#include <cstdint>

#include "FileImage.h"
#include "FileIndex.h"

namespace quorvan {

inline constexpr std::size_t kSampleHeaderSize = 76;
inline constexpr std::uint32_t kMaxWaves = 32768;
inline constexpr std::uint16_t kNoLink = 0xFFFF;
inline constexpr std::uint16_t kWaveRefBase = 0x8000;

// Offsets inside a sample header.
inline constexpr std::size_t kHeaderBlockCount = 19;
inline constexpr std::size_t kHeaderKind = 44;
inline constexpr std::size_t kHeaderBlock1 = 60;
inline constexpr std::size_t kHeaderBlock2 = 68;

// The byte address in the VWDT data of block b (0 or 1) of the sample header at `header`:
// the header holds it halved.
inline std::uint64_t ReadBlockAddress(const FileImage& image, Pos header, unsigned b) {
  return 2 * std::uint64_t{image.Read32(header + (b == 0 ? kHeaderBlock1 : kHeaderBlock2))};
}

struct WaveSection {
  Pos pos = 0;  // FileImage position of the section's first byte
  std::uint32_t headerTableOffset = 8;
  std::uint32_t waveCount = 0;
  std::uint32_t headerCount = 0;

  Pos WaveRecord(std::uint32_t w) const { return pos + 8 + 4 * Pos{w}; }
  Pos HeaderSlot(std::uint32_t h) const { return pos + headerTableOffset + 4 * Pos{h}; }
  // Where header h stands in the contiguous layout (the one every edit writes).
  std::uint64_t LaidOutHeaderOffset(std::uint32_t h) const {
    return 8 + 4 * std::uint64_t{waveCount} + 4 * std::uint64_t{headerCount} + kSampleHeaderSize * std::uint64_t{h};
  }
  Pos LaidOutHeaderPos(std::uint32_t h) const { return pos + static_cast<Pos>(LaidOutHeaderOffset(h)); }
};

// Reads the section's counts: WaveCount from HeaderTableOffset, HeaderCount from the last
// index of the last wave record (0 without waves). Needs the 8-byte section start and, with
// waves, the last wave record inside the image; CheckStructure vouches for the rest.
WaveSection ReadWaveSection(const FileImage& image, const FileIndex& index);

}  // namespace quorvan
