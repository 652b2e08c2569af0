// File names in Windows' own forms and the Windows side of the safe save, under the system's
// own rules: backslashes and drive letters, a target another program holds open, a folder in
// which no file can be created.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>

#include "system/LongPath.h"
#include "app/OpenFile.h"
#include "files/ReadYepFile.h"
#include "app/SaveFile.h"
#include "system/Utf8Path.h"
#include "tests/support/FileBuilder.h"
#include "tests/support/TempDir.h"

namespace quorvan {
namespace {

Pane PaneWithVoices() {
  test::TestFile f;
  f.voices = {{"Piano", 1, 2, 3}, {"Organ", 4, 5, 6}};
  f.entries = {{1, 2, 3}, {4, 5, 6}};
  Pane pane;
  pane.doc = test::BuildDocument(f);
  return pane;
}

TEST(PathFileName, ThePartAfterTheLastBackslashOrSlash) {
  const std::pair<const char*, const char*> cases[] = {
      {"C:\\Music\\Zkouška ň.yep", "Zkouška ň.yep"},
      {"C:\\Music/音色\\voices.yep", "voices.yep"},
      {"D:/Music\\Sub/strings.yep", "strings.yep"},
      {"\\\\server\\share\\pads.yep", "pads.yep"},
      {"C:\\Music\\", ""},
  };
  for (const auto& [path, box] : cases) EXPECT_EQ(PathFileName(path), box) << path;
}

TEST(WritePaneFile, SavesAndOpensThroughBackslashesSlashesAndDriveLetters) {
  test::TempDir dir;
  const std::string native = Utf8Text(dir / "Zkouška ň.yep");  // C:\...\Zkouška ň.yep
  ASSERT_EQ(native[1], ':');
  std::string slashes = native;
  std::replace(slashes.begin(), slashes.end(), '\\', '/');
  std::string mixed = slashes;
  mixed[mixed.rfind('/')] = '\\';
  for (const std::string& path : {native, slashes, mixed}) {
    Pane pane = PaneWithVoices();
    pane.SavePath = path;
    ASSERT_TRUE(WritePaneFile(pane).ok()) << path;
    EXPECT_EQ(test::ReadBytes(dir / "Zkouška ň.yep"), pane.doc.image.Bytes()) << path;
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"Zkouška ň.yep"}) << path;

    std::string lastPath;
    EXPECT_EQ(AfterSaveDialog(pane, lastPath, path), SaveNext::AskOverwrite) << path;  // it is there now
    Pane opened;
    ASSERT_TRUE(AfterOpenDialog(opened, lastPath, path)) << path;
    ASSERT_TRUE(LoadPaneFile(opened).ok()) << path;
    EXPECT_EQ(opened.FileName, "Zkouška ň.yep") << path;
    EXPECT_EQ(opened.doc, pane.doc) << path;
    std::filesystem::remove(dir / "Zkouška ň.yep");
  }
}

TEST(WritePaneFile, ATargetHeldOpenStaysAsItWasAndNoTemporaryFileIsLeft) {
  test::TempDir dir;
  const std::vector<Byte> old = {'E', 'V', 'H', 'D', 'o', 'l', 'd'};
  test::WriteBytes(dir / "音色.yep", old);
  // Another program reads the file and lets nobody delete or replace it meanwhile.
  const HANDLE held = ::CreateFileW((dir / "音色.yep").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  Pane pane = PaneWithVoices();
  pane.SavePath = Utf8Text(dir / "音色.yep");
  const Status status = WritePaneFile(pane);
  ::CloseHandle(held);
  ASSERT_FALSE(status.ok());
  EXPECT_TRUE(status.message().starts_with("The file could not be saved: ")) << status.message();
  EXPECT_TRUE(status.message().ends_with("\nThe file on disk is unchanged.")) << status.message();
  EXPECT_EQ(test::ReadBytes(dir / "音色.yep"), old);
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"音色.yep"});
}

// Wine shows the Unix root as drive Z:, and even an administrator cannot create a file in /sys.
TEST(WritePaneFile, AFolderThatRefusesNewFilesIsNamed) {
  const std::filesystem::path folder = L"Z:\\sys";
  const DWORD attributes = ::GetFileAttributesW(folder.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
    GTEST_SKIP() << "no folder here refuses new files to everyone";
  }
  Pane pane = PaneWithVoices();
  pane.SavePath = Utf8Text(folder / "音色.yep");
  EXPECT_EQ(WritePaneFile(pane).message(), "No permission to write in Z:\\sys.");
  EXPECT_FALSE(std::filesystem::exists(folder / "音色.yep"));
}

// Devices are no files to replace: NUL and CON, also as a name in a folder, are refused,
// and no file of that name appears.
TEST(WritePaneFile, DevicesAsTargetsAreRefused) {
  test::TempDir dir;
  for (const std::filesystem::path& device :
       {std::filesystem::path(L"NUL"), std::filesystem::path(L"CON"), dir / "NUL", dir / "nul.yep"}) {
    SCOPED_TRACE(Utf8Text(device));
    Pane pane = PaneWithVoices();
    pane.SavePath = Utf8Text(device);
    const Status status = WritePaneFile(pane);
    EXPECT_FALSE(status.ok());
    EXPECT_TRUE(status.message().starts_with("The file could not be saved: ")) << status.message();
    EXPECT_EQ(dir.Names(), std::vector<std::string>{});
  }
  Document doc;
  EXPECT_EQ(ReadYepFile(L"NUL", WaveData::Read, doc).message(), "The file cannot be read.\nNot a regular file.");
}

// A symbolic link is saved through to its file; a link to no file is refused.
TEST(WritePaneFile, ReparsePointsLeadToTheirFileOrAreRefused) {
  test::TempDir dir;
  test::WriteText(dir / "real.yep", "old");
  const DWORD unprivileged = 0x2;  // SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE
  // Wine answers that it made a link and makes none.
  if (!::CreateSymbolicLinkW((dir / "link.yep").c_str(), (dir / "real.yep").c_str(), unprivileged) ||
      !::CreateSymbolicLinkW((dir / "dangling.yep").c_str(), (dir / "gone.yep").c_str(), unprivileged) ||
      dir.Names().size() != 3) {
    GTEST_SKIP() << "no symbolic links here";
  }
  Pane pane = PaneWithVoices();
  pane.SavePath = Utf8Text(dir / "link.yep");
  ASSERT_TRUE(WritePaneFile(pane).ok());
  EXPECT_EQ(test::ReadBytes(dir / "real.yep"), pane.doc.image.Bytes());
  EXPECT_TRUE(::GetFileAttributesW((dir / "link.yep").c_str()) & FILE_ATTRIBUTE_REPARSE_POINT);
  pane.SavePath = Utf8Text(dir / "dangling.yep");
  EXPECT_EQ(WritePaneFile(pane).message(), "The file could not be saved: A link to no file.\nNo file was written.");
  auto names = dir.Names();
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"dangling.yep", "link.yep", "real.yep"}));
}

// A file deeper than MAX_PATH is saved and opened again.
TEST(WritePaneFile, PathsLongerThanMaxPathAreSavedAndOpened) {
  test::TempDir dir;
  std::filesystem::path folder = dir.path();
  for (int i = 0; i < 6; ++i) folder /= std::wstring(50, static_cast<wchar_t>(L'a' + i));
  ASSERT_TRUE(::CreateDirectoryW(LongPath(dir.path() / std::wstring(50, L'a')).c_str(), nullptr));
  for (int depth = 2; depth <= 6; ++depth) {
    std::filesystem::path part = dir.path();
    for (int i = 0; i < depth; ++i) part /= std::wstring(50, static_cast<wchar_t>(L'a' + i));
    ASSERT_TRUE(::CreateDirectoryW(LongPath(part).c_str(), nullptr)) << depth;
  }
  const std::filesystem::path file = folder / L"音色.yep";
  ASSERT_GT(file.native().size(), std::size_t{MAX_PATH});
  Pane pane = PaneWithVoices();
  pane.SavePath = Utf8Text(file);
  for (int round = 0; round < 2; ++round) {  // a new file, then over it
    const Status status = WritePaneFile(pane);
    ASSERT_TRUE(status.ok()) << status.message();
  }
  Pane opened;
  opened.PanePath = pane.SavePath;
  ASSERT_TRUE(LoadPaneFile(opened).ok());
  EXPECT_EQ(opened.doc, pane.doc);
  // Removed through the long form, which the test's own clean-up does not take.
  ASSERT_TRUE(::DeleteFileW(LongPath(file).c_str()));
  for (int depth = 6; depth >= 1; --depth) {
    std::filesystem::path part = dir.path();
    for (int i = 0; i < depth; ++i) part /= std::wstring(50, static_cast<wchar_t>(L'a' + i));
    ::RemoveDirectoryW(LongPath(part).c_str());
  }
}

}  // namespace
}  // namespace quorvan
