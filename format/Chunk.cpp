#include "Chunk.h"

namespace quorvan {

Byte EvhdChecksum(const FileImage& image, Pos evhdPos, Pos evhdEnd) {
  unsigned sum = 0;
  for (Pos p = evhdPos + kChunkHeaderSize; p < evhdEnd; ++p) sum += image.At(p);
  return static_cast<Byte>(sum & 0xFF);
}

}  // namespace quorvan
