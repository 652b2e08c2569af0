#pragma once
// The chunk frame: 4-byte ID, BE32 size, data, 0 to 3 zero fill bytes up to a multiple of 4.
#include <cstdint>

#include "FileImage.h"

namespace quorvan {

inline constexpr std::size_t kChunkHeaderSize = 8;

// Data size rounded up to a multiple of 4 (0 stays 0).
constexpr std::uint64_t PaddedSize(std::uint64_t size) { return (size + 3) / 4 * 4; }

// Bytes occupied by a chunk of the given data size: header, data and fill.
constexpr std::uint64_t ChunkSpan(std::uint64_t size) { return kChunkHeaderSize + PaddedSize(size); }

// Position just behind the fill bytes of the chunk at `chunk` with data size `size`; the
// position behind the image's last byte when the file ends sooner (a last chunk may lack
// its fill bytes).
Pos ChunkEnd(const FileImage& image, Pos chunk, std::uint32_t size);

// Sum of the EVHD data bytes from data+0 up to the byte before the last byte of the chunk,
// modulo 256. evhdPos is the chunk ID's position, evhdEnd the position of its last byte.
Byte EvhdChecksum(const FileImage& image, Pos evhdPos, Pos evhdEnd);

}  // namespace quorvan
