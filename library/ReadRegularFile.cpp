/*
 * Takes a file's size and write time as a stamp, and reads a regular file's bytes into the
 * caller's vector, reusing its capacity. Failures come back as error codes, with the vector left
 * empty.
 */
#include "ReadRegularFile.h"

#include <cerrno>
#include <fstream>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace quorvan {

std::error_code StampOf(const std::filesystem::path& file, FileStamp& stamp) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  if (ec) return ec;
  const auto modified = std::filesystem::last_write_time(file, ec);
  if (ec) return ec;
  // Set only after both queries succeed, so a failed call leaves the caller's stamp as it was.
  stamp = {static_cast<std::uint64_t>(size), static_cast<std::int64_t>(modified.time_since_epoch().count())};
  return {};
}

#ifndef _WIN32

std::error_code ReadRegularFile(const std::filesystem::path& file, std::vector<Byte>& bytes) {
  bytes.clear();
  // O_NONBLOCK: opening a FIFO with no writer returns at once; the type check then refuses it.
  const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return {errno, std::generic_category()};
  std::error_code error;
  struct stat st {};
  // Asked of the open descriptor, not the path, so type and size belong to the file being read
  // even if the path is replaced meanwhile.
  if (::fstat(fd, &st) != 0) {
    error = {errno, std::generic_category()};
  } else if (!S_ISREG(st.st_mode)) {
    error = std::make_error_code(std::errc::invalid_argument);
  } else {
    bytes.resize(static_cast<std::size_t>(st.st_size));
    std::size_t got = 0;
    while (got < bytes.size()) {
      const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        error = {errno, std::generic_category()};
        break;
      }
      if (n == 0) break;  // the file shrank meanwhile: what it still holds
      got += static_cast<std::size_t>(n);
    }
    // A file of 10 bytes cut to 6 before the read gives 6; bytes added after the size was taken
    // are not read.
    bytes.resize(error ? 0 : got);
  }
  ::close(fd);
  return error;
}

#else

std::error_code ReadRegularFile(const std::filesystem::path& file, std::vector<Byte>& bytes) {
  bytes.clear();
  std::error_code ec;
  // A failed query gives its own error; a directory gives invalid_argument, as in the POSIX
  // branch.
  if (!std::filesystem::is_regular_file(file, ec)) return ec ? ec : std::make_error_code(std::errc::invalid_argument);
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::make_error_code(std::errc::permission_denied);
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return {};
}

#endif

}  // namespace quorvan
