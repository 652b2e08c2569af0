/*
 * Reads a file's size and modification time as one stamp, which is set only when both reads
 * succeed and otherwise stays unchanged.
 */
#include "FileStamp.h"

namespace quorvan {

std::error_code StampOf(const std::filesystem::path& file, FileStamp& stamp) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  if (ec) return ec;
  const auto modified = std::filesystem::last_write_time(file, ec);
  if (ec) return ec;
  stamp = {static_cast<std::uint64_t>(size), static_cast<std::int64_t>(modified.time_since_epoch().count())};
  return {};
}

}  // namespace quorvan
