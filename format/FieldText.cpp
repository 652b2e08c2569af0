/*
 * Turns fixed-width byte fields and one-byte-per-character text into strings, each function
 * working from its argument alone.
 */
#include "FieldText.h"

namespace quorvan {

std::string FieldText(std::span<const Byte> field) {
  std::size_t begin = 0;
  std::size_t end = field.size();
  while (begin < end && field[begin] == ' ') ++begin;
  while (end > begin && field[end - 1] == ' ') --end;
  std::string text;
  for (std::size_t i = begin; i < end && field[i] != 0; ++i) text.push_back(static_cast<char>(field[i]));
  return text;
}

std::string Latin1ToUtf8(std::string_view text) {
  std::string utf8;
  utf8.reserve(text.size());
  for (const char c : text) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x80) {
      utf8.push_back(c);
    } else {
      // From 0x80 on a character takes two bytes, its top two bits in the first and its low six in
      // the second: 0xE9 becomes 0xC3 0xA9.
      utf8.push_back(static_cast<char>(0xC0 | (b >> 6)));
      utf8.push_back(static_cast<char>(0x80 | (b & 0x3F)));
    }
  }
  return utf8;
}

std::string_view TrimBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  // Without this, substr would get npos as its start and throw.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace quorvan
