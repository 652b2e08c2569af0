#pragma once
// What tells one file from another, and a file from itself after it changed: the device and
// the file number on it, with the length and the last write time.
#include <cstdint>
#include <filesystem>

namespace quorvan {

struct FileIdentity {
  std::uint64_t device = 0;
  std::uint64_t file = 0;  // inode on POSIX, file index on Windows
  std::uint64_t size = 0;
  std::int64_t modified = 0;  // the last write time in the system's own ticks

  bool SameFile(const FileIdentity& other) const { return device == other.device && file == other.file; }
  bool operator==(const FileIdentity&) const = default;
};

// The file a document was read from, as it was then: a save over it checks that it still is.
struct FileOrigin {
  std::filesystem::path path;  // absolute, links resolved
  FileIdentity identity;
};

}  // namespace quorvan
