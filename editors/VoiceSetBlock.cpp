/*
 * Moves a voice's data bytes between the document image and a separate array.
 */
#include "VoiceSetBlock.h"

#include <algorithm>

namespace quorvan {

VoiceSetBlock ReadVoiceSetBlock(const Document& doc, std::size_t n) {
  const auto bytes = doc.image.Take(doc.index.VoiceData(n), kVoiceSetBlockSize);
  VoiceSetBlock block{};
  // The array is a copy, so edits reach the image only through WriteVoiceSetBlock.
  std::copy(bytes.begin(), bytes.end(), block.begin());
  return block;
}

void WriteVoiceSetBlock(Document& doc, std::size_t n, const VoiceSetBlock& block) {
  doc.image.Write(doc.index.VoiceData(n), block);
}

void SetDspTypeCode(VoiceSetBlock& block, std::array<Byte, 2> code) {
  block[vsb::kDspTypeMsb] = code[0];
  block[vsb::kDspTypeLsb] = code[1];
}

}  // namespace quorvan
