/*
 * Turns a typed voice name into Latin-1 bytes. TypedVoiceName decodes the text with CodePoints,
 * falls back to the operand's own bytes when it is not well-formed UTF-8, and refuses characters
 * above 0xFF.
 */
#include "TypedName.h"

#include <iostream>
#include <optional>

#include "Command.h"
#include "Console.h"
#include "text/EscapedText.h"
#include "format/FieldText.h"
#include "format/FileIndex.h"

namespace quorvan::cli {
namespace {

// The code points of well-formed UTF-8 text; nullopt for anything else.
std::optional<std::u32string> CodePoints(std::string_view utf8) {
  std::u32string points;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const std::size_t length = lead < 0x80                   ? 1
                               : lead >= 0xC2 && lead < 0xE0 ? 2
                               : lead >= 0xE0 && lead < 0xF0 ? 3
                               : lead >= 0xF0 && lead < 0xF5 ? 4
                                                             : 0;
    if (length == 0 || i + length > utf8.size()) return std::nullopt;
    // Keeps the payload bits of the lead byte. For "é", C3 A9, the mask is 0x1F, leaving 3; the
    // loop then makes 3 << 6 | 0x29 = 0xE9.
    char32_t point = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(utf8[i + k]);
      if ((next & 0xC0) != 0x80) return std::nullopt;
      point = (point << 6) | (next & 0x3F);
    }
    // The smallest code point for each length, so overlong forms are refused: E0 80 80 decodes to
    // 0, below 0x800.
    constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (point < kShortest[length] || point > 0x10FFFF || (point >= 0xD800 && point < 0xE000)) return std::nullopt;
    points.push_back(point);
    i += length;
  }
  return points;
}

}  // namespace

std::string TypedVoiceName(const std::string& operand) {
  const std::string utf8 = TypedText(operand);
  const std::optional<std::u32string> points = CodePoints(utf8);
  std::string latin1;
  if (!points) {
    latin1 = operand;  // typed in Latin-1 already
  } else {
    std::size_t at = 0;
    for (const char32_t point : *points) {
      if (point > 0xFF) {
        std::size_t length = 1;
        while ((static_cast<unsigned char>(utf8[at + length]) & 0xC0) == 0x80) ++length;
        throw Refusal("'" + utf8.substr(at, length) +
                      "' cannot be part of a voice name: a name holds Latin-1 characters.");
      }
      latin1.push_back(static_cast<char>(point));
      // Points here are at most 0xFF, so one or two bytes each; this keeps `at` on the next
      // character for the message above.
      at += point < 0x80 ? 1 : 2;
    }
  }
  const std::string_view kept = TrimBlanks(latin1);
  if (kept.size() > kVoiceNameWidth && !HasControlCharacter(kept)) {
    std::cerr << "The name has " << kept.size() << " characters and a voice name holds " << kVoiceNameWidth
              << ": it is \"" << EscapedNameUtf8(kept.substr(0, kVoiceNameWidth)) << "\".\n";
  }
  // Returned untrimmed and uncut: `kept` serves only the notice.
  return latin1;
}

}  // namespace quorvan::cli
