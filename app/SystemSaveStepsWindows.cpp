// The operating system's side of a safe write (Windows): a new file created exclusively,
// written, flushed with FlushFileBuffers, then moved over the target by MoveFileExW, which
// replaces it and returns once the move itself is on the disk. Paths stay UTF-16 throughout.
#include <windows.h>

#include <algorithm>

#include "AtomicWrite.h"

namespace quorvan {
namespace {

// The failures a save meets, as the conditions (and texts) they are on POSIX systems; any
// other keeps its Windows code and text.
std::error_code LastError() {
  const DWORD e = ::GetLastError();
  switch (e) {
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS: return std::make_error_code(std::errc::file_exists);
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND: return std::make_error_code(std::errc::no_such_file_or_directory);
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT: return std::make_error_code(std::errc::permission_denied);
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return std::make_error_code(std::errc::no_space_on_device);
    case ERROR_NOT_SAME_DEVICE: return std::make_error_code(std::errc::cross_device_link);
    default: return {static_cast<int>(e), std::system_category()};
  }
}

class WindowsSaveSteps final : public SaveSteps {
 public:
  std::error_code CheckReplaceable(const std::filesystem::path& target) override {
    const DWORD attributes = ::GetFileAttributesW(target.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return {};  // nothing there to protect
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) return std::make_error_code(std::errc::is_a_directory);
    if (attributes & FILE_ATTRIBUTE_READONLY) return std::make_error_code(std::errc::permission_denied);
    return {};
  }

  std::error_code Create(const std::filesystem::path& temp, const std::filesystem::path&) override {
    file_ = ::CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    return file_ == INVALID_HANDLE_VALUE ? LastError() : std::error_code();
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

  std::error_code Close() override {
    const HANDLE file = file_;
    file_ = INVALID_HANDLE_VALUE;
    return ::CloseHandle(file) ? std::error_code() : LastError();
  }

  std::error_code Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    return ::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)
               ? std::error_code()
               : LastError();
  }

  void Remove(const std::filesystem::path& path) override { ::DeleteFileW(path.c_str()); }

 private:
  HANDLE file_ = INVALID_HANDLE_VALUE;
};

}  // namespace

SaveSteps& SystemSaveSteps() {
  static WindowsSaveSteps steps;
  return steps;
}

}  // namespace quorvan
