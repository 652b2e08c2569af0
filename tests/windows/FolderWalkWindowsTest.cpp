// The folder walk on Windows: trees deeper than MAX_PATH are listed whole.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>

#include "library/ScanFolder.h"
#include "system/FolderWalk.h"
#include "tests/support/FileBuilder.h"
#include "tests/support/LongTreeWindows.h"
#include "tests/support/TempDir.h"

namespace quorvan {
namespace {

namespace fs = std::filesystem;
using test::Long;
using test::MakeLongFile;
using test::RemoveLongTree;

TEST(FolderWalkWindows, ListsFilesAtEveryDepthPastMaxPath) {
  test::TempDir dir;
  const fs::path root = dir / "tree";
  std::wstring deep;  // six folders of 50 letters: every path below it is past MAX_PATH
  // Each pass adds 50 copies of one letter, a to f, and a backslash, so deep ends at 6 * 51 = 306
  // characters, over MAX_PATH's 260 even before root.
  for (int i = 0; i < 6; ++i) deep += std::wstring(50, static_cast<wchar_t>(L'a' + i)) + L"\\";
  const std::vector<Byte> bytes = test::BuildFile({});
  // The first 51 characters of deep are its first folder with the backslash. notes.txt is the one
  // name that must not be listed; .YEP in capitals must be.
  const std::vector<std::wstring> files = {L"top.yep", deep.substr(0, 51) + L"shallow.YEP", deep + L"音色.yep",
                                           deep + L"deeper\\x.yep", deep + L"notes.txt"};
  for (const std::wstring& f : files) MakeLongFile(root, f, bytes);
  ASSERT_GT((root / (deep + L"音色.yep")).native().size(), std::size_t{MAX_PATH});

  const FolderWalk walk = WalkFolder(root, HasYepName, {});
  std::vector<std::string> listed;
  for (const WalkedFile& f : walk.files) {
    listed.push_back(f.relative);
    // Each path found opens, however long.
    const HANDLE opened =
        ::CreateFileW(f.path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    EXPECT_NE(opened, INVALID_HANDLE_VALUE) << f.relative;
    ::CloseHandle(opened);
  }
  // The folder names are ASCII, so a byte is a character here and the first 51 bytes are again the
  // first folder with its slash.
  const std::string slashed = Utf8Text(fs::path(deep).generic_wstring());
  std::vector<std::string> expected = {"top.yep", slashed.substr(0, 51) + "shallow.YEP", slashed + "deeper/x.yep",
                                       slashed + "\xE9\x9F\xB3\xE8\x89\xB2.yep"};  // 音色.yep
  // listed is not sorted here, so the walk itself must return its files in byte order of their
  // relative names.
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(listed, expected);
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(walk.problems.empty()) << walk.problems.front().relative << ": " << walk.problems.front().reason;
  EXPECT_EQ(walk.folderError, "");
  RemoveLongTree(Long(root));
}

TEST(FolderWalkWindows, AFolderThatIsNotThereIsTheFoldersError) {
  test::TempDir dir;
  // In the second path the parent is missing too.
  for (const fs::path& missing : {dir / "missing", dir / "missing" / "below"}) {
    const FolderWalk walk = WalkFolder(missing, HasYepName, {});
    EXPECT_TRUE(walk.files.empty());
    EXPECT_TRUE(walk.folderError.starts_with("cannot be read: ")) << Utf8Text(missing) << ": " << walk.folderError;
  }
}

}  // namespace
}  // namespace quorvan
