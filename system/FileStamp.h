#pragma once
// What tells a file that changed on disk since it was read.
#include <cstdint>
#include <filesystem>
#include <system_error>

namespace quorvan {

// A file's size and last write time, as they were when taken.
struct FileStamp {
  std::uint64_t size = 0;
  std::int64_t modified = 0;  // the last write time in the file system's own ticks

  bool operator==(const FileStamp&) const = default;
};

// The file's size and last write time now.
std::error_code StampOf(const std::filesystem::path& file, FileStamp& stamp);

}  // namespace quorvan
