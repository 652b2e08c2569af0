// The operating system's side of a safe write (POSIX): exclusive create, write, fsync,
// rename. The one place where the core calls the platform directly, because standard C++
// has no way to flush a file to the disk.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "AtomicWrite.h"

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
    struct stat st;
    if (::stat(target.c_str(), &st) == 0) {  // keep the replaced file's owner and permissions
      (void)!::fchown(fd_, st.st_uid, st.st_gid);
      (void)::fchmod(fd_, st.st_mode & 07777);
    }
    return {};
  }

  std::error_code Write(std::span<const Byte> bytes) override {
    while (!bytes.empty()) {
      const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
      if (n < 0) {
        if (errno == EINTR) continue;
        return Errno();
      }
      bytes = bytes.subspan(static_cast<std::size_t>(n));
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
  int fd_ = -1;
};

}  // namespace

SaveSteps& SystemSaveSteps() {
  static PosixSaveSteps steps;
  return steps;
}

}  // namespace quorvan
