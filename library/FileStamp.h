#pragma once
// What tells a file that changed on disk since it was read.
#include <filesystem>
#include <system_error>

#include "LibraryFile.h"

namespace quorvan {

// The file's size and last write time now.
std::error_code StampOf(const std::filesystem::path& file, FileStamp& stamp);

}  // namespace quorvan
