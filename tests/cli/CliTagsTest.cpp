// quorvan-cli's marks of sounds end to end: tag, note, tags, find --tag, the export and the
// import, each on a store of its own test (--db).
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/support/FileBuilder.h"
#include "tests/support/RunProgram.h"
#include "tests/support/SoundFixture.h"
#include "tests/support/TempDir.h"

namespace quorvan {
namespace {

using Result = test::ProgramResult;

// Fixture for the mark commands: a test gets a folder of its own holding two voice files that
// share a sound, and a store that does not exist until a command makes it. The store's folder
// "marks" is not made here either, so the first tagging command has to create both.
class CliTags : public ::testing::Test {
 protected:
  CliTags() {
    // Voices 1 and 2 of a.yep sound the same, 3 differs, 4 has no entry; b.yep holds a copy
    // of voice 1 under its own name and codes.
    test::WriteBytes(dir / "a.yep", test::BuildFile(Base()));
    // The copy is made from the same document as a.yep, so both files hold one sound although
    // b.yep is a PSR-A2000 file. Tags set through either file must therefore show in the other.
    const Document a = test::BuildDocument(Base());
    test::WriteBytes(dir / "b.yep", test::BytesOf(CopiedInto(a, 1, "PSR-A2000").image));
  }
  // The command with --db of this test's store.
  Result Run(std::vector<std::string> args) {
    // The arguments are taken by value, so the option can be appended without touching the
    // caller's list. Tests that need another store, or none named, call test::RunProgram
    // themselves, since this would add a --db to theirs.
    args.push_back("--db");
    args.push_back(Store());
    return test::RunProgram(QUORVAN_CLI, args);
  }
  std::string Path(const std::string& name) const { return Utf8Text(dir / name); }
  std::string Store() const { return Path("marks/sounds.sqlite"); }
  std::string Tags(const std::string& file) {
    const Result r = Run({"tags", Path(file)});
    // A failure is recorded without ending the test, so the caller's comparison of the text still
    // runs and shows what was printed.
    EXPECT_EQ(r.exit, 0) << r.err;
    return r.out;
  }

  test::TempDir dir;
};

TEST_F(CliTags, TagsAndNotesFollowTheSoundIntoEveryVoiceAndFile) {
  Result r = Run({"tag", Path("a.yep"), "1", "Warm", "favourite", "Live set"});
  ASSERT_EQ(r.exit, 0) << r.err;
  EXPECT_EQ(r.out, "");
  // Voice 2 shares its sound with voice 1, so "oriental" reaches voice 1 too, and so b.yep. "WARM"
  // folds to the tag already typed as "Warm", and that first spelling is shown even for voice 3,
  // which was tagged as "WARM".
  ASSERT_EQ(Run({"tag", Path("a.yep"), "2,3", "WARM", "oriental"}).exit, 0);
  // The last two bytes are U+0085, a control character, in UTF-8. It must come out as visible
  // text, as must the line feed, the tab and the backslash, or the note would break the one line
  // per voice with its tabs between fields.
  ASSERT_EQ(Run({"note", Path("a.yep"), "3", "from pack 3\n\tneeds the pedal \\ C1:\xC2\x85"}).exit, 0);
  // Tags in folded order, each as first typed; the note escaped as names are.
  EXPECT_EQ(Tags("a.yep"),
            "1\tfavourite,Live set,oriental,Warm\t\n"
            "2\tfavourite,Live set,oriental,Warm\t\n"
            "3\toriental,Warm\tfrom pack 3\\n\\tneeds the pedal \\\\ C1:\\xC2\\x85\n"
            "4\t\t\n");
  EXPECT_EQ(Tags("b.yep"), "1\tfavourite,Live set,oriental,Warm\t\n");

  // Removal goes by the folded tag and by the sound: "live SET" given for b.yep takes "Live set"
  // off voices 1 and 2 of a.yep. A tag the sound does not have is no error.
  ASSERT_EQ(Run({"tag", "--remove", Path("b.yep"), "1", "live SET", "not there"}).exit, 0);
  // An empty text clears the note; there is no separate option for it.
  ASSERT_EQ(Run({"note", Path("a.yep"), "3", ""}).exit, 0);
  EXPECT_EQ(Tags("a.yep"),
            "1\tfavourite,oriental,Warm\t\n"
            "2\tfavourite,oriental,Warm\t\n"
            "3\toriental,Warm\t\n"
            "4\t\t\n");
}

TEST_F(CliTags, ARefusedCommandSaysWhyAndChangesNothing) {
  ASSERT_EQ(Run({"tag", Path("a.yep"), "1", "warm"}).exit, 0);
  struct Case {
    std::vector<std::string> args;
    int exit;
    const char* message;
  };
  // Several rows pair something valid with the fault, such as voice 1 with the missing voice 9, or
  // "cold" with "warm,soft". A command that applied the valid part before finding the fault would
  // leave "cold" behind and fail the last check of the test. Exit 2 marks a command line that
  // makes no sense, exit 1 a request that was understood and refused.
  const Case cases[] = {
      {{"tag", Path("a.yep"), "1,9", "cold"}, 1, "There is no voice 9 in this file."},
      {{"tag", Path("a.yep"), "1,0", "cold"}, 1, "There is no voice 0 in this file."},
      {{"tag", Path("a.yep"), "1,4", "cold"}, 1, "Voice 4 has no parameter entry"},
      {{"tag", Path("a.yep"), "1,x", "cold"}, 2, "N must be a number"},
      {{"tag", Path("a.yep"), "1", "cold", "warm,soft"}, 1, "a tag cannot hold a comma"},
      {{"tag", Path("a.yep"), "1", std::string(41, 't')}, 1, "at most 40 characters"},
      {{"tag", Path("missing.yep"), "1", "cold"}, 1, "missing.yep"},
      {{"note", Path("a.yep"), "1", std::string(2001, 'n')}, 1, "at most 2000 characters"},
      {{"note", Path("a.yep"), "1,2", "two"}, 2, "one voice"},
      {{"tags", Path("a.yep"), "--export", Path("out.json")}, 2, "give one of"},
      {{"tags"}, 2, "give one of"},
      {{"tags", "--import", Path("a.yep")}, 1, "not a file of marks"},
      {{"find", Path(""), "--tag", "warm", "--same"}, 2, "cannot be given together"},
  };
  for (const Case& c : cases) {
    const Result r = Run(c.args);
    EXPECT_EQ(r.exit, c.exit) << c.args[0] << ' ' << c.args.back() << ": " << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
  }
  // One look after all the rows is enough, because whatever a row had stored would still be there.
  // Voice 2 shows "warm" as it shares voice 1's sound.
  EXPECT_EQ(Tags("a.yep"), "1\twarm\t\n2\twarm\t\n3\t\t\n4\t\t\n");
}

TEST_F(CliTags, FindListsTheVoicesWhoseSoundHasEveryTag) {
  ASSERT_EQ(Run({"tag", Path("a.yep"), "1", "warm", "live"}).exit, 0);
  ASSERT_EQ(Run({"tag", Path("a.yep"), "3", "Warm"}).exit, 0);
  ASSERT_EQ(Run({"note", Path("a.yep"), "1", "pedal"}).exit, 0);
  // Path("") is the test's folder itself, so the lines name the files relative to it.
  Result r = Run({"find", Path(""), "--tag", "WARM"});
  ASSERT_EQ(r.exit, 0) << r.err;
  const Result all = Run({"find", Path("")});
  // The lines find gives without --tag, less voice 4 of a.yep, which has no tag.
  ASSERT_NE(all.out.find("a.yep\t4\t"), std::string::npos) << all.out;
  std::string expected;
  // Takes the lines with their line feeds, so the ones kept join up to exactly the text expected.
  // The loop ends when no line feed is left.
  for (std::size_t from = 0, end; (end = all.out.find('\n', from)) != std::string::npos; from = end + 1) {
    const std::string line = all.out.substr(from, end + 1 - from);
    if (!line.starts_with("a.yep\t4\t")) expected += line;
  }
  EXPECT_EQ(r.out, expected);
  // Two --tag options must both hold: voice 3 has "Warm" but not "live", so it drops out, and the
  // voices with voice 1's sound remain.
  r = Run({"find", Path(""), "--tag", "warm", "--tag", "LIVE"});
  EXPECT_EQ(r.exit, 0);
  EXPECT_EQ(r.out.substr(0, 10), "a.yep\t1\t00");
  EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 3) << r.out;  // a.yep 1 and 2, b.yep 1
  r = Run({"find", Path(""), "Koto", "--tag", "warm", "--json"});
  EXPECT_EQ(r.exit, 0);
  EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << r.out;
  // A search text and a tag narrow the list together, leaving voice 3 alone.
  EXPECT_NE(r.out.find("\"name\":\"Koto\",\"freed\":"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find(",\"tags\":[\"warm\"],\"note\":\"\"}\n"), std::string::npos) << r.out;  // shown as first typed
  r = Run({"find", Path(""), "Sitar copy", "--tag", "warm", "--json"});
  EXPECT_NE(r.out.find(",\"tags\":[\"live\",\"warm\"],\"note\":\"pedal\"}\n"), std::string::npos) << r.out;
  EXPECT_EQ(Run({"find", Path(""), "--tag", "nothing"}).out, "");
}

TEST_F(CliTags, AnExportImportedElsewhereUnitesTagsAndKeepsTheNotesThere) {
  ASSERT_EQ(Run({"tag", Path("a.yep"), "1,3", "Warm", "和風"}).exit, 0);
  ASSERT_EQ(Run({"note", Path("a.yep"), "1", "exported note"}).exit, 0);
  ASSERT_EQ(Run({"note", Path("a.yep"), "3", "ünïcode \xF0\x9F\x8E\xB9"}).exit, 0);
  Result r = Run({"tags", "--export", Path("marks.json")});
  ASSERT_EQ(r.exit, 0) << r.err;
  const auto json = test::ReadBytes(dir / "marks.json");
  // Two of the four lines belong to the sounds; voices 1 and 2 share one of them.
  EXPECT_EQ(std::count(json.begin(), json.end(), '\n'), 4);  // a line for each of the two sounds
  // Another computer's store, with a tag and a note of its own on voice 1's sound.
  const std::string other = Path("other.sqlite");
  // Run would add this test's own store, so the commands for the other store are started directly
  // with its --db.
  ASSERT_EQ(test::RunProgram(QUORVAN_CLI, {"tag", Path("b.yep"), "1", "WARM", "bright", "--db", other}).exit, 0);
  ASSERT_EQ(test::RunProgram(QUORVAN_CLI, {"note", Path("b.yep"), "1", "its own", "--db", other}).exit, 0);
  r = test::RunProgram(QUORVAN_CLI, {"tags", "--import", Path("marks.json"), "--db", other});
  ASSERT_EQ(r.exit, 0) << r.err;
  r = test::RunProgram(QUORVAN_CLI, {"tags", Path("a.yep"), "--db", other});
  // Tags are united, while a note already in the store wins over the imported one: voice 1 keeps
  // "its own", and voice 3, which had none, takes the exported note. The spelling is also that of
  // the receiving store, "WARM", even on voice 3.
  EXPECT_EQ(r.out,
            "1\tbright,WARM,和風\tits own\n"
            "2\tbright,WARM,和風\tits own\n"
            "3\tWARM,和風\tünïcode \xF0\x9F\x8E\xB9\n"
            "4\t\t\n");
  // Imported twice: nothing more.
  ASSERT_EQ(test::RunProgram(QUORVAN_CLI, {"tags", "--import", Path("marks.json"), "--db", other}).exit, 0);
  // r still holds the listing made after the first import.
  EXPECT_EQ(test::RunProgram(QUORVAN_CLI, {"tags", Path("a.yep"), "--db", other}).out, r.out);
}

TEST_F(CliTags, ADamagedStoreIsMovedAsideAndTheCommandDone) {
  std::filesystem::create_directories(dir / "marks");
  // Plain text where a SQLite file belongs. The command reports the damage on stderr but still
  // succeeds, with the tag in a new store at the same path.
  test::WriteText(dir / "marks" / "sounds.sqlite", "not a store of tags\n");
  const Result r = Run({"tag", Path("a.yep"), "1", "warm"});
  EXPECT_EQ(r.exit, 0) << r.err;
  EXPECT_NE(r.err.find("was damaged"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("moved aside as sounds.sqlite.damaged-"), std::string::npos) << r.err;
  EXPECT_EQ(Tags("a.yep"), "1\twarm\t\n2\twarm\t\n3\t\t\n4\t\t\n");
}

#ifndef _WIN32
TEST_F(CliTags, WithoutDbTheStoreIsInTheUsersDataFolder) {
  const char* old = std::getenv("XDG_DATA_HOME");
  // The value is copied because the pointer from getenv may no longer be valid once setenv has
  // changed the variable.
  const std::string kept = old ? old : "";
  ::setenv("XDG_DATA_HOME", Path("data").c_str(), 1);
  const Result r = test::RunProgram(QUORVAN_CLI, {"tag", Path("a.yep"), "1", "warm"});
  // Put back at once, and removed if it was not set before, so that later tests in this process
  // see the environment they started with.
  old ? ::setenv("XDG_DATA_HOME", kept.c_str(), 1) : ::unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(r.exit, 0) << r.err;
  EXPECT_TRUE(std::filesystem::is_regular_file(dir / "data" / "Quorvan" / "sounds.sqlite"));
}
#endif

}  // namespace
}  // namespace quorvan
