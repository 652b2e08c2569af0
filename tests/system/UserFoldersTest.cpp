// The user's folders as the XDG base and user directories name them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "system/UserFolders.h"
#include "tests/support/TempDir.h"

namespace quorvan {
namespace {

// Sets (or, with nullopt, unsets) an environment variable for the life of the object.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const std::optional<std::string>& value) : name_(name) {
    // The old value is copied before Set, because setenv may invalidate the pointer that getenv
    // returned.
    if (const char* old = std::getenv(name)) old_ = old;
    Set(value);
  }
  // A variable that was not set before has no old_ and is unset again.
  ~ScopedEnvironment() { Set(old_); }
  // A copy would restore the variable a second time, at the end of its own life.
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  void Set(const std::optional<std::string>& value) {
    if (value) {
      ::setenv(name_, value->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }
  // Not copied, so the name must outlive the object; the tests pass literals.
  const char* name_;
  std::optional<std::string> old_;
};

// Each row sets or unsets both variables, so the settings of the machine running the test have no
// influence.
TEST(UserSettingsFolder, XdgConfigHomeElseDotConfigInHome) {
  test::TempDir home, config;
  struct Case {
    const char* name;
    std::optional<std::string> home, configHome;
    std::filesystem::path folder;
  };
  // A relative value counts as none and falls back to the home folder. With neither variable the
  // expected result is an empty path.
  const Case cases[] = {
      {"XDG_CONFIG_HOME", home.path().string(), config.path().string(), config / "Quorvan"},
      {"no XDG_CONFIG_HOME", home.path().string(), std::nullopt, home / ".config" / "Quorvan"},
      {"empty XDG_CONFIG_HOME", home.path().string(), "", home / ".config" / "Quorvan"},
      {"relative XDG_CONFIG_HOME", home.path().string(), "config", home / ".config" / "Quorvan"},
      {"neither", std::nullopt, std::nullopt, {}},
  };
  for (const auto& c : cases) {
    // Created inside the loop, so each row's values are undone before the next row starts.
    ScopedEnvironment homeVariable("HOME", c.home), configVariable("XDG_CONFIG_HOME", c.configHome);
    EXPECT_EQ(UserSettingsFolder(), c.folder) << c.name;
  }
}

TEST(UserDataFolder, XdgDataHomeElseLocalShareInHome) {
  test::TempDir home, data;
  struct Case {
    const char* name;
    std::optional<std::string> home, dataHome;
    std::filesystem::path folder;
  };
  // The same rules as for the settings folder, with .local/share as the fallback under the home
  // folder.
  const Case cases[] = {
      {"XDG_DATA_HOME", home.path().string(), data.path().string(), data / "Quorvan"},
      {"no XDG_DATA_HOME", home.path().string(), std::nullopt, home / ".local" / "share" / "Quorvan"},
      {"relative XDG_DATA_HOME", home.path().string(), "data", home / ".local" / "share" / "Quorvan"},
      {"neither", std::nullopt, std::nullopt, {}},
  };
  for (const auto& c : cases) {
    ScopedEnvironment homeVariable("HOME", c.home), dataVariable("XDG_DATA_HOME", c.dataHome);
    EXPECT_EQ(UserDataFolder(), c.folder) << c.name;
  }
}

TEST(DocumentsFolder, UserDirsElseDocumentsElseHome) {
  struct Case {
    const char* name;
    const char* userDirs;  // nullptr: no user-dirs.dirs
    const char* made;      // folder made under the home folder ("": none)
    const char* folder;    // expected, under the home folder
  };
  // The folder made decides between the sources: where the file names Papers but only Documents
  // exists, Documents is expected. In the comment row Papers does exist, yet the line must not
  // count, so the home folder itself is the answer.
  const Case cases[] = {
      {"user-dirs.dirs", "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n", "Papers", "Papers"},
      {"its folder missing", "XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n", "Documents", "Documents"},
      {"a comment only", "# XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n", "Papers", ""},
      {"no user-dirs.dirs", nullptr, "Documents", "Documents"},
      {"nothing", nullptr, "", ""},
  };
  for (const auto& c : cases) {
    // A new home for each row, since a Documents folder left from an earlier row would change the
    // result of a later one.
    test::TempDir home;
    // Made first because WriteText creates no directories.
    std::filesystem::create_directories(home / ".config");
    if (c.userDirs) test::WriteText(home / ".config" / "user-dirs.dirs", c.userDirs);
    if (*c.made) std::filesystem::create_directories(home / c.made);
    // With XDG_CONFIG_HOME unset, user-dirs.dirs is looked for in .config under the home folder.
    ScopedEnvironment homeVariable("HOME", home.path().string()), configVariable("XDG_CONFIG_HOME", std::nullopt);
    EXPECT_EQ(DocumentsFolder(), *c.folder ? home / c.folder : home.path()) << c.name;
  }
}

// Here XDG_CONFIG_HOME is the home folder itself, so the file lies directly in it. The folder it
// names is outside the home folder, exists already and is expected back unchanged.
TEST(DocumentsFolder, AnAbsoluteFolderInUserDirs) {
  test::TempDir home, papers;
  test::WriteText(home / "user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"" + papers.path().string() + "\"\n");
  ScopedEnvironment homeVariable("HOME", home.path().string()), configVariable("XDG_CONFIG_HOME", home.path().string());
  EXPECT_EQ(DocumentsFolder(), papers.path());
}

}  // namespace
}  // namespace quorvan
