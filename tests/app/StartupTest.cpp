#include <gtest/gtest.h>

#include "app/Startup.h"
#include "app/Utf8Path.h"
#include "format/BlankTemplate.h"
#include "format/ParsePane.h"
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
  Document a2000 = test::BlankDocument();
  ASSERT_TRUE(ConvertModel(a2000).ok());

  for (const auto& c : cases) {
    test::TempDir dir;
    if (c.settings) test::WriteText(dir / "settings.ini", *c.settings);
    const StartupState state = StartUp(dir.path());
    EXPECT_EQ(state.DefaultModel, c.model) << c.name;
    for (const Pane& pane : state.panes) {
      EXPECT_EQ(pane.doc.model, c.model) << c.name;
      EXPECT_EQ(pane.doc, std::string(c.model) == "PSR-S650" ? test::BlankDocument() : a2000) << c.name;
      EXPECT_EQ(pane.PanePath, "No name.yep");
      EXPECT_EQ(pane.FileName, "No name.yep");
    }
  }
}

TEST(StartUp, LastPathIsTheProgramFolderWithOneTrailingSeparator) {
  test::TempDir dir;
  const std::string folder = Utf8Text(dir.path());
  const std::string separator(1, static_cast<char>(std::filesystem::path::preferred_separator));
  const std::pair<std::string, std::string> cases[] = {
      {folder, folder + separator},            // a backslash on Windows
      {folder + separator, folder + separator},
      {folder + "/", folder + "/"},            // Qt gives '/' on Windows too
  };
  for (const auto& [given, lastPath] : cases) EXPECT_EQ(StartUp(Utf8Path(given)).LastPath, lastPath) << given;
}

TEST(StartUp, UnreadableSettingsCountAsAbsent) {
  test::TempDir dir;
  std::filesystem::create_directory(dir / "settings.ini");  // exists, but no line to read
  EXPECT_EQ(StartUp(dir.path()).DefaultModel, "PSR-S650");
}

}  // namespace
}  // namespace quorvan
