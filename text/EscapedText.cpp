/*
 * Turns voice names in Latin-1 and paths in UTF-8 into text without control characters.
 * EscapedName goes byte by byte, while EscapedPath takes one character at a time from
 * Utf8SequenceAt; both leave ASCII to AppendAscii and write other unwanted bytes through
 * AppendHex. VisibleNameUtf8 swaps control characters for symbols instead, and since all C1
 * controls share one symbol, its result cannot be turned back into the bytes.
 */
#include "EscapedText.h"

#include "format/FieldText.h"
#include "system/FileNameRules.h"
#include "Utf8Sequence.h"

namespace quorvan {
namespace {

void AppendHex(std::string& out, unsigned char byte) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  out += "\\x";
  out.push_back(kDigits[byte >> 4]);
  out.push_back(kDigits[byte & 0x0F]);
}

// An ASCII byte: itself, or its escape when it is a control character or a backslash.
void AppendAscii(std::string& out, char c) {
  switch (c) {
    case '\t':
      out += "\\t";
      return;
    case '\n':
      out += "\\n";
      return;
    case '\\':
      out += "\\\\";
      return;
    default:
      break;
  }
  const auto byte = static_cast<unsigned char>(c);
  if (byte < 0x20 || byte == 0x7F) {
    AppendHex(out, byte);
  } else {
    out.push_back(c);
  }
}

// The last two bytes of U+202A..U+202E (E2 80 AA..AE) or U+2066..U+2069 (E2 81 A6..A9).
bool BidiControl(char second, char third) {
  const auto b = static_cast<unsigned char>(second), c = static_cast<unsigned char>(third);
  return (b == 0x80 && c >= 0xAA && c <= 0xAE) || (b == 0x81 && c >= 0xA6 && c <= 0xA9);
}

}  // namespace

bool HasControlCharacter(std::string_view latin1) {
  for (const char c : latin1) {
    // Where char is signed, 0xE9 would be negative without this cast and pass for a control below
    // 0x20.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || (byte >= 0x7F && byte < 0xA0)) return true;
  }
  return false;
}

std::string EscapedName(std::string_view latin1) {
  std::string out;
  out.reserve(latin1.size());
  for (const char c : latin1) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      AppendAscii(out, c);
    } else if (byte < 0xA0) {
      AppendHex(out, byte);
    } else {
      out.push_back(c);
    }
  }
  return out;
}

// Escaping comes first, while a byte is still a character: 0xC0 becomes C3 80 in UTF-8, and that
// 80 would then be taken for a C1 control.
std::string EscapedNameUtf8(std::string_view latin1) { return Latin1ToUtf8(EscapedName(latin1)); }

std::string VisibleNameUtf8(std::string_view latin1) {
  std::string visible;
  visible.reserve(latin1.size());
  const auto symbol = [&](unsigned code) {  // U+2400..U+FFFF as three bytes
    // A tab, 0x2409, comes out as E2 90 89.
    visible.push_back(static_cast<char>(0xE0 | (code >> 12)));
    visible.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    visible.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  };
  for (const char c : latin1) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20) {
      symbol(0x2400 + byte);
    } else if (byte == 0x7F) {
      symbol(0x2421);
    } else if (byte >= 0x80 && byte < 0xA0) {
      symbol(0xFFFD);
    } else {
      visible += Latin1ToUtf8(std::string_view(&c, 1));
    }
  }
  return visible;
}

std::string EscapedPath(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const std::size_t length = Utf8SequenceAt(utf8, i);
    const auto lead = static_cast<unsigned char>(utf8[i]);
    // The length is tested first, so the bytes after the lead are read only when they exist.
    // U+0085 is C2 85 and matches; U+00A0 is C2 A0 and does not.
    const bool c1 = length == 2 && lead == 0xC2 && static_cast<unsigned char>(utf8[i + 1]) < 0xA0;
    const bool bidi = length == 3 && lead == 0xE2 && BidiControl(utf8[i + 1], utf8[i + 2]);
    if (length == 1 && utf8[i] == '\\' && !FileNamesHoldBackslashes()) {
      out.push_back('\\');  // a folder separator, never part of a name
    } else if (length == 1) {
      AppendAscii(out, utf8[i]);
    } else if (length == 0) {
      AppendHex(out, lead);
    } else if (c1 || bidi) {
      for (std::size_t k = 0; k < length; ++k) AppendHex(out, static_cast<unsigned char>(utf8[i + k]));
    } else {
      out.append(utf8, i, length);
    }
    // An ill-formed byte is passed alone, so a good character right after it is still found and
    // the loop always moves on.
    i += length == 0 ? 1 : length;
  }
  return out;
}

}  // namespace quorvan
