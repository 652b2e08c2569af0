// The operating system's side of a safe write (POSIX): exclusive create, write, fsync,
// rename, and bytes copied from the file an image was read from inside the kernel. The one
// place where the core calls the platform directly, because standard C++ has no way to
// flush a file to the disk.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "AtomicWrite.h"
#include "SourceFile.h"

namespace quorvan {
namespace {

std::error_code Errno() { return {errno, std::generic_category()}; }

class PosixSaveSteps final : public SaveSteps {
 public:
  std::error_code CheckReplaceable(const std::filesystem::path& target) override {
    struct stat st;
    if (::stat(target.c_str(), &st) != 0) return {};  // nothing there to protect
    if (S_ISDIR(st.st_mode)) return std::make_error_code(std::errc::is_a_directory);
    // Write protection: no write bit for anyone, or none for this user.
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(target.c_str(), W_OK) != 0) {
      return std::make_error_code(std::errc::permission_denied);
    }
    return {};
  }

  std::error_code Create(const std::filesystem::path& temp, const std::filesystem::path& target) override {
    fd_ = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd_ < 0) return Errno();
    written_ = 0;
    struct stat st;
    if (::stat(target.c_str(), &st) == 0) {  // keep the replaced file's owner and permissions
      (void)!::fchown(fd_, st.st_uid, st.st_gid);
      (void)::fchmod(fd_, st.st_mode & 07777);
    }
    return {};
  }

  // In pieces of 1 MiB (perf: one write of 60 MiB from a large image took 130 ms, the
  // same bytes in pieces of 1 MiB 22 ms).
  std::error_code Write(std::span<const Byte> bytes) override {
    constexpr std::size_t kPiece = 1 << 20;
    while (!bytes.empty()) {
      const ssize_t n = ::write(fd_, bytes.data(), std::min(bytes.size(), kPiece));
      if (n < 0) {
        if (errno == EINTR) continue;
        return Errno();
      }
      bytes = bytes.subspan(static_cast<std::size_t>(n));
      written_ += static_cast<std::uint64_t>(n);
    }
    return {};
  }

  // copy_file_range from an open SourceFile, inside the kernel, when the bytes keep their
  // place within a page (perf: shifted bytes copy slower that way than through a buffer, and
  // their fsync takes longer); the buffered copy otherwise, or where the kernel cannot copy.
  std::error_code WriteFrom(const ImageSource& source, std::uint64_t offset, std::uint64_t length) override {
    const auto* file = dynamic_cast<const SourceFile*>(&source);
    const std::uint64_t page = static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
    if (file == nullptr || offset % page != written_ % page) return Buffered(source, offset, length);
    const int in = ::fileno(file->Stream());
    off_t at = static_cast<off_t>(offset);
    while (length != 0) {
      const ssize_t n = ::copy_file_range(in, &at, fd_, nullptr, static_cast<std::size_t>(length), 0);
      if (n > 0) {
        length -= static_cast<std::uint64_t>(n);
        written_ += static_cast<std::uint64_t>(n);
        continue;
      }
      if (n == 0) return SourceChanged();  // the file ends sooner than it did
      if (errno == EINTR) continue;
      if (errno != EXDEV && errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) return Errno();
      return Buffered(source, static_cast<std::uint64_t>(at), length);
    }
    return {};
  }

  std::error_code Sync() override { return ::fsync(fd_) == 0 ? std::error_code() : Errno(); }

  std::error_code Close() override {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0 ? std::error_code() : Errno();
  }

  std::error_code Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    if (std::rename(from.c_str(), to.c_str()) != 0) return Errno();
    // Make the rename itself durable; the new file is complete either way.
    const std::filesystem::path folder = to.has_parent_path() ? to.parent_path() : std::filesystem::path(".");
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
      (void)::fsync(dir);
      ::close(dir);
    }
    return {};
  }

  void Remove(const std::filesystem::path& path) override { ::unlink(path.c_str()); }

 private:
  std::error_code Buffered(const ImageSource& source, std::uint64_t offset, std::uint64_t length) {
    return SaveSteps::WriteFrom(source, offset, length);  // counts through Write
  }

  int fd_ = -1;
  std::uint64_t written_ = 0;  // bytes written into fd_ so far
};

}  // namespace

SaveSteps& SystemSaveSteps() {
  static PosixSaveSteps steps;
  return steps;
}

}  // namespace quorvan
