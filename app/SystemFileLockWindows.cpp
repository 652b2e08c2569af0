// The writers' lock on Windows: LockFileEx on a byte far beyond the end of any file, so that
// the lock keeps out no reader, on a handle that lets others read, write, delete and replace
// the file.
#include <windows.h>

#include "FileLock.h"
#include "LongPath.h"

namespace quorvan {
namespace {

constexpr DWORD kLockedHigh = 0x7FFFFFFF;  // the byte locked: offset 2^63 - 2^32

bool Identity(HANDLE file, BY_HANDLE_FILE_INFORMATION& info) {
  return ::GetFileType(file) == FILE_TYPE_DISK && ::GetFileInformationByHandle(file, &info) &&
         (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

HANDLE OpenShared(const std::filesystem::path& path) {
  return ::CreateFileW(LongPath(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                       nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

bool Same(const BY_HANDLE_FILE_INFORMATION& a, const BY_HANDLE_FILE_INFORMATION& b) {
  return a.dwVolumeSerialNumber == b.dwVolumeSerialNumber && a.nFileIndexHigh == b.nFileIndexHigh &&
         a.nFileIndexLow == b.nFileIndexLow;
}

}  // namespace

FileLock FileLock::Acquire(const std::filesystem::path& path) {
  for (;;) {
    const HANDLE file = OpenShared(path);
    if (file == INVALID_HANDLE_VALUE) return FileLock();  // the read or the save says why
    BY_HANDLE_FILE_INFORMATION held;
    OVERLAPPED at{};
    at.OffsetHigh = kLockedHigh;
    if (!Identity(file, held) || !::LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &at)) {
      ::CloseHandle(file);
      return FileLock();
    }
    const HANDLE again = OpenShared(path);
    BY_HANDLE_FILE_INFORMATION named;
    const bool same = again != INVALID_HANDLE_VALUE && Identity(again, named) && Same(named, held);
    if (again != INVALID_HANDLE_VALUE) ::CloseHandle(again);
    if (same) return FileLock(file);
    ::CloseHandle(file);  // replaced while this one waited: the file that took its place is locked next
  }
}

void FileLock::Release(Handle handle) {
  if (handle != kNone) ::CloseHandle(handle);  // closing the handle releases its lock
}

}  // namespace quorvan
