#include "FileStamp.h"

#include <chrono>

#include "SystemFiles.h"

namespace quorvan {

namespace {

// The stamp of a file whose path is longer than the system takes whole, found relative to its
// folder's handle (IdentityOf), in the standard library's ticks.
std::error_code LongPathStampOf(const std::filesystem::path& file, FileStamp& stamp) {
  FileIdentity identity;
  if (const std::error_code ec = IdentityOf(file, identity)) return ec;
  const std::chrono::sys_time<std::chrono::nanoseconds> written{std::chrono::nanoseconds(identity.modified)};
  const auto ticks = std::chrono::file_clock::from_sys(written).time_since_epoch();
  stamp = {identity.size, static_cast<std::int64_t>(
                              std::chrono::duration_cast<std::filesystem::file_time_type::duration>(ticks).count())};
  return {};
}

}  // namespace

std::error_code StampOf(const std::filesystem::path& file, FileStamp& stamp) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  if (ec == std::errc::filename_too_long) return LongPathStampOf(file, stamp);
  if (ec) return ec;
  const auto modified = std::filesystem::last_write_time(file, ec);
  if (ec) return ec;
  stamp = {static_cast<std::uint64_t>(size), static_cast<std::int64_t>(modified.time_since_epoch().count())};
  return {};
}

}  // namespace quorvan
