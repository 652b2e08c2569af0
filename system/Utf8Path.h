#pragma once
// File names travel through the program as UTF-8 text (command-line arguments, the pane's
// paths, messages); the file system takes them as paths, which are UTF-16 on Windows. These
// two conversions are the only way between the two, so that no name passes through a
// narrow code page.
#include <filesystem>
#include <string>
#include <string_view>

namespace quorvan {

std::filesystem::path Utf8Path(std::string_view utf8);
std::string Utf8Text(const std::filesystem::path& path);

}  // namespace quorvan
