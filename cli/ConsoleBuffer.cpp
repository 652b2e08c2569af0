#include "ConsoleBuffer.h"

#include <cstdint>

namespace quorvan::cli {
namespace {

constexpr char16_t kReplacement = u'\uFFFD';
constexpr std::size_t kHeldMost = 4096;  // passed on when this much is held

// The length of the character that `lead` begins (1 for a byte that begins none), and the
// bits of the lead byte that belong to its code point.
std::size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 1;
}

// Whether `second` may follow `lead`: no overlong forms, no surrogates, nothing past U+10FFFF.
bool SecondFits(unsigned char lead, unsigned char second) {
  if (lead == 0xE0) return second >= 0xA0 && second <= 0xBF;
  if (lead == 0xED) return second >= 0x80 && second <= 0x9F;
  if (lead == 0xF0) return second >= 0x90 && second <= 0xBF;
  if (lead == 0xF4) return second >= 0x80 && second <= 0x8F;
  return second >= 0x80 && second <= 0xBF;
}

}  // namespace

std::u16string ConsoleText(std::string_view utf8, std::size_t* end) {
  std::u16string out;
  out.reserve(utf8.size() + utf8.size() / 8);
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    if (lead == '\n') {
      out += u"\r\n";
      ++i;
      continue;
    }
    const std::size_t length = SequenceLength(lead);
    if (length == 1) {
      out += lead < 0x80 ? static_cast<char16_t>(lead) : kReplacement;
      ++i;
      continue;
    }
    // How many bytes of the sequence are there and fit; fewer than all at the very end of the
    // text is a character still to come.
    std::size_t good = 1;
    while (good < length && i + good < utf8.size()) {
      const auto next = static_cast<unsigned char>(utf8[i + good]);
      if (good == 1 ? !SecondFits(lead, next) : (next < 0x80 || next > 0xBF)) break;
      ++good;
    }
    if (good < length) {
      if (end && i + good == utf8.size()) {
        *end = i;
        return out;
      }
      out += kReplacement;
      i += good;
      continue;
    }
    std::uint32_t point = lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) point = (point << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    if (point >= 0x10000) {
      point -= 0x10000;
      out += static_cast<char16_t>(0xD800 + (point >> 10));
      out += static_cast<char16_t>(0xDC00 + (point & 0x3FF));
    } else {
      out += static_cast<char16_t>(point);
    }
    i += length;
  }
  if (end) *end = utf8.size();
  return out;
}

ConsoleBuffer::int_type ConsoleBuffer::overflow(int_type c) {
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  held_ += traits_type::to_char_type(c);
  if (held_.size() >= kHeldMost && sync() != 0) return traits_type::eof();
  return c;
}

std::streamsize ConsoleBuffer::xsputn(const char* text, std::streamsize count) {
  held_.append(text, static_cast<std::size_t>(count));
  if (held_.size() >= kHeldMost && sync() != 0) return 0;
  return count;
}

int ConsoleBuffer::sync() {
  std::size_t end = 0;
  const std::u16string text = ConsoleText(held_, &end);
  held_.erase(0, end);
  return text.empty() || write_(text) ? 0 : -1;
}

}  // namespace quorvan::cli
