#pragma once
// The lock that writers of one file take, so that no two of them read the same version and
// both replace it: a command that writes over the file it read holds it from before it reads
// to after its rename, the window while it saves. An advisory lock on the file a path names
// (flock on POSIX; on Windows a named mutex of the file, released by the thread that took
// it); programs that take no lock are still caught by the identity check at the rename.
#include <filesystem>

namespace quorvan {

class FileLock {
 public:
  FileLock() = default;
  // Locks the file `path` names (links followed), waiting while another writer holds it.
  // When the path names another file once the lock is held (a writer replaced it meanwhile),
  // the lock of that file instead, so that what is read next is the newest file. No lock
  // (Held() false) when the path names no regular file or the file system has no locks.
  static FileLock Acquire(const std::filesystem::path& path);

  FileLock(FileLock&& other) noexcept;
  FileLock& operator=(FileLock&& other) noexcept;
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  ~FileLock();  // releases the lock

  bool Held() const { return handle_ != kNone; }

 private:
  using Handle = void*;  // a file descriptor on POSIX, a HANDLE on Windows
  static constexpr Handle kNone = nullptr;
  explicit FileLock(Handle handle) : handle_(handle) {}
  static void Release(Handle handle);

  Handle handle_ = kNone;
};

}  // namespace quorvan
