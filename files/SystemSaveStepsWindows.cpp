// The operating system's side of a safe write (Windows): a new file under a random name
// beside the target, created exclusively and shared with nobody while it is written,
// flushed with FlushFileBuffers, then moved over the target by MoveFileExW, which replaces it
// and returns once the move itself is on the disk. Paths stay UTF-16 throughout.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <random>

#include "AtomicWrite.h"
#include "system/FileErrors.h"
#include "system/LongPath.h"
#include "system/SignalCleanup.h"
#include "system/SystemFiles.h"
#include "system/WindowsError.h"

namespace quorvan {
namespace {

std::error_code LastError() { return LastWindowsError(); }

// A fresh name beside `file`: ".quorvan-XXXXXXXXXXXX.tmp", short whatever the target's name.
std::filesystem::path RandomName(const std::filesystem::path& file) {
  static std::mt19937_64 random(std::random_device{}() ^ ::GetCurrentProcessId());
  wchar_t name[32];
  std::swprintf(name, 32, L".quorvan-%012llx.tmp", static_cast<unsigned long long>(random() & 0xFFFFFFFFFFFFull));
  return file.parent_path() / name;
}

// The path of the file `handle` is open on, reparse points resolved.
std::error_code FinalPath(HANDLE handle, std::filesystem::path& path) {
  std::wstring buffer(MAX_PATH, L'\0');
  for (;;) {
    const DWORD n = ::GetFinalPathNameByHandleW(handle, buffer.data(), static_cast<DWORD>(buffer.size()), 0);
    if (n == 0) return LastError();
    if (n < buffer.size()) {
      buffer.resize(n);
      path = buffer;
      return {};
    }
    buffer.resize(n);
  }
}

constexpr int kMoveAttempts = 100;  // 10 ms apart

class WindowsSaveSteps final : public SaveSteps {
 public:
  // A reparse point (a symbolic link or junction) is followed to its file; a device (NUL,
  // CON, COM1, a pipe) is refused as no regular file.
  std::error_code Inspect(const std::filesystem::path& target, SaveTarget& found) override {
    found = SaveTarget{};
    found.file = LongPath(target);
    const DWORD attributes = ::GetFileAttributesW(found.file.c_str());
    const HANDLE file = ::CreateFileW(found.file.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
      const std::error_code e = LastError();
      if (e != std::errc::no_such_file_or_directory) return e;
      // A link whose file is gone is there, but leads nowhere.
      if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT)) return LinkToNoFile();
      return {};  // nothing there to protect
    }
    std::error_code e;
    BY_HANDLE_FILE_INFORMATION info;
    if (::GetFileType(file) != FILE_TYPE_DISK) {
      e = NotRegularFile();
    } else if (!::GetFileInformationByHandle(file, &info)) {
      e = LastError();
    } else if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
      e = std::make_error_code(std::errc::is_a_directory);
    } else if (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY) {
      e = std::make_error_code(std::errc::permission_denied);
    } else if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
      e = FinalPath(file, found.file);
    }
    ::CloseHandle(file);
    if (e) return e;
    found.exists = true;
    return IdentityOf(found.file, found.identity);
  }

  std::error_code Create(const SaveTarget& target) override {
    for (int attempt = 0; attempt < 100; ++attempt) {
      const std::filesystem::path name = LongPath(RandomName(target.file));
      HeldInterrupts held;
      file_ = ::CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
      if (file_ != INVALID_HANDLE_VALUE) {
        temp_ = name;
        RemoveOnInterrupt(temp_);
        return {};
      }
      const std::error_code e = LastError();
      if (e != std::errc::file_exists) return e;
    }
    return std::make_error_code(std::errc::file_exists);
  }

  std::error_code Write(std::span<const Byte> bytes) override {
    while (!bytes.empty()) {
      const DWORD piece = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
      DWORD written = 0;
      if (!::WriteFile(file_, bytes.data(), piece, &written, nullptr)) return LastError();
      bytes = bytes.subspan(written);
    }
    return {};
  }

  std::error_code Sync() override { return ::FlushFileBuffers(file_) ? std::error_code() : LastError(); }

  std::error_code Close(const SaveTarget&) override {
    const HANDLE file = file_;
    file_ = INVALID_HANDLE_VALUE;
    return ::CloseHandle(file) ? std::error_code() : LastError();
  }

  std::error_code Replace(const SaveTarget& target, const FileIdentity* expected) override {
    if (expected) {
      FileIdentity now;
      if (IdentityOf(target.file, now) || now != *expected) return ChangedOnDisk();
    }
    HeldInterrupts held;
    // A file another program has open is not replaced: one that only looks at it (a reader,
    // a writer waiting for the lock) closes it again soon, so the move is tried for a while.
    for (int attempt = 0;; ++attempt) {
      if (::MoveFileExW(temp_.c_str(), target.file.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) break;
      const DWORD error = ::GetLastError();
      if ((error != ERROR_ACCESS_DENIED && error != ERROR_SHARING_VIOLATION) || attempt == kMoveAttempts) {
        ::SetLastError(error);
        return LastError();
      }
      ::Sleep(10);
    }
    temp_.clear();
    RemoveOnInterrupt({});
    return {};
  }

  void Discard() override {
    if (file_ != INVALID_HANDLE_VALUE) ::CloseHandle(file_);
    file_ = INVALID_HANDLE_VALUE;
    HeldInterrupts held;
    if (!temp_.empty()) ::DeleteFileW(temp_.c_str());
    temp_.clear();
    RemoveOnInterrupt({});
  }

 private:
  HANDLE file_ = INVALID_HANDLE_VALUE;
  std::filesystem::path temp_;
};

}  // namespace

SaveSteps& SystemSaveSteps() {
  static WindowsSaveSteps steps;
  return steps;
}

}  // namespace quorvan
