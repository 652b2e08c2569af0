#pragma once
// The bytes of a voice that count for its sound, each part as two voices are compared: the
// parameter block, the entry and the sample headers with the bytes that do not count zeroed,
// a PSR-A2000 file's headers in the form a copy into a PSR-S650 file gives them.
#include <array>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "format/Document.h"
#include "ops/HeaderList.h"

namespace quorvan {

// Voice n's parameter block without its name, codes and model bytes.
std::array<Byte, kVoiceChunkSize> CountedVoiceBytes(const Document& doc, std::size_t n);

struct CountedEntryBytes {
  std::vector<Byte> bytes;           // codes and WaveRefs zeroed
  std::vector<std::uint32_t> waves;  // the wave each item plays, in item order
};

// Parameter entry i (from 1).
CountedEntryBytes CountedEntry(const Document& doc, std::size_t i);

// The sample header at `at`, links and block addresses zeroed, converted from a PSR-A2000
// file's form when `fromA2000`.
std::array<Byte, kSampleHeaderSize> CountedHeader(const FileImage& image, Pos at, bool fromA2000);

// The first and the last header index of wave `w` (std::out_of_range for no such wave).
std::pair<std::uint32_t, std::uint32_t> WaveHeaders(const FileImage& image, const WaveSection& s, std::uint32_t w);

// The bytes of block b of header record `r`.
std::span<const Byte> BlockBytes(const Document& doc, const HeaderRecord& r, unsigned b);

}  // namespace quorvan
