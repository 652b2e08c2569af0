// Windows' errors in the system's own words (in the user's language), where a file or a
// folder cannot be read, and the same conditions for the code that tells them apart.
#include <windows.h>

#include <gtest/gtest.h>

#include "files/ReadYepFile.h"
#include "system/FolderWalk.h"
#include "system/WindowsError.h"
#include "tests/support/FileBuilder.h"
#include "tests/support/TempDir.h"

namespace quorvan {
namespace {

// FormatMessageW's own text for `code`, without its line end and full stop.
std::string SystemText(DWORD code) {
  wchar_t text[512];
  DWORD n = ::FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0, text, 512,
                             nullptr);
  while (n > 0 && (text[n - 1] == L'\r' || text[n - 1] == L'\n' || text[n - 1] == L'.' || text[n - 1] == L' ')) --n;
  char utf8[2048];
  const int bytes = ::WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(n), utf8, sizeof utf8, nullptr, nullptr);
  return std::string(utf8, static_cast<std::size_t>(bytes));
}

TEST(WindowsError, TheSystemsTextAndThePortableCondition) {
  const struct {
    DWORD code;
    std::errc condition;
  } cases[] = {{ERROR_FILE_NOT_FOUND, std::errc::no_such_file_or_directory},
               {ERROR_PATH_NOT_FOUND, std::errc::no_such_file_or_directory},
               {ERROR_ACCESS_DENIED, std::errc::permission_denied},
               {ERROR_SHARING_VIOLATION, std::errc::permission_denied},
               {ERROR_ALREADY_EXISTS, std::errc::file_exists},
               {ERROR_DISK_FULL, std::errc::no_space_on_device},
               {ERROR_NOT_SAME_DEVICE, std::errc::cross_device_link}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    const std::error_code error = WindowsError(c.code);
    EXPECT_FALSE(SystemText(c.code).empty());
    EXPECT_EQ(error.message(), SystemText(c.code));
    EXPECT_NE(error.message(), std::make_error_code(c.condition).message());  // not the C library's words
    EXPECT_EQ(error, c.condition);
  }
}

TEST(WindowsError, AFileThatCannotBeReadIsToldInTheSystemsWords) {
  test::TempDir dir;
  test::WriteBytes(dir / "held.yep", test::BuildFile({}));
  const HANDLE held = ::CreateFileW((dir / "held.yep").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  const struct {
    std::filesystem::path file;
    DWORD code;
  } cases[] = {{dir / "absent.yep", ERROR_FILE_NOT_FOUND},
               {dir / "gone" / "a.yep", ERROR_PATH_NOT_FOUND},
               {dir / "held.yep", ERROR_SHARING_VIOLATION}};  // another program holds it without sharing
  for (const auto& c : cases) {
    Document doc;
    EXPECT_EQ(ReadYepFile(c.file, WaveData::Read, doc).message(),
              "The file cannot be read.\n" + SystemText(c.code) + ".");
  }
  ::CloseHandle(held);
  const auto every = [](const std::filesystem::path&) { return true; };
  EXPECT_EQ(WalkFolder(dir / "gone", every, {}).folderError, "cannot be read: " + SystemText(ERROR_PATH_NOT_FOUND));
}

}  // namespace
}  // namespace quorvan
