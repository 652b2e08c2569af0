// The writers' lock on Windows: a named mutex per file, named after the file's volume and
// index. Not a lock on the file itself, since Windows does not replace a file that is open
// while the lock is held across the rename. The mutex is released by the thread that took it
// (or by the system, when that ends).
#include <windows.h>

#include <cwchar>

#include "FileLock.h"
#include "system/LongPath.h"

namespace quorvan {
namespace {

// The volume and index of the file `path` names; false when that is no regular file.
bool FileNumber(const std::filesystem::path& path, BY_HANDLE_FILE_INFORMATION& info) {
  const HANDLE file = ::CreateFileW(LongPath(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  const bool regular = ::GetFileType(file) == FILE_TYPE_DISK && ::GetFileInformationByHandle(file, &info) &&
                       (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
  ::CloseHandle(file);
  return regular;
}

bool Same(const BY_HANDLE_FILE_INFORMATION& a, const BY_HANDLE_FILE_INFORMATION& b) {
  return a.dwVolumeSerialNumber == b.dwVolumeSerialNumber && a.nFileIndexHigh == b.nFileIndexHigh &&
         a.nFileIndexLow == b.nFileIndexLow;
}

// The mutex of that file, seen by every session (by this one where the system refuses that).
HANDLE MutexOf(const BY_HANDLE_FILE_INFORMATION& info) {
  for (const wchar_t* space : {L"Global", L"Local"}) {
    wchar_t name[64];
    std::swprintf(name, 64, L"%ls\\quorvan-writer-%08lx-%08lx%08lx", space, info.dwVolumeSerialNumber,
                  info.nFileIndexHigh, info.nFileIndexLow);
    if (const HANDLE mutex = ::CreateMutexW(nullptr, FALSE, name)) return mutex;
  }
  return nullptr;
}

}  // namespace

FileLock FileLock::Acquire(const std::filesystem::path& path) {
  for (;;) {
    BY_HANDLE_FILE_INFORMATION held, named;
    if (!FileNumber(path, held)) return FileLock();  // the read or the save says why
    const HANDLE mutex = MutexOf(held);
    if (mutex == nullptr) return FileLock();
    const DWORD waited = ::WaitForSingleObject(mutex, INFINITE);  // abandoned: its writer ended
    if (waited != WAIT_OBJECT_0 && waited != WAIT_ABANDONED) {
      ::CloseHandle(mutex);
      return FileLock();
    }
    if (FileNumber(path, named) && Same(named, held)) return FileLock(mutex);
    Release(mutex);  // replaced while this one waited: the file that took its place is locked next
  }
}

void FileLock::Release(Handle handle) {
  if (handle == kNone) return;
  ::ReleaseMutex(handle);
  ::CloseHandle(handle);
}

}  // namespace quorvan
