/*
 * Checks the state that StartUp builds from the program's folder and, where given, the user's and
 * the documents folder. The first line of one settings.ini picks the model, and the model decides
 * the blank documents in the panes. The documents folder, or else the program's, becomes the path
 * that dialogs start from. The tests write real files into fresh temporary folders, so settings
 * left by an earlier case cannot leak into the next.
 */
#include <gtest/gtest.h>

#include "app/Startup.h"
#include "system/Utf8Path.h"
#include "format/BlankTemplate.h"
#include "format/ParseFile.h"
#include "ops/ConvertModel.h"
#include "tests/support/FileBuilder.h"
#include "tests/support/TempDir.h"

namespace quorvan {
namespace {

TEST(StartUp, SettingsSelectTheModelOfBothBlankPanes) {
  struct Case {
    const char* name;
    std::optional<std::string> settings;  // nullopt: no settings.ini
    const char* model;
  };
  // The first line must be exactly S650 or PSR-S650 to pick that model; other text, even with one
  // blank more or in lower case, gives PSR-A2000. No line at all gives PSR-S650, so an empty file
  // and one that begins with a line end differ. A CR before the line end is dropped.
  const Case cases[] = {
      {"absent", std::nullopt, "PSR-S650"},
      {"S650", "S650", "PSR-S650"},
      {"PSR-S650", "PSR-S650", "PSR-S650"},
      {"trailing blank", "PSR-S650 ", "PSR-A2000"},
      {"leading blank", " S650", "PSR-A2000"},
      {"A2000", "A2000", "PSR-A2000"},
      {"PSR-A2000", "PSR-A2000", "PSR-A2000"},
      {"lower case", "psr-s650", "PSR-A2000"},
      {"other text", "Tyros", "PSR-A2000"},
      {"empty file", "", "PSR-S650"},
      {"empty first line", "\nPSR-S650\n", "PSR-A2000"},
      {"only the first line", "S650\nPSR-A2000\n", "PSR-S650"},
      {"CR LF line end", "PSR-S650\r\n", "PSR-S650"},
      {"CR LF, other model", "PSR-A2000\r\n", "PSR-A2000"},
  };
  // The expected A2000 pane is the blank S650 document put through ConvertModel, so whole
  // documents are compared below and not just the model's text.
  Document a2000 = test::BlankDocument();
  ASSERT_TRUE(ConvertModel(a2000).ok());

  for (const auto& c : cases) {
    test::TempDir dir;
    if (c.settings) test::WriteText(dir / "settings.ini", *c.settings);
    const StartupState state = StartUp(dir.path());
    EXPECT_EQ(state.DefaultModel, c.model) << c.name;
    for (const Pane& pane : state.panes) {
      EXPECT_EQ(ModelText(pane.doc), c.model) << c.name;
      EXPECT_EQ(pane.doc, std::string(c.model) == "PSR-S650" ? test::BlankDocument() : a2000) << c.name;
      EXPECT_EQ(pane.PanePath, "No name.yep");
      EXPECT_EQ(pane.FileName, "No name.yep");
    }
  }
}

TEST(StartUp, LastPathIsTheProgramFolderWithOneTrailingSeparator) {
  test::TempDir dir;
  const std::string folder = Utf8Text(dir.path());
  // Path characters are wide on Windows, hence the cast. Where the separator is '/', the last two
  // rows are the same case.
  const std::string separator(1, static_cast<char>(std::filesystem::path::preferred_separator));
  const std::pair<std::string, std::string> cases[] = {
      {folder, folder + separator},  // a backslash on Windows
      {folder + separator, folder + separator},
      {folder + "/", folder + "/"},  // Qt gives '/' on Windows too
  };
  for (const auto& [given, lastPath] : cases) EXPECT_EQ(StartUp(Utf8Path(given)).LastPath, lastPath) << given;
}

// An installed program reads the user's settings.ini; a settings.ini beside the program, even
// an empty one, makes a portable copy and the user's file is not read.
TEST(StartUp, SettingsBesideTheProgramComeBeforeTheUsersOnes) {
  struct Case {
    const char* name;
    std::optional<std::string> program, user;  // nullopt: no settings.ini in that folder
    const char* model;
  };
  const Case cases[] = {
      {"neither", std::nullopt, std::nullopt, "PSR-S650"},
      {"only the user's", std::nullopt, "PSR-A2000", "PSR-A2000"},
      {"only the program's", "PSR-A2000", std::nullopt, "PSR-A2000"},
      {"both", "S650", "PSR-A2000", "PSR-S650"},
      {"both, the program's empty", "", "PSR-A2000", "PSR-S650"},
  };
  for (const auto& c : cases) {
    test::TempDir program, user;
    if (c.program) test::WriteText(program / "settings.ini", *c.program);
    if (c.user) test::WriteText(user / "settings.ini", *c.user);
    const StartupFolders folders(program.path(), user.path());
    // The optional is tested for presence, not for text: an empty program file still wins, and
    // with neither file present the user's path is the answer.
    EXPECT_EQ(SettingsFile(folders), (c.program ? program : user) / "settings.ini") << c.name;
    EXPECT_EQ(StartUp(folders).DefaultModel, c.model) << c.name;
    for (const Pane& pane : StartUp(folders).panes) EXPECT_EQ(ModelText(pane.doc), c.model) << c.name;
  }
}

TEST(StartUp, DialogsStartInTheDocumentsFolder) {
  test::TempDir program, documents;
  const std::string separator(1, static_cast<char>(std::filesystem::path::preferred_separator));
  // The documents folder goes before the program's, which serves only when no documents folder is
  // given.
  EXPECT_EQ(StartUp(StartupFolders(program.path(), {}, documents.path())).LastPath,
            Utf8Text(documents.path()) + separator);
  EXPECT_EQ(StartUp(StartupFolders(program.path())).LastPath, Utf8Text(program.path()) + separator);
}

// Failing to read a line gives the default PSR-S650, not the PSR-A2000 that unknown text gives.
TEST(StartUp, UnreadableSettingsCountAsAbsent) {
  test::TempDir dir;
  std::filesystem::create_directory(dir / "settings.ini");  // exists, but no line to read
  EXPECT_EQ(StartUp(dir.path()).DefaultModel, "PSR-S650");
}

}  // namespace
}  // namespace quorvan
