#pragma once
// Reading a file found by a folder walk, which may be anything by the time it is opened: a
// FIFO or device is refused at once instead of being waited on.
#include <filesystem>
#include <system_error>
#include <vector>

#include "LibraryFile.h"
#include "format/Codecs.h"

namespace quorvan {

// The file's size and last write time now.
std::error_code StampOf(const std::filesystem::path& file, FileStamp& stamp);

// Every byte of a regular file; anything else is refused with "not a regular file". On
// failure `bytes` is left empty.
std::error_code ReadRegularFile(const std::filesystem::path& file, std::vector<Byte>& bytes);

}  // namespace quorvan
