#pragma once
// Sample-header bookkeeping shared by delete and copy: every header with its blocks and the
// blocks' lengths, and the repair of the header links of multi-header waves.
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "format/FileImage.h"
#include "format/FileIndex.h"
#include "format/WaveSection.h"

namespace quorvan {

// 32 bits hold every offset, address and length (chunk sizes are 32-bit), and keep the
// record at 32 bytes: a large file has tens of thousands.
struct HeaderRecord {
  std::uint32_t offset = 0;           // from the WaveSection start, as the HeaderTable holds it
  Byte blockCount = 1;                // 1 or 2
  std::uint32_t address[2] = {0, 0};  // byte addresses in the VWDT data (BlockAddress x 2)
  std::uint32_t length[2] = {0, 0};   // byte lengths
  std::uint32_t block[2] = {0, 0};    // where each address stands in HeaderList::blocks
};
static_assert(sizeof(HeaderRecord) == 32);

struct HeaderList {
  WaveSection section;
  std::vector<HeaderRecord> headers;  // in header index order
  std::vector<std::uint64_t> blocks;  // every block address in use, rising, each once
};

// Reads every header of a file that passed CheckStructure. A block runs from its address
// to the next higher address used by any block of any header, or to the end of the VWDT
// data. Costs O(H log H) for H headers.
HeaderList BuildHeaderList(const FileImage& image, const FileIndex& index);

// The records of the headers `wanted` (header indices of `section`, in any order, each
// once), as BuildHeaderList gives them but without `block`, for a file that passed
// CheckStructure. Reads every header once and sorts only the wanted headers' addresses:
// O(H log W) for H headers and W wanted ones, so that copying a few waves does not sort the
// blocks of the whole file.
std::vector<HeaderRecord> HeaderRecords(const FileImage& image, const FileIndex& index, const WaveSection& section,
                                        std::span<const std::uint32_t> wanted);

// Rebases the links of every wave of two or more headers (headers found through the
// HeaderTable). The shift comes from the wave's own links: the first header whose link at
// +0 differs from the first header's, or the link at +4 against the last header. When the
// first header's link at +0 is set but no header of the wave differs from it, the shift is
// `fallbackShift(wave)`: the wave's own displacement in the edit being made.
void RelinkWaves(FileImage& image, const WaveSection& section,
                 const std::function<std::int64_t(std::uint32_t wave)>& fallbackShift);

// Whether the links of wave `wave` match its header indices as they stand (rebasing gives
// no shift of their own) and none is below its first header: rebasing them after headers in
// front of the wave went then moves them by just those headers, in one step or several.
bool LinksInStep(const FileImage& image, const WaveSection& section, std::uint32_t wave);

// The same for wave `wave` alone; true when it was rebased (by a shift other than 0), so that
// rebasing it once more may change it again.
bool RelinkWave(FileImage& image, const WaveSection& section, std::uint32_t wave,
                const std::function<std::int64_t(std::uint32_t wave)>& fallbackShift);

}  // namespace quorvan
