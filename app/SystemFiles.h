#pragma once
// Opening a file through the platform's own kind of path (wide on Windows), which standard C
// stdio cannot do by itself.
#include <cstdio>
#include <filesystem>

namespace quorvan {

// std::fopen(path, "rb"); nullptr with errno set when the file cannot be opened.
std::FILE* OpenForReading(const std::filesystem::path& path);

}  // namespace quorvan
