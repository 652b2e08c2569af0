/*
 * Gives Windows error codes an error category of their own, so that a code yields the system's
 * message as UTF-8 and compares equal to the portable std::errc conditions. WindowsError joins a
 * code to the one category object, and LastWindowsError does so for the calling thread's last
 * error. The text is fetched only when message is called.
 */
#include "WindowsError.h"

#include <windows.h>

#include <string>

namespace quorvan {
namespace {

class WindowsCategory final : public std::error_category {
 public:
  const char* name() const noexcept override { return "windows"; }

  // FormatMessageW's text without its line end and full stop: the callers end the sentence.
  std::string message(int code) const override {
    wchar_t* text = nullptr;
    // The system allocates the buffer and stores its address in `text`, hence the cast. When no
    // message is found, `text` stays null and the length 0, which leads to the fallback below.
    const DWORD length =
        ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                         nullptr, static_cast<DWORD>(code), 0, reinterpret_cast<LPWSTR>(&text), 0, nullptr);
    std::wstring wide(text != nullptr ? text : L"", length);
    ::LocalFree(text);
    while (!wide.empty() &&
           (wide.back() == L'\n' || wide.back() == L'\r' || wide.back() == L' ' || wide.back() == L'.')) {
      wide.pop_back();
    }
    if (wide.empty()) return std::system_category().message(code);
    // The first call only measures. The length is passed explicitly, so no terminator is counted
    // or written.
    const int bytes =
        ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(bytes), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(), bytes, nullptr, nullptr);
    return utf8;
  }

  // A file another program holds open counts as no permission, as a file it may not open does.
  std::error_condition default_error_condition(int code) const noexcept override {
    switch (code) {
      case ERROR_FILE_EXISTS:
      case ERROR_ALREADY_EXISTS:
        return std::errc::file_exists;
      case ERROR_FILE_NOT_FOUND:
      case ERROR_PATH_NOT_FOUND:
        return std::errc::no_such_file_or_directory;
      case ERROR_ACCESS_DENIED:
      case ERROR_SHARING_VIOLATION:
      case ERROR_WRITE_PROTECT:
        return std::errc::permission_denied;
      case ERROR_DISK_FULL:
      case ERROR_HANDLE_DISK_FULL:
        return std::errc::no_space_on_device;
      case ERROR_NOT_SAME_DEVICE:
        return std::errc::cross_device_link;
      default:
        return std::system_category().default_error_condition(code);
    }
  }
};

}  // namespace

std::error_code WindowsError(unsigned long code) {
  // Categories are compared by address, so every code must refer to this same object.
  static const WindowsCategory category;
  return {static_cast<int>(code), category};
}

// Call it before any other system call, which could replace the thread's last error.
std::error_code LastWindowsError() { return WindowsError(::GetLastError()); }

}  // namespace quorvan
