#include "VoiceList.h"

#include "editors/VoiceSetBlock.h"
#include "format/ParsePane.h"

namespace quorvan {
namespace {

std::string ThreeDigits(unsigned v) {
  std::string digits = std::to_string(v);
  return std::string(digits.size() < 3 ? 3 - digits.size() : 0, '0') + digits;
}

}  // namespace

std::string VoiceListText(std::string_view fileName, const Document& doc, std::string_view lineEnd) {
  std::string text(fileName);
  text += lineEnd;
  text += lineEnd;
  text += "MSB-LSB-PC   Voice name";
  text += lineEnd;
  text += std::string(23, '=');
  text += lineEnd;
  for (std::size_t n = 1; n <= doc.index.VoiceCount(); ++n) {
    const Pos data = doc.index.VoiceData(n);
    text += ThreeDigits(doc.image.At(data + vsb::kBankMsb)) + "-" + ThreeDigits(doc.image.At(data + vsb::kBankLsb)) + "-" +
            ThreeDigits(doc.image.At(data + vsb::kProgramNumber) + 1u) + "  " + VoiceName(doc.image, doc.index, n);
    text += lineEnd;
  }
  return text;
}

}  // namespace quorvan
