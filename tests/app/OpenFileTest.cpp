/*
 * Checks the way from the open dialog to a loaded pane. `AfterOpenDialog` takes the chosen path
 * into the pane and the last path, and `LoadPaneFile` then reads the file at the pane's path into
 * its document. The tests follow both steps through success, cancelling and refusal, looking at
 * which of path, file name and document may change. Real files in temporary folders are used, so
 * refusals come from actual reads.
 */
#include <gtest/gtest.h>

#include "app/OpenFile.h"
#include "app/Startup.h"
#include "format/ParseFile.h"
#include "tests/support/FileBuilder.h"
#include "tests/support/TempDir.h"

namespace quorvan {
namespace {

// Each voice has an entry with the same three numbers, so the file is consistent and loads without
// complaint.
std::vector<Byte> TwoVoices() {
  test::TestFile f;
  f.voices = {{"Grand Piano", 63, 0, 0}, {"Strings", 63, 1, 127}};
  f.entries = {{63, 0, 0}, {63, 1, 127}};
  return test::BuildFile(f);
}

// A cancelled open dialog (or one that gave an empty name) leaves the pane on its file: its
// path, name and document, so that its edits can still be saved there.
TEST(OpenDialog, CancelChangesNothing) {
  test::TempDir dir;
  test::WriteBytes(dir / "there.yep", TwoVoices());
  Pane pane = BlankPane(Model::S650);
  std::string lastPath = "/programs/";
  ASSERT_TRUE(AfterOpenDialog(pane, lastPath, (dir / "there.yep").string()));
  ASSERT_TRUE(LoadPaneFile(pane).ok());
  const Document before = pane.doc;
  // No value and an empty string are both tried, since either must count as cancelling.
  for (const std::optional<std::string>& cancelled : {std::optional<std::string>(), std::optional<std::string>("")}) {
    EXPECT_FALSE(AfterOpenDialog(pane, lastPath, cancelled));
    EXPECT_EQ(pane.PanePath, (dir / "there.yep").string());
    EXPECT_EQ(pane.FileName, "there.yep");
    EXPECT_EQ(lastPath, (dir / "there.yep").string());
    EXPECT_EQ(pane.doc, before);
  }
}

TEST(OpenDialog, ChosenFileIsLoadedOnlyWhenItExists) {
  test::TempDir dir;
  test::WriteBytes(dir / "there.yep", TwoVoices());
  Pane pane = BlankPane(Model::S650);
  std::string lastPath = "/programs/";

  // A missing file is turned down already at the dialog step, so neither path moves and the pane
  // keeps its blank name.
  const std::string missing = (dir / "missing.yep").string();
  EXPECT_FALSE(AfterOpenDialog(pane, lastPath, missing));
  EXPECT_EQ(pane.PanePath, "No name.yep");
  EXPECT_EQ(lastPath, "/programs/");

  const std::string there = (dir / "there.yep").string();
  EXPECT_TRUE(AfterOpenDialog(pane, lastPath, there));
  EXPECT_EQ(pane.PanePath, there);
  EXPECT_EQ(lastPath, there);
}

// The open dialog starts in the folder of LastPath, with no file name in it.
TEST(OpenDialog, StartsInTheFolderOfLastPath) {
  // The folder keeps its trailing separator, and a path without one gives an empty folder:
  // `/x.yep` gives `/`, `plain.yep` gives nothing.
  const struct {
    const char* lastPath;
    const char* folder;
  } cases[] = {
      {"/programs/", "/programs/"},             // the program folder from start-up
      {"/home/me/My voices.yep", "/home/me/"},  // a file opened or saved
      {"/home/me/a2000a-new.yep", "/home/me/"},
      {"/x.yep", "/"},
      {"plain.yep", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(OpenDialogFolder(c.lastPath), c.folder) << c.lastPath;
}

TEST(LoadPaneFile, ReadsEveryByteAndParses) {
  test::TempDir dir;
  const auto bytes = TwoVoices();
  test::WriteBytes(dir / "My voices.yep", bytes);
  Pane pane = BlankPane(Model::S650);
  pane.PanePath = (dir / "My voices.yep").string();
  ASSERT_TRUE(LoadPaneFile(pane).ok());
  EXPECT_EQ(pane.FileName, "My voices.yep");
  // The raw bytes are compared as well as the parsed document, so the image must hold the file
  // unaltered.
  EXPECT_EQ(pane.doc.image.Bytes(), bytes);
  EXPECT_EQ(pane.doc, test::ParseDocument(bytes));
  EXPECT_EQ(VoiceNames(pane.doc.image, pane.doc.index), (std::vector<std::string>{"Grand Piano", "Strings"}));
}

// A refused file leaves the pane on the document it had; the path and the file name box
// name the refused file.
TEST(LoadPaneFile, RefusedFilesKeepThePreviousDocument) {
  struct Case {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
    const char* firstLine;
  };
  // The inner lambda copies the bytes, because the temporary vector is gone by the time `make` is
  // called.
  auto bytes = [](std::vector<Byte> b) { return [b](const std::filesystem::path& p) { test::WriteBytes(p, b); }; };
  std::vector<Byte> cut = TwoVoices();
  // Without its last nine bytes the file ends before a chunk that it announces.
  cut.resize(cut.size() - 9);
  const Case cases[] = {
      {"not EVHD", bytes({'R', 'I', 'F', 'F', 0, 0, 0, 0}), "Bad file"},
      {"empty file", bytes({}), "Bad file"},
      {"chunk past the end", bytes(cut), "Bad file"},
      {"a directory", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); },
       "The file cannot be read."},
      {"missing", [](const std::filesystem::path&) {}, "The file cannot be read."},
  };
  for (const auto& c : cases) {
    test::TempDir dir;
    test::WriteBytes(dir / "good.yep", TwoVoices());
    c.make(dir / "bad.yep");
    Pane pane = BlankPane(Model::S650);
    // Loading a good file first gives the pane a document that differs from a blank one, so a
    // refusal that reset the pane would show.
    pane.PanePath = (dir / "good.yep").string();
    ASSERT_TRUE(LoadPaneFile(pane).ok());
    const Document good = pane.doc;

    pane.PanePath = (dir / "bad.yep").string();
    const Status status = LoadPaneFile(pane);
    ASSERT_FALSE(status.ok()) << c.name;
    // Only the first line is compared. Without a line break `find` gives `npos` and the whole
    // message is taken, so the next check demands the break separately.
    EXPECT_EQ(status.message().substr(0, status.message().find('\n')), c.firstLine) << c.name;
    EXPECT_NE(status.message().find('\n'), std::string::npos) << c.name << ": a second line says why";
    EXPECT_EQ(pane.doc, good) << c.name;
    EXPECT_EQ(pane.PanePath, (dir / "bad.yep").string());
    EXPECT_EQ(pane.FileName, "bad.yep");
  }
}

TEST(PathFileName, ThePartAfterTheLastSeparator) {
  EXPECT_EQ(PathFileName("/home/me/My voices.yep"), "My voices.yep");
  EXPECT_EQ(PathFileName("plain.yep"), "plain.yep");
  // A path that ends in a separator names a folder and has no file name.
  EXPECT_EQ(PathFileName("/home/me/"), "");
}

}  // namespace
}  // namespace quorvan
