#pragma once
// Windows only: trees of folders deeper than MAX_PATH, made and removed through the long form
// of their paths (\\?\C:\...), which the test's own clean-up does not take.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "system/Utf8Path.h"
#include "format/Codecs.h"

namespace quorvan::test {

namespace fs = std::filesystem;

// `path` absolute, in the long form.
inline fs::path Long(const fs::path& path) {
  const std::wstring text = fs::absolute(path).make_preferred().native();
  return text.starts_with(LR"(\\?\)") ? text : LR"(\\?\)" + text;
}

// Everything under `dir` and `dir` itself (in the long form), which the test's own clean-up
// does not take.
inline void RemoveLongTree(const fs::path& dir) {
  WIN32_FIND_DATAW found{};
  const HANDLE find = ::FindFirstFileW((dir.native() + L"\\*").c_str(), &found);
  if (find != INVALID_HANDLE_VALUE) {
    do {
      const std::wstring name = found.cFileName;
      if (name == L"." || name == L"..") continue;
      if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        RemoveLongTree(dir / name);
      } else {
        ::DeleteFileW((dir / name).c_str());
      }
    } while (::FindNextFileW(find, &found));
    ::FindClose(find);
  }
  ::RemoveDirectoryW(dir.c_str());
}

// Makes `base` and the folders of `relative` below it one by one, and a file of `bytes` at its end.
inline void MakeLongFile(const fs::path& base, const fs::path& relative, const std::vector<Byte>& bytes) {
  fs::path at = base;
  ::CreateDirectoryW(Long(at).c_str(), nullptr);
  for (const fs::path& part : relative.parent_path()) {
    at /= part;
    ::CreateDirectoryW(Long(at).c_str(), nullptr);
  }
  const HANDLE file = ::CreateFileW(Long(at / relative.filename()).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE) << Utf8Text(relative);
  DWORD written = 0;
  ASSERT_TRUE(::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr));
  ::CloseHandle(file);
}

}  // namespace quorvan::test
