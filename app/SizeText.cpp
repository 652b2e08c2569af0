/*
 * Inserts commas into a decimal byte count, counting from its right end.
 */
#include "SizeText.h"

namespace quorvan {

std::string GroupedBytes(std::uint64_t bytes) {
  const std::string digits = std::to_string(bytes);
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // 1234567 has 7 digits, so commas go before i = 1 and i = 4; `i > 0` keeps 123456 from
    // starting with one.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

}  // namespace quorvan
