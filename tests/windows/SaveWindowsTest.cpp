// File names in Windows' own forms and the Windows side of the safe save, under the system's
// own rules: backslashes and drive letters, a target another program holds open, a folder in
// which no file can be created.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>

#include "app/OpenFile.h"
#include "app/SaveFile.h"
#include "app/Utf8Path.h"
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

TEST(FileBoxText, ThePartAfterTheLastBackslashOrSlash) {
  const std::pair<const char*, const char*> cases[] = {
      {"C:\\Music\\Zkouška ň.yep", "Zkouška ň.yep"},
      {"C:\\Music/音色\\voices.yep", "voices.yep"},
      {"D:/Music\\Sub/strings.yep", "strings.yep"},
      {"\\\\server\\share\\pads.yep", "pads.yep"},
      {"C:\\Music\\", ""},
  };
  for (const auto& [path, box] : cases) EXPECT_EQ(FileBoxText(path), box) << path;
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
TEST(WritePaneFile, AFolderThatRefusesNewFilesGivesTheWriteProtectionMessage) {
  const std::filesystem::path folder = L"Z:\\sys";
  const DWORD attributes = ::GetFileAttributesW(folder.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
    GTEST_SKIP() << "no folder here refuses new files to everyone";
  }
  Pane pane = PaneWithVoices();
  pane.SavePath = Utf8Text(folder / "音色.yep");
  EXPECT_EQ(WritePaneFile(pane).message(), kWriteProtected);
  EXPECT_FALSE(std::filesystem::exists(folder / "音色.yep"));
}

}  // namespace
}  // namespace quorvan
