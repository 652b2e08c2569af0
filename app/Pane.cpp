#include "Pane.h"

#include <filesystem>

namespace quorvan {

std::string PathFileName(std::string_view path) {
  // '/' everywhere, and the platform's own separator where that differs ('\' on Windows).
  constexpr char kPreferred = static_cast<char>(std::filesystem::path::preferred_separator);
  const auto cut = path.find_last_of(kPreferred == '/' ? std::string_view("/") : std::string_view("/\\"));
  return std::string(cut == std::string_view::npos ? path : path.substr(cut + 1));
}

}  // namespace quorvan
