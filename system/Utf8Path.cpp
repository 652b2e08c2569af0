/*
 * Converts between UTF-8 text and paths through char8_t strings, which the standard library reads
 * as UTF-8 on every platform.
 */
#include "Utf8Path.h"

namespace quorvan {

std::filesystem::path Utf8Path(std::string_view utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string Utf8Text(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

}  // namespace quorvan
