/*
 * Builds quoted JSON strings in plain ASCII from UTF-8 or Latin-1 text. JsonString measures a
 * character with Utf8SequenceAt, turns it into a code point with Decode and passes that to
 * AppendCodePoint; JsonLatin1String needs no decoding, as a Latin-1 byte is its own code point.
 * IsWellFormedUtf8 makes the same walk but stops where JsonString would put U+FFFD.
 */
#include "JsonText.h"

#include <cstdint>

#include "Utf8Sequence.h"

namespace quorvan {
namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

void AppendU16(std::string& out, std::uint32_t unit) {
  out += "\\u";
  for (int shift = 12; shift >= 0; shift -= 4) out.push_back(kHexDigits[(unit >> shift) & 0x0F]);
}

void AppendCodePoint(std::string& out, std::uint32_t c) {
  switch (c) {
    case '"':
      out += "\\\"";
      return;
    case '\\':
      out += "\\\\";
      return;
    case '\n':
      out += "\\n";
      return;
    case '\t':
      out += "\\t";
      return;
    case '\r':
      out += "\\r";
      return;
    default:
      break;
  }
  if (c >= 0x20 && c < 0x7F) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x10000) {
    AppendU16(out, c);
  } else {  // a surrogate pair
    // U+1F600 leaves 0xF600, whose upper bits give D83D and whose lower ten give DE00.
    c -= 0x10000;
    AppendU16(out, 0xD800 + (c >> 10));
    AppendU16(out, 0xDC00 + (c & 0x3FF));
  }
}

std::uint32_t Decode(std::string_view text, std::size_t at, std::size_t length) {
  const auto byte = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(text[at + i])); };
  if (length == 1) return byte(0);
  // The mask strips the length bits of the lead byte, 0x1F being left for two bytes. C3 A9 gives
  // 3, then 3 << 6 | 0x29 = 0xE9. `length` must be a nonzero result of Utf8SequenceAt, as nothing
  // is checked here.
  std::uint32_t c = byte(0) & (0x7Fu >> length);
  for (std::size_t i = 1; i < length; ++i) c = (c << 6) | (byte(i) & 0x3F);
  return c;
}

}  // namespace

std::string JsonString(std::string_view utf8) {
  std::string out = "\"";
  for (std::size_t i = 0; i < utf8.size();) {
    const std::size_t length = Utf8SequenceAt(utf8, i);
    AppendCodePoint(out, length == 0 ? 0xFFFD : Decode(utf8, i, length));
    i += length == 0 ? 1 : length;
  }
  return out += '"';
}

std::string JsonLatin1String(std::string_view latin1) {
  std::string out = "\"";
  for (const char c : latin1) AppendCodePoint(out, static_cast<unsigned char>(c));
  return out += '"';
}

bool IsWellFormedUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = Utf8SequenceAt(text, i);
    if (length == 0) return false;
    i += length;
  }
  return true;
}

}  // namespace quorvan
