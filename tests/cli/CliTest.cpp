/*
 * Runs the built quorvan-cli program on voice files made in a temporary folder and checks its exit
 * status, its two output streams and the bytes it leaves on disk. Inputs come from the test
 * builders, and expected results are often reached another way: through library functions such as
 * ConvertModel and CopyVoices, or through a chain of simpler commands. Exit 0 stands for done, 1
 * for a request refused or a file that could not be read, 2 for a command line that makes no
 * sense. Many tests read files that their own earlier steps wrote, so the order of the steps
 * matters.
 */
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>

#include "tests/support/AsNobody.h"
#endif

#include <algorithm>
#include <map>

#include "format/BlankTemplate.h"
#include "text/EscapedText.h"
#include "format/ParseFile.h"
#include "ops/ConvertModel.h"
#include "ops/DeleteVoice.h"
#include "ops/ManyVoices.h"
#include "ops/VoiceSizes.h"
#include "tests/support/FileBuilder.h"
#include "tests/support/RunProgram.h"
#include "tests/support/SoundFixture.h"
#include "tests/support/TempDir.h"
#include "tests/support/ThreeVoices.h"

namespace quorvan {
namespace {

using Result = test::ProgramResult;

// The scanned tree's b/bad.yep as find's messages name it: with the system's separator.
#ifdef _WIN32
const std::string kShownBad = "b\\bad.yep";
#else
const std::string kShownBad = "b/bad.yep";
#endif

std::string ReadText(const std::filesystem::path& p) {
  const auto bytes = test::ReadBytes(p);
  return std::string(bytes.begin(), bytes.end());
}

// Fixture with an empty folder for a test's files. Several tests compare the folder's full list of
// names to prove that nothing was written, so a file added here would break them.
class Cli : public ::testing::Test {
 protected:
  Result Run(const std::vector<std::string>& args) { return test::RunProgram(QUORVAN_CLI, args); }
  std::string Path(const std::string& name) const { return Utf8Text(dir / name); }
  // Writes the bytes under the name and gives back the full path to pass as an argument. An
  // existing file is replaced, which lets loops restore an input that the last command wrote over.
  std::string Fixture(const std::string& name, const std::vector<Byte>& bytes) {
    test::WriteBytes(dir / name, bytes);
    return Path(name);
  }

  test::TempDir dir;
};

TEST_F(Cli, NewWritesTheBlankFileOfEitherModel) {
  ASSERT_EQ(Run({"new", "-o", Path("s.yep")}).exit, 0);
  EXPECT_EQ(test::ReadBytes(dir / "s.yep"), BlankTemplate());
  const Result r = Run({"new", "--model", "PSR-A2000", "-o", Path("a.yep")});
  ASSERT_EQ(r.exit, 0) << r.err;
  // The expected PSR-A2000 file is the blank document put through the library's own conversion, so
  // the program has to agree with ConvertModel byte for byte.
  Document a2000 = test::BlankDocument();
  ASSERT_TRUE(ConvertModel(a2000).ok());
  EXPECT_EQ(test::ReadBytes(dir / "a.yep"), a2000.image.Bytes());
  // The value of an option may also follow an equals sign.
  EXPECT_EQ(Run({"new", "--model=PSR-S650", "-o", Path("s2.yep")}).exit, 0);
  EXPECT_EQ(test::ReadBytes(dir / "s2.yep"), BlankTemplate());
}

TEST_F(Cli, InfoListAndCheckDescribeTheFile) {
  const auto bytes = test::BuildFile(test::ThreeVoices());
  const std::string file = Fixture("My voices.yep", bytes);
  Result r = Run({"info", file});
  EXPECT_EQ(r.exit, 0) << r.err;
  EXPECT_EQ(r.out, "model: PSR-S650\nbytes: " + std::to_string(bytes.size()) +
                       "\nvoices: 3\nentries: 3\nwaves: 2\nheaders: 3\nwave-data-bytes: 16\n");

  r = Run({"list", file});
  EXPECT_EQ(r.exit, 0) << r.err;
  EXPECT_EQ(r.out,
            "My voices.yep\n\nMSB-LSB-PC   Voice name\n=======================\n"
            "063-000-001  Grand Piano\n063-001-128  Strings\n000-000-010  Pad\n");

  r = Run({"check", file});
  EXPECT_EQ(r.exit, 0);
  EXPECT_EQ(r.out, "ok\n");
}

TEST_F(Cli, CheckPrintsEveryProblem) {
  test::TestFile f = test::ThreeVoices();
  // One byte more makes the 16 bytes of wave data 17. Both faults must be listed, not just the
  // first, and they go to stdout because they are what check was asked for.
  f.waveData.push_back(0);   // odd wave data
  f.entries[1].waves = {7};  // no wave 7
  const Result r = Run({"check", Fixture("bad.yep", test::BuildFile(f))});
  EXPECT_EQ(r.exit, 1);
  EXPECT_EQ(r.out, "The wave data has an odd length.\nParameter entry 2 refers to a wave that does not exist.\n");
}

TEST_F(Cli, ConvertTogglesTheModelAndMayWriteOverItsInput) {
  const auto bytes = test::BuildFile(test::ThreeVoices());
  const std::string file = Fixture("v.yep", bytes);
  ASSERT_EQ(Run({"convert", file, "-o", Path("a.yep")}).exit, 0);
  Document expect = test::ParseDocument(bytes);
  ASSERT_TRUE(ConvertModel(expect).ok());
  EXPECT_EQ(test::ReadBytes(dir / "a.yep"), expect.image.Bytes());
  // The first 17 characters are the whole first line: 7 for "model: ", 9 for the name and the line
  // feed.
  EXPECT_EQ(Run({"info", Path("a.yep")}).out.substr(0, 17), "model: PSR-A2000\n");

  // Input and output are the same path here, so the input must have been taken in before the file
  // is replaced. A second conversion leads back to the first model.
  ASSERT_EQ(Run({"convert", Path("a.yep"), "-o", Path("a.yep")}).exit, 0);
  EXPECT_EQ(test::ReadBytes(dir / "a.yep"), bytes);  // the values are multiples of 16: exact
}

TEST_F(Cli, RenameAndMoveChangeTheListAndNoChangeStillWritesOut) {
  const auto bytes = test::BuildFile(test::ThreeVoices());
  const std::string file = Fixture("v.yep", bytes);
  // The spaces around the name are dropped before it is stored; the list below shows plain
  // "Violins".
  ASSERT_EQ(Run({"rename", file, "2", "  Violins ", "-o", Path("r.yep")}).exit, 0);
  ASSERT_EQ(Run({"move", Path("r.yep"), "3", "1", "-o", Path("m.yep")}).exit, 0);
  const std::string body = Run({"list", Path("m.yep")}).out;
  // The text after the ruler line is compared, because the list begins with the file's name.
  // "==\n" matches the ruler's last two signs and its line feed, 3 characters to step over. Voice
  // 3 moved to place 1 pushes the other two down by one.
  EXPECT_EQ(body.substr(body.find("==\n") + 3), "000-000-010  Pad\n063-000-001  Grand Piano\n063-001-128  Violins\n");

  // A blank name and a move onto the same place change nothing: OUT is the input, exit 0.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"rename", file, "1", "   ", "-o", Path("same.yep")},
        std::vector<std::string>{"move", file, "2", "2", "-o", Path("same.yep")}}) {
    // Removed before each run, so that the file compared below was written by this command and is
    // not left over from the one before.
    std::filesystem::remove(dir / "same.yep");
    EXPECT_EQ(Run(args).exit, 0) << args[0];
    EXPECT_EQ(test::ReadBytes(dir / "same.yep"), bytes) << args[0];
  }
}

// A name is typed in UTF-8 (the wide command line on Windows) and stored in Latin-1, a byte a
// letter; a letter beyond Latin-1 is refused by name, a name too long is cut with a word.
TEST_F(Cli, RenameStoresTheTypedLettersInLatin1) {
  const auto bytes = test::BuildFile(test::ThreeVoices());
  struct Case {
    const char* typed;
    const char* stored;  // nullptr: refused, the file unchanged
    const char* err;
  };
  // Some stored names are split into two literals because a hex escape takes in all the hex digits
  // that follow: "\xDFe" would be read as one number. The limit of 16 counts letters, not the
  // bytes typed: "Flöte weich, laut und klar" has 26 letters, and its first 16 are "Flöte weich,
  // lau".
  const Case cases[] = {
      {"Flöte weich", "Fl\xF6te weich", ""},
      {"Straße",
       "Stra\xDF"
       "e",
       ""},
      {"Ñandú",
       "\xD1"
       "and\xFA",
       ""},
      {"ÆTHER ÿ", "\xC6THER \xFF", ""},
      {"Flöte weich, laut und klar", "Fl\xF6te weich, lau",
       "The name has 26 characters and a voice name holds 16: it is \"Flöte weich, lau\".\n"},
      {"Euro €", nullptr, "'€' cannot be part of a voice name: a name holds Latin-1 characters.\n"},
      {"音色", nullptr, "'音' cannot be part of a voice name: a name holds Latin-1 characters.\n"},
      {"Pad 🎹", nullptr, "'🎹' cannot be part of a voice name: a name holds Latin-1 characters.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // Written anew for each case, since the command saves over its own input.
    const std::string file = Fixture("v.yep", bytes);
    const Result r = Run({"rename", file, "2", c.typed, "-o", file});
    // Compared in full, so a name that fits must give no message at all. A name that was cut gives
    // one although the command succeeds.
    EXPECT_EQ(r.err, c.err);
    const Document out = test::ParseDocument(test::ReadBytes(dir / "v.yep"));
    if (c.stored) {
      EXPECT_EQ(r.exit, 0);
      EXPECT_EQ(VoiceName(out.image, out.index, 2), c.stored);
    } else {
      EXPECT_EQ(r.exit, 1);
      EXPECT_EQ(test::ReadBytes(dir / "v.yep"), bytes);
    }
  }
}

#ifndef _WIN32
// In a locale of another encoding the bytes typed are letters of that encoding: a name and
// the text that find looks for are converted from it.
TEST_F(Cli, NamesAndSearchTextAreTypedInTheLocalesEncoding) {
  const auto bytes = test::BuildFile(test::ThreeVoices());
  struct Case {
    const char* locale;
    const char* typed;
    const char* stored;  // nullptr: refused
    const char* err;
  };
  // The byte F6 is "ö" in ISO-8859-1 and "Ж" in KOI8-R, so the same byte is stored in one locale
  // and refused in the other. The refusal spells the letter in UTF-8 whatever the locale.
  const Case cases[] = {
      {"de_DE.ISO-8859-1", "Fl\xF6te", "Fl\xF6te", ""},
      {"de_DE.ISO-8859-1", "\xC3\xB6", "\xC3\xB6", ""},  // two letters there, not one in UTF-8
      {"ru_RU.KOI8-R", "\xF6", nullptr, "'Ж' cannot be part of a voice name: a name holds Latin-1 characters.\n"},
      {"C.UTF-8", "Fl\xC3\xB6te", "Fl\xF6te", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.locale) + " " + EscapedPath(c.typed));
    // The searched file has a folder of its own, so find lists voices of this file alone.
    std::filesystem::create_directories(dir / "lib");
    const std::string file = Fixture("lib/v.yep", bytes);
    ::setenv("LC_ALL", c.locale, 1);
    const Result renamed = Run({"rename", file, "2", c.typed, "-o", file});
    // Run after the rename and with the same typed bytes: the search text must be converted as the
    // name was, or it would not match. If the name was refused, no voice bears it and find prints
    // nothing.
    const Result found = Run({"find", Path("lib"), c.typed});
    ::unsetenv("LC_ALL");
    EXPECT_EQ(renamed.err, c.err);
    if (c.stored) {
      EXPECT_EQ(renamed.exit, 0);
      const Document out = test::ParseDocument(test::ReadBytes(dir / "lib/v.yep"));
      EXPECT_EQ(VoiceName(out.image, out.index, 2), c.stored);
      // The name is printed in its stored Latin-1 bytes. In C.UTF-8 "ö" is typed as C3 B6 but
      // comes back as the one byte F6.
      const std::string line = std::string("v.yep\t2\t063-001-128\t") + c.stored + "\t";  // then what it frees
      EXPECT_TRUE(found.out.starts_with(line) && std::count(found.out.begin(), found.out.end(), '\n') == 1)
          << found.out;
    } else {
      EXPECT_EQ(renamed.exit, 1);
      EXPECT_EQ(found.out, "");
    }
  }
}
#endif

#ifndef _WIN32
// A folder whose permissions refuse a new file is named, for a new file and for one replaced;
// nothing is written.
TEST_F(Cli, AFolderWithoutWritePermissionIsNamed) {
  // The command runs as another user, who has to be able to pass through the temporary folder and
  // read the input.
  std::filesystem::permissions(dir.path(), std::filesystem::perms::all);
  const std::string in = Fixture("in.yep", test::BuildFile(test::ThreeVoices()));
  std::filesystem::create_directory(dir / "locked");
  const std::string locked = Utf8Text(dir / "locked");
  Fixture("locked/old.yep", test::BuildFile(test::ThreeVoices()));
  // The old file may be written by anyone, so the refusal can come from its folder alone. Saving
  // needs a new file in the folder even when it replaces one.
  std::filesystem::permissions(dir / "locked" / "old.yep", std::filesystem::perms(0666));
  std::filesystem::permissions(dir / "locked", std::filesystem::perms(0555));
  for (const std::string& out : {locked + "/new.yep", locked + "/old.yep"}) {
    SCOPED_TRACE(out);
    // Run without root's rights, because root is not held back by folder permissions. Exit status
    // and message travel back as one string, as in "1 " followed by the text.
    const std::string err = test::AsNobody([&] {
      const Result r = Run({"rename", in, "1", "Ours", "-o", out});
      return std::to_string(r.exit) + " " + r.err;
    });
    EXPECT_EQ(err, "1 " + out + ": No permission to write in " + locked + ".\n");
  }
  EXPECT_EQ(test::ReadBytes(dir / "locked" / "old.yep"), test::ReadBytes(in));
  // Write permission is given back, since without it an ordinary user could not remove what is in
  // the folder afterwards.
  std::filesystem::permissions(dir / "locked", std::filesystem::perms(0755));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir / "locked"), {}), 1) << "nothing left beside old.yep";
}

// A group member saving a file of another user: saved, the group kept, the new owner named.
TEST_F(Cli, ASaveThatCannotKeepTheOwnerSaysWhomTheFileBelongsToNow) {
  // Without root the chown below would fail, so the test is skipped and not counted as a failure.
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give the file another owner";
  std::filesystem::permissions(dir.path(), std::filesystem::perms::all);
  const std::string file = Fixture("shared.yep", test::BuildFile(test::ThreeVoices()));
  // Another user's file with group 100 and mode 0660: the command's user, given group 100 below,
  // may write it as a group member but has no right to hand a new file to user 1000.
  ASSERT_EQ(::chown(file.c_str(), 1000, 100), 0);
  ASSERT_EQ(::chmod(file.c_str(), 0660), 0);
  const std::string err = test::AsNobody(
      [&] {
        const Result r = Run({"rename", file, "1", "Ours", "-o", file});
        return std::to_string(r.exit) + " " + r.err;
      },
      {100});
  // The status is 0 because the save went through; the lost owner is told on stderr only.
  EXPECT_EQ(err, "0 " + file +
                     ": The file was saved, but it belongs to nobody now: only its owner or an administrator can "
                     "keep a file's owner.\n");
  struct stat after;
  ASSERT_EQ(::stat(file.c_str(), &after), 0);
  EXPECT_EQ(after.st_gid, 100u);
  // The mask leaves out the file type bits and keeps the permissions with the setuid, setgid and
  // sticky bits.
  EXPECT_EQ(after.st_mode & 07777, 0660u);
  EXPECT_NE(Run({"list", file}).out.find("  Ours\n"), std::string::npos);
}
#endif

// Every command that writes refuses a file that fails the structure check, with check's first
// problem, and writes nothing.
TEST_F(Cli, WritingCommandsRefuseAFileThatFailsTheCheck) {
  test::TestFile f = test::ThreeVoices();
  f.entries[1].waves = {7};  // no wave 7
  const std::string file = Fixture("bad.yep", test::BuildFile(f));
  const Result check = Run({"check", file});
  ASSERT_EQ(check.exit, 1);
  // delete serves as the pattern: its message must contain the first line that check printed, and
  // the commands below must give exactly the message delete gave.
  const Result deleted = Run({"delete", file, "3", "-o", Path("out.yep")});
  ASSERT_EQ(deleted.exit, 1);
  ASSERT_NE(deleted.err.find(check.out.substr(0, check.out.find('\n'))), std::string::npos) << deleted.err;
  // Three edits that do not touch the broken entry 2, so it is the check of the whole file that
  // stops them and not the edit itself.
  const std::vector<std::string> commands[] = {
      {"rename", file, "1", "Other", "-o", Path("out.yep")},
      {"move", file, "1", "3", "-o", Path("out.yep")},
      {"set", file, "1", "MainVolume=100", "-o", Path("out.yep")},
  };
  for (const auto& args : commands) {
    const Result r = Run(args);
    EXPECT_EQ(r.exit, 1) << args[0];
    EXPECT_EQ(r.err, deleted.err) << args[0];
    EXPECT_FALSE(std::filesystem::exists(dir / "out.yep")) << args[0];
  }
}

// OUT named as a folder ("reg.yep/") where a file of that name is: no folder, and nothing written.
TEST_F(Cli, AnOutThatEndsAsAFolderButNamesAFileIsNotAFolder) {
  const std::string file = Fixture("reg.yep", test::BuildFile(test::ThreeVoices()));
  const Result r = Run({"new", "-o", file + "/"});
  EXPECT_EQ(r.exit, 1);
  EXPECT_EQ(r.err, EscapedPath(file + "/") + ": The file could not be saved: Not a folder.\nNo file was written.\n");
  EXPECT_EQ(test::ReadBytes(dir / "reg.yep"), test::BuildFile(test::ThreeVoices()));
  // reg.yep alone in the folder means that neither a new folder nor a temporary file was left.
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"reg.yep"});
}

TEST_F(Cli, CodesSetsTheVoiceAndItsEntry) {
  const std::string file = Fixture("v.yep", test::BuildFile(test::ThreeVoices()));
  Result r = Run({"codes", file, "2", "1", "2", "3", "-o", Path("c.yep")});
  ASSERT_EQ(r.exit, 0) << r.err;
  const std::string body = Run({"list", Path("c.yep")}).out;
  // Only voice 2's line changes; the order of the voices stays, as the list is not sorted by
  // codes.
  EXPECT_EQ(body.substr(body.find("==\n") + 3), "063-000-001  Grand Piano\n001-002-003  Strings\n000-000-010  Pad\n");
  const Document out = test::ParseDocument(test::ReadBytes(dir / "c.yep"));
  // The entry must carry the new codes along with the voice, or the two would no longer belong
  // together. PC counts from 1 on the command line and from 0 in the file, so the 3 given is
  // stored as 2.
  EXPECT_EQ(out.image.At(out.index.EntryPos(2) + 35), 2);
  EXPECT_EQ(Run({"check", Path("c.yep")}).out, "ok\n");

  struct Case {
    std::vector<std::string> args;
    int exit;
    const char* err;  // first line of stderr
  };
  // 63, 0, 1 are the codes of voice 1, so voice 2 cannot take them. The ranges differ for PC,
  // which runs from 1 to 128, so 0 is too low for it while 0 is fine for MSB and LSB. A number out
  // of range exits 1, a word that is no number exits 2.
  const Case cases[] = {
      {{"codes", file, "2", "63", "0", "1"}, 1, "Already Used."},
      {{"codes", file, "2", "128", "0", "1"}, 1, "MSB must be in range 0 to 127"},
      {{"codes", file, "2", "0", "0", "0"}, 1, "PC must be in range 1 to 128"},
      {{"codes", file, "4", "0", "0", "1"}, 1, "There is no voice 4 in this file."},
      {{"codes", file, "2", "x", "0", "1"}, 2, "quorvan-cli codes: MSB must be a number: \"x\""},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"-o", Path("no.yep")});
    r = Run(args);
    EXPECT_EQ(r.exit, c.exit) << c.err;
    EXPECT_EQ(r.err.substr(0, r.err.find('\n')), c.err);
    EXPECT_FALSE(std::filesystem::exists(dir / "no.yep")) << c.err;
  }
}

TEST_F(Cli, ShowAndSetWorkAsTheVoiceSetEditor) {
  test::TestFile f = test::ThreeVoices();
  // Values chosen for their edges: 200 is above the limit of MainVolume and is shown as 127, and
  // 0x7F at data+36 is shown as a VibratoSpeed of 63, since such bytes are stored with 64 added
  // (127 - 64 = 63).
  f.voices[1].bytes = {{57, 200}, {76, 5}, {88, 0x15}, {89, 0x08}, {36, 0x7F}};
  const auto bytes = test::BuildFile(f);
  const std::string file = Fixture("v.yep", bytes);
  Result r = Run({"show", file, "2"});
  ASSERT_EQ(r.exit, 0) << r.err;
  EXPECT_EQ(r.out.substr(0, r.out.find("JoyUp")),
            "MainVolume: 127\nReverbDepth: 0\nChorusDepth: 0\nDspDepth: 64\nDspType: TEMPO ECHO \nDspSwitch: on\n");
  EXPECT_NE(r.out.find("\nVibratoDepth: 0\nVibratoSpeed: 63\nVibratoDelay: 0\nMonoPoly: mono\n"), std::string::npos);
  EXPECT_EQ(Run({"show", file, "4"}).exit, 1);

  r = Run({"set", file, "2", "ReverbDepth=9", "VibratoDelay=-1", "DspType=THRU", "-o", Path("s.yep")});
  ASSERT_EQ(r.exit, 0) << r.err;
  const auto written = test::ReadBytes(dir / "s.yep");
  ASSERT_EQ(written.size(), bytes.size());
  // Positions in a file count from 1, so the byte at index i of the vector has position i + 1.
  const Pos at = test::ParseDocument(bytes).index.VoiceData(2);  // position of data+0
  // The bytes expected to change, by their distance from data+0. VibratoDelay=-1 is stored as 64 -
  // 1 = 0x3F. DspType=THRU writes its two bytes at 88 and 89 and also turns data+76 from 5 into 1,
  // clearing the bit of value 4.
  const std::map<std::size_t, Byte> changed = {{74, 9}, {38, 0x3F}, {88, 0x40}, {89, 0x00}, {76, 1}};
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const Pos p = i + 1;
    const auto c = p >= at ? changed.find(p - at) : changed.end();
    // The whole file is compared, so a byte changed outside the map shows up with its position.
    EXPECT_EQ(written[i], c != changed.end() ? c->second : bytes[i]) << p;  // MainVolume 200 stays
  }

  const std::pair<std::vector<std::string>, int> refused[] = {
      {{"set", file, "2", "MainVolume=128"}, 1},
      {{"set", file, "2", "DspType=NOPE"}, 2},  // a bad value, as MonoPoly=maybe
      {{"set", file, "2", "MonoPoly=maybe"}, 2},
      {{"set", file, "2", "DspType=239"}, 1},  // a value outside the range
      {{"set", file, "9", "MainVolume=1"}, 1},
      {{"set", file, "2", "MainVolume=loud"}, 2},
      {{"set", file, "2", "Colour=red"}, 2},
      {{"set", file, "2"}, 2},
  };
  for (auto [args, exit] : refused) {
    // Done before args[3] is used as a label: the last row has three arguments, and "-o" becomes
    // its fourth. The row is a copy, so the table itself stays as it is.
    args.insert(args.end(), {"-o", Path("no.yep")});
    r = Run(args);
    EXPECT_EQ(r.exit, exit) << args[3];
    EXPECT_FALSE(r.err.empty()) << args[3];
    EXPECT_FALSE(std::filesystem::exists(dir / "no.yep")) << args[3];
  }
}

// Several voices deleted at once give the file of deleting them one at a time, the highest
// number first, whatever order they are named in.
TEST_F(Cli, DeleteOfSeveralVoicesIsTheOneAtATimeFile) {
  const std::string file = Fixture("v.yep", test::BuildFile(test::ThreeVoices()));
  // Voice 3 goes first, because deleting voice 1 first would turn voice 3 into voice 2. The
  // command with both numbers must arrive at the same bytes although it names 1 before 3.
  ASSERT_EQ(Run({"delete", file, "3", "-o", Path("a.yep")}).exit, 0);
  ASSERT_EQ(Run({"delete", Path("a.yep"), "1", "-o", Path("a.yep")}).exit, 0);
  const Result r = Run({"delete", file, "1,3", "-o", Path("b.yep")});
  ASSERT_EQ(r.exit, 0) << r.err;
  EXPECT_EQ(test::ReadBytes(dir / "b.yep"), test::ReadBytes(dir / "a.yep"));
  EXPECT_EQ(Run({"list", Path("b.yep")}).out,
            "b.yep\n\nMSB-LSB-PC   Voice name\n=======================\n"
            "063-001-128  Strings\n");
}

TEST_F(Cli, UsageErrorsExitTwoAndWriteNothing) {
  const std::string file = Fixture("v.yep", test::BuildFile(test::ThreeVoices()));
  // "-1" and "two" stand where a voice number belongs, and an empty item in a list, as in "1," or
  // "1,,2", is a fault and is not skipped. "psr-a2000" shows that model names are matched with
  // their case.
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"frobnicate"},
      {"convert", file},        // no -o
      {"convert", file, "-o"},  // -o without a name
      {"convert", file, "extra", "-o", Path("out.yep")},
      {"info", file, "-o", Path("out.yep")},  // info writes nothing
      {"delete", file, "two", "-o", Path("out.yep")},
      {"delete", file, "-1", "-o", Path("out.yep")},
      {"delete", file, "2,1,2", "-o", Path("out.yep")},  // a voice named twice
      {"delete", file, "1,", "-o", Path("out.yep")},
      {"copy", file, "1,,2", file, "-o", Path("out.yep")},
      {"copy", file, "1,", file, "-o", Path("out.yep")},
      {"move", file, "1", "x", "-o", Path("out.yep")},
      {"new", "--model", "psr-a2000", "-o", Path("out.yep")},
      {"new", "--colour", "red", "-o", Path("out.yep")},
      {"new", "--model", "PSR-A2000", "--model=PSR-S650", "-o", Path("out.yep")},  // which one?
      {"list"},
  };
  for (const auto& args : cases) {
    const Result r = Run(args);
    std::string line;
    for (const auto& a : args) line += a + " ";
    EXPECT_EQ(r.exit, 2) << line;
    EXPECT_FALSE(r.err.empty()) << line;
    // The input alone is left: no out.yep and no temporary file, even where the command line did
    // name an output.
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"v.yep"}) << line;
  }
  // An option that needs a value says so when -o or another option follows it.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"new", "--model", "-o", Path("out.yep")},
        std::vector<std::string>{"new", "--model", "--model=PSR-S650", "-o", Path("out.yep")}}) {
    // "-o" must not be taken as the model's name. If it were, the message would speak of a wrong
    // model and the output path would look like a stray argument.
    const Result r = Run(args);
    EXPECT_EQ(r.exit, 2);
    EXPECT_TRUE(r.err.starts_with("quorvan-cli new: --model needs a value\n")) << r.err;
  }
}

// A number too large to count is no voice of any file, named as typed; two numbers that are
// too large are not one number named twice; a repeat names the number alone.
TEST_F(Cli, MessagesNameTheVoiceNumbersAsTyped) {
  const std::string file = Fixture("v.yep", test::BuildFile(test::ThreeVoices()));
  // 23 digits, more than a 64-bit number can hold.
  const std::string huge = "99999999999999999999999";
  struct Case {
    std::vector<std::string> args;
    int exit;
    std::string err;  // the first line of stderr
  };
  // 18446744073709551616 is 2 to the power of 64, one more than the largest 64-bit number, and
  // would become 0 if it wrapped round. In the list of four, "03" is the same voice as "3", and
  // the message says 3 without the zero. Of two numbers that are both too large, the first is
  // named as missing.
  const Case cases[] = {
      {{"show", file, huge}, 1, "There is no voice " + huge + " in this file."},
      {{"rename", file, huge, "X", "-o", Path("out.yep")}, 1, "There is no voice " + huge + " in this file."},
      {{"move", file, "1", huge, "-o", Path("out.yep")}, 1, "There is no voice " + huge + " in this file."},
      {{"delete", file, "1," + huge + ",88888888888888888888", "-o", Path("out.yep")},
       1,
       "There is no voice " + huge + " in this file."},
      {{"delete", file, "3,1,2,03", "-o", Path("out.yep")}, 2, "quorvan-cli delete: voice 3 is named twice"},
      {{"show", file, "18446744073709551616"}, 1, "There is no voice 18446744073709551616 in this file."},
  };
  for (const Case& c : cases) {
    const Result r = Run(c.args);
    EXPECT_EQ(r.exit, c.exit) << c.err;
    EXPECT_EQ(r.err.substr(0, r.err.find('\n')), c.err);
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"v.yep"}) << c.err;
  }
}

TEST_F(Cli, RefusalsExitOneWithTheReasonAndWriteNothing) {
  test::TestFile damaged = test::ThreeVoices();
  damaged.entries[0].waves = {9};
  const std::string good = Fixture("good.yep", test::BuildFile(test::ThreeVoices()));
  const std::string bad = Fixture("damaged.yep", test::BuildFile(damaged));
  const std::string notYep = Fixture("not.yep", {'R', 'I', 'F', 'F', 0, 0, 0, 0});
  // The output exists beforehand, so the test can tell a refused command from one that emptied or
  // removed the old file before it failed.
  test::WriteText(dir / "out.yep", "old");
  struct Case {
    std::vector<std::string> args;
    const char* reason;  // part of stderr
  };
  // An empty reason is found in any text, so those rows ask no more than that there is a message
  // and exit 1. The two lists with a 4 among good numbers must be refused as a whole and name the
  // voice at fault.
  const Case cases[] = {
      {{"convert", bad, "-o", Path("out.yep")}, "structure is damaged"},
      {{"convert", notYep, "-o", Path("out.yep")}, "Bad file"},
      {{"convert", Path("missing.yep"), "-o", Path("out.yep")}, "cannot be read"},
      {{"info", bad}, "structure is damaged"},
      {{"list", notYep}, "Bad file"},
      {{"check", notYep}, "Bad file"},
      {{"delete", good, "4", "-o", Path("out.yep")}, ""},  // no voice 4
      {{"delete", good, "1,4,2", "-o", Path("out.yep")}, "Voice 4: "},
      {{"copy", good, "1,4", good, "-o", Path("out.yep")}, "Voice 4: "},
      {{"move", good, "1", "0", "-o", Path("out.yep")}, ""},
      {{"convert", good, "-o", Path("no folder/out.yep")}, "The file could not be saved: Its folder does not exist."},
  };
  for (const auto& c : cases) {
    const Result r = Run(c.args);
    EXPECT_EQ(r.exit, 1) << c.args[0] << " " << c.args[1];
    EXPECT_FALSE(r.err.empty()) << c.args[0];
    EXPECT_NE(r.err.find(c.reason), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "") << c.args[0];
    EXPECT_EQ(ReadText(dir / "out.yep"), "old") << c.args[0] << " " << c.args[1];
  }
  // The four are good.yep, damaged.yep, not.yep and out.yep.
  EXPECT_EQ(dir.Names().size(), 4u);  // no temporary file is left behind
}

TEST_F(Cli, EveryWriteAppliesTheSizeLimit) {
  // A PSR-A2000 file of 16 MiB: fine as it is, too big once converted to PSR-S650.
  test::TestFile f;
  f.model = "PSR-A2000";
  // 16777216 bytes are exactly 16 MiB of wave data. The limit has to be checked against the result
  // of the conversion, because the input passes.
  test::AddBlock(f, 16777216, 3);
  const std::string file = Fixture("big.yep", test::BuildFile(f));
  const Result r = Run({"convert", file, "-o", Path("out.yep")});
  EXPECT_EQ(r.exit, 1);
  EXPECT_EQ(r.err, "File is too big.\n");
  EXPECT_FALSE(std::filesystem::exists(dir / "out.yep"));
}

// A folder tree: two good files (one in a subfolder), a broken one, and where the system has
// them a FIFO and a link loop.
TEST_F(Cli, FindListsTheVoicesUnderAFolderSortedByFileAndSkipsWhatItCannotRead) {
  test::TestFile sitar;
  sitar.model = "PSR-A2000";
  // The program code is stored counting from 0 and shown counting from 1: 104 here is 004-000-105
  // in the lines expected below.
  sitar.voices = {{"Sitar", 4, 0, 104}, {"Piano Sitar", 4, 0, 105}};
  sitar.waves = {{{{{test::AddBlock(sitar, 8, 3)}, 8}}}};
  sitar.entries = {{4, 0, 104, {0}}, {4, 0, 105, {0}}};
  const auto tree = dir / "tree";
  std::filesystem::create_directories(tree / "b" / "deep");
  test::WriteBytes(tree / "z.yep", test::BuildFile(test::ThreeVoices()));
  // The ending is recognised in any case: "S.Yep" is listed, while z.txt, which holds a good voice
  // file, is passed over in silence.
  test::WriteBytes(tree / "b" / "deep" / "S.Yep", test::BuildFile(sitar));
  test::WriteText(tree / "b" / "bad.yep", "not a voice file");
  test::WriteBytes(tree / "b" / "z.txt", test::BuildFile(test::ThreeVoices()));
#ifndef _WIN32
  // Opening a FIFO to read waits until something writes to it, so a search that tried to open this
  // one would hang.
  ASSERT_EQ(::mkfifo((tree / "fifo.yep").c_str(), 0644), 0);
  // The link leads from tree/b/deep back to tree itself. A search that followed it would list the
  // same files again and again.
  std::filesystem::create_directory_symlink("../..", tree / "b" / "deep" / "up");
#endif

  // Gives the last field of a line, the bytes that deleting the voice would free, as the change of
  // length after a real deletion. A refused deletion yields "?", which cannot match a printed
  // number.
  auto freed = [](const test::TestFile& f, std::size_t n) {
    Document doc = test::BuildDocument(f);
    const std::size_t before = doc.image.Length();
    return DeleteVoice(doc, n).ok() ? std::to_string(before - doc.image.Length()) : "?";
  };
  const std::string z1 = "z.yep\t1\t063-000-001\tGrand Piano\t" + freed(test::ThreeVoices(), 1) + "\n";
  const std::string z2 = "z.yep\t2\t063-001-128\tStrings\t" + freed(test::ThreeVoices(), 2) + "\n";
  const std::string z3 = "z.yep\t3\t000-000-010\tPad\t" + freed(test::ThreeVoices(), 3) + "\n";
  const std::string s1 = "b/deep/S.Yep\t1\t004-000-105\tSitar\t" + freed(sitar, 1) + "\n";
  const std::string s2 = "b/deep/S.Yep\t2\t004-000-106\tPiano Sitar\t" + freed(sitar, 2) + "\n";
  const std::string bad = kShownBad + ": Bad file: The file does not begin with EVHD.\n";
  // The text is matched without case within names and paths, so "PIANO" finds "Piano Sitar" and
  // "DEEP/s" finds both voices of b/deep/S.Yep. Codes are matched from their start: "000" finds
  // 000-000-010 but not 063-000-001, and "063-001-1" finds 063-001-128.
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"find", Path("tree")}, s1 + s2 + z1 + z2 + z3}, {{"find", Path("tree") + "/", "PIANO"}, s2 + z1},
      {{"find", Path("tree"), "DEEP/s"}, s1 + s2},      {{"find", Path("tree"), "000"}, z3},
      {{"find", Path("tree"), "063-001-1"}, z2},        {{"find", Path("tree"), "flute"}, ""},
  };
  for (const auto& [args, out] : cases) {
    SCOPED_TRACE(args.back());
    const Result r = Run(args);
    EXPECT_EQ(r.exit, 1);  // the rest listed, bad.yep named
    EXPECT_EQ(r.out, out);
    EXPECT_EQ(r.err, bad);
  }
  Result r = Run({"find", Path("none")});
  EXPECT_EQ(r.exit, 1);
  EXPECT_TRUE(r.err.starts_with(Path("none") + ": cannot be read: ")) << r.err;
  EXPECT_EQ(Run({"find"}).exit, 2);
  EXPECT_EQ(Run({"find", Path("tree"), "a", "b"}).exit, 2);
}

// The search folds case over all of Unicode, in the voice names (Latin-1) and in the paths
// (UTF-8), as the library window's does.
TEST_F(Cli, FindMatchesNamesAndPathsWithoutCaseBeyondAscii) {
  const auto tree = dir / "unicode";
  std::filesystem::create_directories(tree);
  test::TestFile named = test::ThreeVoices();
  // Split in two because the C of "CODE" is a hex digit and would be drawn into the escape before
  // it.
  named.voices[1].name =
      "\xDCN\xCF"
      "CODE";  // "ÜNÏCODE" in Latin-1
  test::WriteBytes(tree / std::filesystem::path(u8"\u00DCn\u00EFcode name.yep"), test::BuildFile(test::ThreeVoices()));
  test::WriteBytes(tree / "other.yep", test::BuildFile(named));
  // The first two fields of each line: the file and the voice number.
  const auto found = [&](const std::string& text) {
    const Result r = Run({"find", Path("unicode"), text});
    EXPECT_EQ(r.exit, 0);
    std::string fields;
    for (std::size_t at = 0; at < r.out.size();) {
      const std::size_t lf = r.out.find('\n', at);
      // The second tab of the line: the inner find gives the first, and the search goes on just
      // after it. What lies before it is the file and the number, such as "other.yep" and 2.
      const std::size_t tab = r.out.find('\t', r.out.find('\t', at) + 1);
      fields += r.out.substr(at, tab - at) + ';';
      at = lf + 1;
    }
    return fields;
  };
  const std::string file =
      "\xC3\x9Cn\xC3\xAF"
      "code name.yep";
  // A match in the path lists all three voices of that file, a match in a name that one voice.
  // "other.yep" comes first because "o" is 6F and the first byte of "Ü" is C3.
  EXPECT_EQ(found("\xC3\xBCn\xC3\xAF"
                  "code"),
            "other.yep\t2;" + file + "\t1;" + file + "\t2;" + file + "\t3;");  // byte order
  EXPECT_EQ(found("\xC3\x9CN\xC3\x8F"
                  "CODE NAME"),
            file + "\t1;" + file + "\t2;" + file + "\t3;");
  // Folding evens out case, not accents, so "u" does not match "ü". The searched folder is itself
  // called "unicode", so this also shows that its own name is not part of the text searched.
  EXPECT_EQ(found("unicode"), "");
}

// Each figure is the length change of the command it speaks of; a copy that would be
// refused shows "-", and a damaged file refuses the whole command.
TEST_F(Cli, SizesGiveWhatDeleteFreesAndCopyAdds) {
  test::TestFile f = test::ThreeVoices();
  f.voices.push_back({"Lone", 1, 2, 3});  // no entry has its codes: its copy is refused
  const std::string file = Fixture("voices.yep", test::BuildFile(f));
  // A target holding blocks of the file's lengths (their bytes are compared), and one
  // without any block.
  const std::string target = Fixture("target.yep", test::BuildFile(test::ThreeVoices()));
  const std::string blank = Fixture("blank.yep", test::BuildFile({}));
  const auto length = [&](const std::string& p) { return std::filesystem::file_size(p); };
  std::string expectedAlone, expectedWithTarget, expectedWithBlank;
  for (std::size_t n = 1; n <= 4; ++n) {
    const std::string number = std::to_string(n);
    ASSERT_EQ(Run({"delete", file, number, "-o", Path("deleted.yep")}).exit, 0);
    const std::string freed = number + ' ' + std::to_string(length(file) - length(Path("deleted.yep")));
    // Copies the voice into the target and takes the growth of the target's length. A refused copy
    // gives "-", the sign that sizes prints in that place.
    const auto added = [&](const std::string& into) {
      const bool copied = Run({"copy", file, number, into, "-o", Path("copied.yep")}).exit == 0;
      return copied ? std::to_string(length(Path("copied.yep")) - length(into)) : "-";
    };
    expectedAlone += freed + '\n';
    expectedWithTarget += freed + ' ' + added(target) + '\n';
    expectedWithBlank += freed + ' ' + added(blank) + '\n';
  }
  // Two checks on the expected text itself: a refused copy must occur in it, and the two targets
  // must give different figures. Otherwise the comparisons below could pass without showing that
  // blocks the target already holds are not added again.
  EXPECT_NE(expectedWithTarget.find(" -\n"), std::string::npos);
  EXPECT_NE(expectedWithTarget, expectedWithBlank);
  Result r = Run({"sizes", file});
  EXPECT_EQ(r.exit, 0) << r.err;
  EXPECT_EQ(r.out, expectedAlone);
  r = Run({"sizes", file, target});
  EXPECT_EQ(r.exit, 0) << r.err;
  EXPECT_EQ(r.out, expectedWithTarget);
  r = Run({"sizes", file, blank});
  EXPECT_EQ(r.exit, 0) << r.err;
  EXPECT_EQ(r.out, expectedWithBlank);

  // The damaged file is made by overwriting one byte in the wave section of a good one, and no
  // figure at all may be printed for it.
  Document damaged = test::BuildDocument(f);
  damaged.image.Set(damaged.index.WaveSectionPos() + 4, 0xFF);
  r = Run({"sizes", Fixture("damaged.yep", {damaged.image.Bytes().begin(), damaged.image.Bytes().end()})});
  EXPECT_EQ(r.exit, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find("damaged"), std::string::npos) << r.err;
  EXPECT_EQ(Run({"sizes"}).exit, 2);
}

// File names outside every 8-bit code page, in arguments, in opened and replaced files and in
// messages: each command does with them exactly what it does with plain names.
TEST_F(Cli, EveryCommandTakesUnicodeFileNames) {
  const auto bytes = test::BuildFile(test::ThreeVoices());
  struct Names {
    std::string in, other, out;
  };
  // Both files of a set hold the same bytes, so any difference between the two runs can come from
  // the names alone.
  const Names plain = {Fixture("in.yep", bytes), Fixture("other.yep", bytes), Path("out.yep")};
  const Names unicode = {Fixture("Zkouška ň.yep", bytes), Fixture("音色.yep", bytes), Path("Výstup 音色.yep")};
  // IN, OTHER and OUT are replaced by the paths of one set of names. The order matters: "new"
  // creates OUT, the commands after it replace it, and the last one reads the OUT that "set"
  // wrote.
  const std::vector<std::vector<std::string>> commands = {
      {"new", "-o", "OUT"},
      {"info", "IN"},
      {"list", "IN"},
      {"check", "IN"},
      {"show", "IN", "2"},
      {"convert", "IN", "-o", "OUT"},  // OUT exists from here on: it is replaced
      {"delete", "IN", "1", "-o", "OUT"},
      {"copy", "IN", "1", "OTHER", "-o", "OUT"},
      {"rename", "IN", "1", "Organ", "-o", "OUT"},
      {"move", "IN", "3", "1", "-o", "OUT"},
      {"codes", "IN", "2", "1", "2", "3", "-o", "OUT"},
      {"set", "IN", "2", "ReverbDepth=9", "-o", "OUT"},
      {"convert", "OUT", "-o", "OUT"},
  };
  for (const auto& command : commands) {
    auto run = [&](const Names& names) {
      std::vector<std::string> args;
      for (const std::string& a : command)
        args.push_back(a == "IN" ? names.in : a == "OTHER" ? names.other : a == "OUT" ? names.out : a);
      return Run(args);
    };
    // The plain names are the measure. The run is asserted to succeed, because two commands
    // failing alike would otherwise pass as equal.
    const Result expected = run(plain);
    const Result r = run(unicode);
    ASSERT_EQ(expected.exit, 0) << command[0] << ": " << expected.err;
    EXPECT_EQ(r.exit, 0) << command[0] << ": " << r.err;
    EXPECT_EQ(r.err, "") << command[0];
    if (command[0] == "list") {  // the first line is the file's name
      EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "Zkouška ň.yep");
      EXPECT_EQ(r.out.substr(r.out.find('\n')), expected.out.substr(expected.out.find('\n')));
    } else {
      EXPECT_EQ(r.out, expected.out) << command[0];
    }
    if (command.back() == "OUT") {
      EXPECT_EQ(test::ReadBytes(dir / "Výstup 音色.yep"), test::ReadBytes(dir / "out.yep")) << command[0];
    }
  }
  EXPECT_EQ(test::ReadBytes(dir / "Zkouška ň.yep"), bytes);
  auto names = dir.Names();
  // Sorted by bytes, so that the comparison does not depend on the order in which the folder gives
  // its names. "音" begins with a byte above the ASCII letters and comes last.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Výstup 音色.yep", "Zkouška ň.yep", "in.yep", "other.yep", "out.yep",
                                             "音色.yep"}));

  // Messages spell the name as it was given.
  const std::string missing = Path("音色 chybí.yep");
  const std::string unread = Run({"info", missing}).err;
  EXPECT_TRUE(unread.starts_with(missing + ": The file cannot be read.\n")) << unread;
  const std::string nowhere = Path("složka/音色.yep");
  EXPECT_EQ(Run({"new", "-o", nowhere}).err,
            nowhere + ": The file could not be saved: Its folder does not exist.\nNo file was written.\n");
}

// Wave data beyond what a read takes ahead stays in the file while the command runs; the file
// it stays in is the one the command then replaces.
TEST_F(Cli, ACommandReplacesTheFileItLeftTheWaveDataIn) {
  test::TestFile f = test::ThreeVoices();
  // A block of 200000 bytes makes the file large enough for part of its wave data to stay on disk
  // while the command runs.
  f.waves[1].headers[0].blocks = {test::AddBlock(f, 200000, 7)};
  const auto bytes = test::BuildFile(f);
  const std::string file = Fixture("音色.yep", bytes);
  // The same edit is first written to another path, where the source stays whole. If the second
  // run, onto its own input, cut the file short before its wave data was copied, the two results
  // would differ.
  ASSERT_EQ(Run({"rename", file, "1", "Organ", "-o", Path("expected.yep")}).exit, 0);
  const Result r = Run({"rename", file, "1", "Organ", "-o", file});
  EXPECT_EQ(r.exit, 0) << r.err;
  EXPECT_EQ(test::ReadBytes(dir / "音色.yep"), test::ReadBytes(dir / "expected.yep"));
  EXPECT_EQ(dir.Names().size(), 2u);  // no temporary file is left
}

// A copy of several voices takes the source's blocks from where the file is read (mapped
// when it is large, read whole when it is small), into another file or into itself: the
// bytes are those of the copy of the whole documents.
TEST_F(Cli, CopyOfSeveralVoicesGivesTheSameBytesFromASmallOrLargeSource) {
  test::TestFile large = test::ThreeVoices();
  large.waves[1].headers[0].blocks = {test::AddBlock(large, 200000, 7)};
  const std::vector<Byte> blank = test::BuildFile({});
  for (const auto& [name, file] : {std::pair{"small", test::ThreeVoices()}, std::pair{"large", large}}) {
    const std::vector<Byte> bytes = test::BuildFile(file);
    for (const bool intoItself : {false, true}) {
      // Written again in each round, because the copy into itself replaces the source.
      const std::string source = Fixture("source.yep", bytes);
      const std::string target = intoItself ? source : Fixture("target.yep", blank);
      const Document from = test::ParseDocument(bytes);
      Document expected = test::ParseDocument(intoItself ? bytes : blank);
      // Voice 2 is named twice on purpose: copy accepts a repeat, unlike delete, and numbers need
      // not rise. The expected file comes from the library's copy between two documents held in
      // memory.
      ASSERT_TRUE(CopyVoices(from, std::vector<std::size_t>{2, 1, 2, 3}, expected).ok());
      const Result r = Run({"copy", source, "2,1,2,3", target, "-o", target});
      EXPECT_EQ(r.exit, 0) << name << ' ' << r.err;
      EXPECT_EQ(test::ReadBytes(dir / (intoItself ? "source.yep" : "target.yep")), expected.image.Bytes())
          << name << (intoItself ? ", into itself" : "");
    }
  }
}

TEST_F(Cli, HelpAndVersionWorkEverywhere) {
  Result r = Run({"--help"});
  EXPECT_EQ(r.exit, 0);
  for (const char* name :
       {"new", "info", "list", "check", "convert", "delete", "copy", "extract", "rename", "move", "missing"}) {
    // The two spaces before and the one after pin the name as an entry in the list of commands, so
    // that a mention within a description does not count.
    EXPECT_NE(r.out.find(std::string("  ") + name + " "), std::string::npos) << name;
  }
  r = Run({"copy", "--help"});
  EXPECT_EQ(r.exit, 0);
  EXPECT_EQ(r.out.substr(0, 50), "usage: quorvan-cli copy SRC N[,N2,...] DST -o OUT\n");
  // --version is answered before the rest is judged: "x" does not exist and -o is missing, yet the
  // command succeeds and writes nothing.
  r = Run({"convert", "x", "--version"});
  EXPECT_EQ(r.exit, 0);
  EXPECT_EQ(r.out.substr(0, 12), "quorvan-cli ");
  EXPECT_TRUE(dir.Names().empty());
}

}  // namespace
}  // namespace quorvan

namespace quorvan {
namespace {

// Each line of find with a sixth field: the line without it must be find's own line.
std::vector<std::string> SixthFields(const std::string& same, const std::string& plain) {
  std::vector<std::string> fields;
  std::string rest;
  for (std::size_t at = 0; at < same.size();) {
    const std::size_t end = same.find('\n', at);
    const std::string line = same.substr(at, end - at);
    // The added field is the last one, so the last tab divides the line. The front parts are
    // gathered into rest and must add up to the plain listing, while the fields go back to the
    // caller.
    const std::size_t tab = line.rfind('\t');
    rest += line.substr(0, tab) + '\n';
    fields.push_back(line.substr(tab + 1));
    at = end + 1;
  }
  EXPECT_EQ(rest, plain);
  return fields;
}

TEST_F(Cli, FindSameNamesTheFirstVoiceListedWithTheSoundAndRepeatsListsALaterOneOfAFile) {
  const auto tree = dir / "tree";
  std::filesystem::create_directories(tree / "b");
  const Document base = test::BuildDocument(Base());
  test::WriteBytes(tree / "a.yep", test::BytesOf(base.image));
  // c.yep receives Koto as voice 1 and Sitar as voice 2, the reverse of their order in a.yep.
  Document other = CopiedInto(base, 3, "PSR-A2000");
  ASSERT_TRUE(CopyVoice(base, 1, other).ok());
  test::WriteBytes(tree / "b" / "c.yep", test::BytesOf(other.image));
  test::WriteText(tree / "b" / "bad.yep", "not a voice file");

  const struct {
    std::vector<std::string> args;
    std::vector<std::string> groups;
  } cases[] = {
      {{Path("tree")}, {"a.yep#1", "a.yep#1", "a.yep#3", "-", "a.yep#3", "a.yep#1"}},
      {{Path("tree"), "sitar"}, {"a.yep#1", "a.yep#1", "a.yep#1"}},
      {{Path("tree"), "b/"}, {"-", "-"}},  // only voices listed count
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.back());
    std::vector<std::string> find{"find"};
    find.insert(find.end(), c.args.begin(), c.args.end());
    const Result plain = Run(find);
    find.push_back("--same");
    const Result same = Run(find);
    // The unreadable file gives exit 1 while the voices of the others are still listed.
    EXPECT_EQ(same.exit, 1);
    EXPECT_EQ(same.err, kShownBad + ": Bad file: The file does not begin with EVHD.\n");
    EXPECT_EQ(SixthFields(same.out, plain.out), c.groups);
  }
  // Every file read: exit 0.
  std::filesystem::rename(tree / "b" / "bad.yep", dir / "bad.yep");
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"find", Path("tree")}, std::vector<std::string>{"find", Path("tree"), "--same"}}) {
    const Result r = Run(args);
    EXPECT_EQ(r.exit, 0) << args.back();
    EXPECT_EQ(r.err, "") << args.back();
    EXPECT_NE(r.out, "") << args.back();
  }
  std::filesystem::rename(dir / "bad.yep", tree / "b" / "bad.yep");
  EXPECT_EQ(Run({"find", Path("tree"), "--same=yes"}).exit, 2);
  // Sitar in c.yep has no "o" and is not listed, nor is voice 1 of a.yep. Sitar copy therefore has
  // no partner here and gives null, while the two Kotos share "a.yep#3".
  const Result json = Run({"find", Path("tree"), "o", "--same", "--json"});  // Sitar copy, Koto, Lone, Koto
  EXPECT_EQ(json.exit, 1);
  std::vector<std::string> same;
  for (std::size_t at = 0; (at = json.out.find(",\"same\":", at)) != std::string::npos; ++at) {
    // The text sought is 8 characters long, so the value begins at at + 8. It runs up to the
    // closing brace because the field is the last of its object.
    same.push_back(json.out.substr(at + 8, json.out.find('}', at) - at - 8));
  }
  EXPECT_EQ(same, (std::vector<std::string>{"null", "\"a.yep#3\"", "null", "\"a.yep#3\""})) << json.out;

  Result r = Run({"repeats", Path("tree/a.yep")});
  EXPECT_EQ(r.exit, 0) << r.err;
  // Only the later voice of a pair within the file is listed: voice 2 repeats voice 1, and voice 1
  // itself is not named. c.yep holds two different sounds and gives nothing.
  EXPECT_EQ(r.out, "2\tSitar copy\n");
  EXPECT_EQ(Run({"repeats", Path("tree/b/c.yep")}).out, "");
  r = Run({"repeats", Path("tree/b/bad.yep")});
  EXPECT_EQ(r.exit, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, EscapedPath(Path("tree/b/bad.yep")) + ": Bad file\nThe file does not begin with EVHD.\n");
  EXPECT_EQ(Run({"repeats"}).exit, 2);
}

}  // namespace
}  // namespace quorvan

namespace quorvan {
namespace {

// Base: 1 Sitar, 2 Sitar copy (one sound), 3 Koto, 4 Lone (no entry); `other`: Koto and Sitar
// copied into a PSR-A2000 file.
TEST_F(Cli, MissingListsTheVoicesWhoseSoundTheTargetLacksAndTheirCopyFillsTheGap) {
  const Document base = test::BuildDocument(Base());
  Document other = CopiedInto(base, 3, "PSR-A2000");
  ASSERT_TRUE(CopyVoice(base, 1, other).ok());
  const std::string a = Fixture("a.yep", test::BytesOf(base.image));
  const std::string c = Fixture("c.yep", test::BytesOf(other.image));
  const std::string blank = Fixture("blank.yep", BlankTemplate());
  // Sounds are compared across models and without regard to place: a.yep and c.yep hold the same
  // two sounds in another order, so neither lacks anything. Against the blank file both Sitar and
  // Sitar copy are listed, although they are one sound.
  const struct {
    std::string src, target, out;
  } cases[] = {
      {a, c, ""},
      {c, a, ""},
      {a, a, ""},
      {a, blank, "1\tSitar\n2\tSitar copy\n3\tKoto\n"},  // never Lone, which has no sound to miss
      {c, blank, "1\tKoto\n2\tSitar\n"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.src + " " + row.target);
    const Result r = Run({"missing", row.src, row.target});
    EXPECT_EQ(r.exit, 0) << r.err;
    EXPECT_EQ(r.out, row.out);
  }
  // What missing lists, copied into the target as the help says, leaves nothing missing.
  const std::string koto = Fixture("koto.yep", test::BytesOf(CopiedInto(base, 3, "PSR-S650").image));
  ASSERT_EQ(Run({"missing", a, koto}).out, "1\tSitar\n2\tSitar copy\n");
  ASSERT_EQ(Run({"copy", a, "1,2", koto, "-o", Path("filled.yep")}).exit, 0);
  EXPECT_EQ(Run({"missing", a, Path("filled.yep")}).out, "");

  test::WriteText(dir / "bad.yep", "not a voice file");
  // The broken file stands once as the source and once as the target, and the message must name it
  // in both places.
  for (const auto& args : {std::vector<std::string>{"missing", Path("bad.yep"), a}, {"missing", a, Path("bad.yep")}}) {
    const Result r = Run(args);
    EXPECT_EQ(r.exit, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, EscapedPath(Path("bad.yep")) + ": Bad file\nThe file does not begin with EVHD.\n");
  }
  EXPECT_EQ(Run({"missing", a}).exit, 2);
}

TEST_F(Cli, ExtractWritesTheBytesOfNewFollowedByCopyAndNothingWhenRefused) {
  test::TestFile large = test::ThreeVoices();
  large.waves[1].headers[0].blocks = {test::AddBlock(large, 200000, 7)};  // mapped, not read whole
  test::TestFile a2000 = test::ThreeVoices();
  a2000.model = "PSR-A2000";
  for (const auto& [kind, file] :
       {std::pair{"small", test::ThreeVoices()}, std::pair{"large", large}, std::pair{"PSR-A2000", a2000}}) {
    const std::string source = Fixture("source.yep", test::BuildFile(file));
    // With two choices of numbers and three of model, the empty one meaning no --model option,
    // each kind of source is extracted six times. A source of one model extracted into the other
    // must give what copy gives across models.
    for (const std::string model : {"PSR-S650", "PSR-A2000", ""}) {
      for (const std::string numbers : {"2", "3,1,2"}) {
        SCOPED_TRACE(std::string(kind) + " " + model + " " + numbers);
        const std::string made = model.empty() ? file.model : model;  // the source's model when none is named
        ASSERT_EQ(Run({"new", "--model", made, "-o", Path("blank.yep")}).exit, 0);
        ASSERT_EQ(Run({"copy", source, numbers, Path("blank.yep"), "-o", Path("copied.yep")}).exit, 0);
        std::vector<std::string> extract{"extract", source, numbers, "-o", Path("extracted.yep")};
        if (!model.empty()) extract.insert(extract.end(), {"--model", model});
        const Result r = Run(extract);
        EXPECT_EQ(r.exit, 0) << r.err;
        EXPECT_EQ(test::ReadBytes(dir / "extracted.yep"), test::ReadBytes(dir / "copied.yep"));
      }
    }
  }
  // Left by the loop above. It has to go, or the check that a refused command wrote no file would
  // find it.
  std::filesystem::remove(dir / "extracted.yep");
  test::TestFile damaged = test::ThreeVoices();
  damaged.entries[1].waves = {7};  // no wave 7
  // Still the file of the last round, three voices of a PSR-A2000, so it has no voice 4.
  const std::string source = Path("source.yep");
  const std::string bad = Fixture("damaged.yep", test::BuildFile(damaged));
  // In "1,4" voice 1 could be extracted, but the list is refused as a whole. A model that is not
  // known and a list with an empty item count as faults of the command line and exit 2.
  const struct {
    std::vector<std::string> args;
    int exit;
  } refusals[] = {
      {{"extract", source, "1,4", "-o", Path("extracted.yep")}, 1},
      {{"extract", bad, "2", "-o", Path("extracted.yep")}, 1},
      {{"extract", Path("none.yep"), "1", "-o", Path("extracted.yep")}, 1},
      {{"extract", source, "1", "--model", "PSR-X", "-o", Path("extracted.yep")}, 2},
      {{"extract", source, "1,", "-o", Path("extracted.yep")}, 2},
      {{"extract", source, "1"}, 2},
  };
  for (const auto& c : refusals) {
    SCOPED_TRACE(c.args[2]);
    const Result r = Run(c.args);
    EXPECT_EQ(r.exit, c.exit);
    EXPECT_NE(r.err, "");
    EXPECT_FALSE(std::filesystem::exists(dir / "extracted.yep"));
  }
}

TEST_F(Cli, ListCsvIsTheVoiceTableWithNamesQuotedAsTheyNeed) {
  test::TestFile f = Base();
  // The comma and the quotation marks force the field into quotes, with the marks inside doubled.
  // The line feed in the next name forces them too.
  f.voices[1].name = "Sitar, \"bright\"";
  f.voices[2].name = "Koto\nlow";
  const Document doc = test::BuildDocument(f);
  const Result r = Run({"list", Fixture("v.yep", test::BytesOf(doc.image)), "--csv"});
  EXPECT_EQ(r.exit, 0) << r.err;
  const std::vector<std::size_t> freed = FreedPerVoice(doc);
  // Voices count from 1 and the vector from 0.
  auto figure = [&](std::size_t n) { return std::to_string(freed[n - 1]); };
  // The text opens with the three bytes of the UTF-8 byte order mark, and records end in CR LF
  // while the line feed within "Koto\nlow" stays as it is. The last column names the other voice
  // with the same sound: 2 for voice 1 and 1 for voice 2, and nothing for voices 3 and 4.
  EXPECT_EQ(r.out,
            "\xEF\xBB\xBFNumber,MSB,LSB,PC,Name,Frees (bytes),Same sound as\r\n"
            "1,4,0,11,Sitar," +
                figure(1) +
                ",2\r\n"
                "2,4,0,11,\"Sitar, \"\"bright\"\"\"," +
                figure(2) +
                ",1\r\n"
                "3,4,0,12,\"Koto\nlow\"," +
                figure(3) +
                ",\r\n"
                "4,9,9,10,Lone," +
                figure(4) + ",\r\n");
  test::TestFile damaged = test::ThreeVoices();
  damaged.entries[1].waves = {7};
  const Result refused = Run({"list", Fixture("damaged.yep", test::BuildFile(damaged)), "--csv"});
  EXPECT_EQ(refused.exit, 1);
  EXPECT_EQ(refused.out, "");
  // --csv is a switch and takes no value. v.yep is the good file written above, so the exit status
  // 2 comes from the option and not from the file.
  EXPECT_EQ(Run({"list", Path("v.yep"), "--csv=yes"}).exit, 2);
}

}  // namespace
}  // namespace quorvan
