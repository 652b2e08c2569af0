/*
 * Parses upper-case hexadecimal text into 32 bits; an empty text gives 0.
 */
#include "Codecs.h"

namespace quorvan {

std::optional<std::uint32_t> HexValue(std::string_view digits) {
  std::uint64_t value = 0;
  for (char c : digits) {
    unsigned d;
    if (c >= '0' && c <= '9') {
      d = static_cast<unsigned>(c - '0');
    } else if (c >= 'A' && c <= 'F') {
      d = static_cast<unsigned>(c - 'A' + 10);
    } else {
      return std::nullopt;
    }
    value = value * 16 + d;
    // Checked after each digit, so value stays below 2^36 and cannot wrap on long text.
    if (value > 0xFFFFFFFFu) return std::nullopt;
  }
  return static_cast<std::uint32_t>(value);
}

}  // namespace quorvan
