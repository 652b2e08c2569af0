// The operating system's side of a safe write (POSIX): a private file without a name
// (O_TMPFILE) or with a random one, write, fsync, its final mode, a name, rename, and bytes
// copied from the file an image was read from inside the kernel. The one
// place where the core calls the platform directly, because standard C++ has no way to
// flush a file to the disk.
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "AtomicWrite.h"
#include "system/FileErrors.h"
#include "system/SignalCleanup.h"
#include "DiskFile.h"
#include "system/SystemFiles.h"

namespace quorvan {
namespace {

std::error_code Errno() { return {errno, std::generic_category()}; }

// A fresh name beside `file` that no file is likely to have: ".quorvan-XXXXXXXXXXXX.tmp",
// short whatever the target's name, so that a stale one never stands in the way.
std::filesystem::path RandomName(const std::filesystem::path& file) {
  static std::mt19937_64 random(std::random_device{}() ^ static_cast<std::uint64_t>(::getpid()));
  char name[32];
  std::snprintf(name, sizeof name, ".quorvan-%012llx.tmp",
                static_cast<unsigned long long>(random() & 0xFFFFFFFFFFFFull));
  return file.parent_path() / name;
}

std::filesystem::path FolderOf(const std::filesystem::path& file) {
  return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

class PosixSaveSteps final : public SaveSteps {
 public:
  std::error_code Inspect(const std::filesystem::path& target, SaveTarget& found) override {
    found = SaveTarget{};
    found.file = target;
    struct stat st;
    if (::lstat(target.c_str(), &st) != 0) return errno == ENOENT ? std::error_code() : Errno();  // nothing to protect
    if (S_ISLNK(st.st_mode)) {  // saving through a link replaces the file it leads to
      if (::stat(target.c_str(), &st) != 0) return errno == ENOENT ? LinkToNoFile() : Errno();
      char* resolved = ::realpath(target.c_str(), nullptr);
      if (resolved == nullptr) return Errno();
      found.file = resolved;
      std::free(resolved);
    }
    if (S_ISDIR(st.st_mode)) return std::make_error_code(std::errc::is_a_directory);
    if (!S_ISREG(st.st_mode)) return NotRegularFile();
    found.exists = true;
    // Write protection: no write bit for anyone, or none for this user.
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(found.file.c_str(), W_OK) != 0) {
      return std::make_error_code(std::errc::permission_denied);
    }
    mode_ = st.st_mode & 07777;
    owner_ = st.st_uid;
    group_ = st.st_gid;
    return IdentityOf(found.file, found.identity);
  }

  // O_TMPFILE: the file has no name while it is written, so that nothing is left behind
  // whenever the process ends then; it gets one (Close) only for the moment before it
  // replaces the target. Where the file system has no such files, or there is no /proc to
  // name one through, a random name made exclusively, removed on an interruption.
  std::error_code Create(const SaveTarget& target) override {
    written_ = 0;
    ownerNotKept_ = false;
    temp_.clear();
    if (!target.exists) {
      const mode_t mask = ::umask(0);
      ::umask(mask);
      mode_ = 0666 & ~mask;
      owner_ = static_cast<uid_t>(-1);
    }
    if (::access("/proc/self/fd", X_OK) == 0) {
      fd_ = ::open(FolderOf(target.file).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
      if (fd_ >= 0) return {};
      if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return Errno();
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
      const std::filesystem::path name = RandomName(target.file);
      HeldInterrupts held;
      fd_ = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
      if (fd_ >= 0) {
        temp_ = name;
        RemoveOnInterrupt(temp_);
        return {};
      }
      if (errno != EEXIST) return Errno();
    }
    return std::make_error_code(std::errc::file_exists);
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

  // copy_file_range from an open DiskFile, inside the kernel, when the bytes keep their
  // place within a page (perf: shifted bytes copy slower that way than through a buffer, and
  // their fsync takes longer); the buffered copy otherwise, or where the kernel cannot copy.
  std::error_code WriteFrom(const BackingFile& source, std::uint64_t offset, std::uint64_t length) override {
    const auto* file = dynamic_cast<const DiskFile*>(&source);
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
      if (n == 0) return BackingFileChanged();  // the file ends sooner than it did
      if (errno == EINTR) continue;
      if (errno != EXDEV && errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) return Errno();
      return Buffered(source, static_cast<std::uint64_t>(at), length);
    }
    return {};
  }

  std::error_code Sync() override { return ::fsync(fd_) == 0 ? std::error_code() : Errno(); }

  // The final owner, group and permissions before the file can be opened by name (the
  // replaced file's, or 0666 less the umask for a new one). Where the owner cannot be kept,
  // the group still is when the saver belongs to it.
  std::error_code Close(const SaveTarget& target) override {
    ownerNotKept_ = false;
    if (owner_ != static_cast<uid_t>(-1) && ::fchown(fd_, owner_, group_) != 0) {
      (void)!::fchown(fd_, static_cast<uid_t>(-1), group_);
      ownerNotKept_ = owner_ != ::geteuid();
    }
    if (::fchmod(fd_, mode_) != 0) return Errno();
    if (temp_.empty()) {
      char self[64];
      std::snprintf(self, sizeof self, "/proc/self/fd/%d", fd_);
      for (int attempt = 0; attempt < 100 && temp_.empty(); ++attempt) {
        const std::filesystem::path name = RandomName(target.file);
        HeldInterrupts held;
        if (::linkat(AT_FDCWD, self, AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
          temp_ = name;
          RemoveOnInterrupt(temp_);
        } else if (errno != EEXIST) {
          return Errno();
        }
      }
      if (temp_.empty()) return std::make_error_code(std::errc::file_exists);
    }
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0 ? std::error_code() : Errno();
  }

  std::error_code Replace(const SaveTarget& target, const FileIdentity* expected) override {
    if (expected) {
      FileIdentity now;
      if (IdentityOf(target.file, now) || now != *expected) return ChangedOnDisk();
    }
    {
      HeldInterrupts held;
      if (std::rename(temp_.c_str(), target.file.c_str()) != 0) return Errno();
      temp_.clear();
      RemoveOnInterrupt({});
    }
    // Make the rename itself durable; the new file is complete either way.
    const int dir = ::open(FolderOf(target.file).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
      (void)::fsync(dir);
      ::close(dir);
    }
    return {};
  }

  std::string OwnerNotKept() const override {
    if (!ownerNotKept_) return {};
    const uid_t self = ::geteuid();
    const struct passwd* user = ::getpwuid(self);
    return user ? std::string(user->pw_name) : "user " + std::to_string(self);
  }

  void Discard() override {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    HeldInterrupts held;
    if (!temp_.empty()) ::unlink(temp_.c_str());
    temp_.clear();
    RemoveOnInterrupt({});
  }

 private:
  std::error_code Buffered(const BackingFile& source, std::uint64_t offset, std::uint64_t length) {
    return SaveSteps::WriteFrom(source, offset, length);  // counts through Write
  }

  int fd_ = -1;
  std::uint64_t written_ = 0;   // bytes written into fd_ so far
  std::filesystem::path temp_;  // the new file's name, once it has one
  mode_t mode_ = 0600;          // its final permissions
  uid_t owner_ = static_cast<uid_t>(-1);
  bool ownerNotKept_ = false;  // by the last Close
  gid_t group_ = static_cast<gid_t>(-1);
};

}  // namespace

SaveSteps& SystemSaveSteps() {
  static PosixSaveSteps steps;
  return steps;
}

}  // namespace quorvan
