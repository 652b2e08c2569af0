// The writers' lock on POSIX: flock on a descriptor open for reading.
#include "FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace quorvan {
namespace {

// The descriptor kept in the handle, off by one so that descriptor 0 is a lock too.
void* ToHandle(int fd) { return reinterpret_cast<void*>(static_cast<std::intptr_t>(fd) + 1); }
int ToFd(void* handle) { return static_cast<int>(reinterpret_cast<std::intptr_t>(handle) - 1); }

bool Same(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

}  // namespace

FileLock FileLock::Acquire(const std::filesystem::path& path) {
  for (;;) {
    struct stat named;
    // Only a regular file is opened: opening a FIFO or a device may wait or do something.
    if (::stat(path.c_str(), &named) != 0 || !S_ISREG(named.st_mode)) return FileLock();
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return FileLock();  // the read or the save says why
    struct stat held;
    int locked = -1;
    if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode)) {
      while ((locked = ::flock(fd, LOCK_EX)) != 0 && errno == EINTR) {}
    }
    if (locked != 0) {
      ::close(fd);
      return FileLock();
    }
    if (::stat(path.c_str(), &named) == 0 && Same(named, held)) return FileLock(ToHandle(fd));
    ::close(fd);  // replaced while this one waited: the file that took its place is locked next
  }
}

void FileLock::Release(Handle handle) {
  if (handle != kNone) ::close(ToFd(handle));  // closing the only descriptor releases the lock
}

}  // namespace quorvan
