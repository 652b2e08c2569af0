/*
 * Measures chunks and sums EVHD data by image position, counted from 1.
 */
#include "Chunk.h"

#include <algorithm>

namespace quorvan {

Pos ChunkEnd(const FileImage& image, Pos chunk, std::uint32_t size) {
  // The 64-bit sum cannot wrap for sizes near 2^32.
  const std::uint64_t end = chunk + ChunkSpan(size);
  return static_cast<Pos>(std::min<std::uint64_t>(end, image.Length() + 1));
}

Byte EvhdChecksum(const FileImage& image, Pos evhdPos, Pos evhdEnd) {
  unsigned sum = 0;
  for (Pos p = evhdPos + kChunkHeaderSize; p < evhdEnd; ++p) sum += image.At(p);
  return static_cast<Byte>(sum & 0xFF);
}

}  // namespace quorvan
