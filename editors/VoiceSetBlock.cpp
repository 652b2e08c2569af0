#include "VoiceSetBlock.h"

#include <algorithm>

#include "format/FieldText.h"

namespace quorvan {

VoiceSetBlock ReadVoiceSetBlock(const Document& doc, std::size_t n) {
  const auto bytes = doc.image.Take(doc.index.VoiceData(n), kVoiceSetBlockSize);
  VoiceSetBlock block{};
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

std::string ThreeDigitForm(std::string_view text) {
  const std::string padded = "000" + std::string(TrimBlanks(text));
  return padded.substr(padded.size() - 3);
}

std::string ThreeDigitNumber(unsigned value) { return ThreeDigitForm(std::to_string(value)); }

}  // namespace quorvan
