/*
 * Builds the whole list as one string in a single pass, reading codes and name of each voice from
 * the document.
 */
#include "VoiceList.h"

#include "editors/VoiceCodes.h"
#include "format/ParseFile.h"

namespace quorvan {

std::string VoiceListText(std::string_view fileName, const Document& doc, std::string_view lineEnd,
                          std::string (*nameText)(std::string_view latin1)) {
  std::string text(fileName);
  text += lineEnd;
  text += lineEnd;
  text += "MSB-LSB-PC   Voice name";
  text += lineEnd;
  text += std::string(23, '=');
  text += lineEnd;
  // Voice numbers start at 1, so the last one equals VoiceCount(); without voices only the heading
  // remains.
  for (std::size_t n = 1; n <= doc.index.VoiceCount(); ++n) {
    const CodeTexts codes = VoiceCodeTexts(doc, n);
    const std::string name = VoiceName(doc.image, doc.index, n);
    text += codes.msb + "-" + codes.lsb + "-" + codes.pc + "  " + (nameText ? nameText(name) : name);
    text += lineEnd;
  }
  return text;
}

}  // namespace quorvan
