// quorvan-cli on a file that another program changes while it is read: the moment is the
// test's, through a library preloaded into the CLI (QUORVAN_CHANGES_LIBRARY). Cut short while
// it is mapped (right after the reader's last look at it before it touches its pages): a run
// that lists many files leaves that one out and names it; one that needs the file ends naming
// it. Replaced by another program's save while it is read: the new file is read.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "format/ParseFile.h"
#include "system/Utf8Path.h"
#include "tests/support/FileBuilder.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TempDir.h"

namespace quorvan {
namespace {

// Two voices, `name` and "Second", each playing a block of 128 KiB of its own, so that the
// file is mapped and its wave data spans many pages.
std::vector<Byte> LargeVoice(const std::string& name) {
  test::TestFile f;
  f.voices = {{name, 63, 0, 0}, {"Second", 63, 0, 1}};
  const std::uint32_t first = test::AddBlock(f, 128 * 1024, 7), second = test::AddBlock(f, 128 * 1024, 8);
  f.waves = {{{{{first}}}}, {{{{second}}}}};
  f.entries = {{63, 0, 0, {0}}, {63, 0, 1, {1}}};
  return test::BuildFile(f);
}

// Runs the CLI with the preloaded library, told what to change by `how` (its variables).
test::ProgramResult RunChanging(const std::vector<std::pair<std::string, std::string>>& how,
                                const std::vector<std::string>& args) {
  for (const auto& [name, value] : how) ::setenv(name.c_str(), value.c_str(), 1);
  ::setenv("LD_PRELOAD", QUORVAN_CHANGES_LIBRARY, 1);
  const char* asan = std::getenv("ASAN_OPTIONS");
  const std::string asanBefore = asan ? asan : "";
  // The sanitizers' runtime then does not come first; it works all the same.
  ::setenv("ASAN_OPTIONS", (asanBefore + (asanBefore.empty() ? "" : ":") + "verify_asan_link_order=0").c_str(), 1);
  test::ProgramResult result = test::RunProgram(QUORVAN_CLI, args);
  ::unsetenv("LD_PRELOAD");
  for (const auto& how1 : how) ::unsetenv(how1.first.c_str());
  if (asan) {
    ::setenv("ASAN_OPTIONS", asanBefore.c_str(), 1);
  } else {
    ::unsetenv("ASAN_OPTIONS");
  }
  return result;
}

// Runs the CLI with `file` cut to `cutTo` bytes once it is mapped, or with `savingTo` when the
// save to that path begins.
test::ProgramResult RunCutting(const std::filesystem::path& file, std::uint64_t cutTo,
                               const std::vector<std::string>& args, const std::string& savingTo = {}) {
  std::vector<std::pair<std::string, std::string>> how{{"QUORVAN_CUT_SHORT", Utf8Text(file)},
                                                       {"QUORVAN_CUT_TO", std::to_string(cutTo)}};
  if (!savingTo.empty()) how.emplace_back("QUORVAN_CUT_ON_SAVING_TO", savingTo);
  return RunChanging(how, args);
}

// The same, cut once the reader has closed the file it mapped: its checks of the file passed,
// and its pages are touched after the cut.
test::ProgramResult RunCuttingWhenClosed(const std::filesystem::path& file, std::uint64_t cutTo,
                                         const std::vector<std::string>& args) {
  return RunChanging({{"QUORVAN_CUT_SHORT", Utf8Text(file)},
                      {"QUORVAN_CUT_TO", std::to_string(cutTo)},
                      {"QUORVAN_CUT_WHEN_CLOSED", "1"}},
                     args);
}

// Where a file's cut falls: before its first byte (the parse meets it), or half way through
// its wave data (the comparison of the blocks does).
struct Cut {
  const char* name;
  std::uint64_t to;
};

std::vector<Cut> Cuts(const std::vector<Byte>& bytes) {
  const ParseResult parsed = ParseFile(FileImage(bytes));
  const std::uint64_t waveData = parsed.index->VwdtData() - 1;
  return {{"at the start", 0}, {"in the wave data", (waveData + 128 * 1024) / 4096 * 4096}};
}

// The file is cut at the reader's check, or once the reader has closed it with every check
// passed, so that the pass meets the cut in its pages.
TEST(CliChangedFile, FindSameLeavesOutAFileCutShortWhileMappedAndListsTheRest) {
  test::TempDir dir;
  const std::vector<Byte> same = LargeVoice("Twin");
  for (const bool whenClosed : {false, true})
    for (const Cut& cut : Cuts(same)) {
      SCOPED_TRACE(std::string(cut.name) + (whenClosed ? ", once closed" : ", at its check"));
      test::WriteBytes(dir / "a.yep", same);
      test::WriteBytes(dir / "b.yep", LargeVoice("Cut"));
      test::WriteBytes(dir / "c.yep", same);
      const std::vector<std::string> find{"find", Utf8Text(dir.path()), "--same"};
      const test::ProgramResult r =
          whenClosed ? RunCuttingWhenClosed(dir / "b.yep", cut.to, find) : RunCutting(dir / "b.yep", cut.to, find);
      EXPECT_EQ(r.exit, 1);
      EXPECT_EQ(r.err, "b.yep: cannot be read: File changed while it was read.\n");
      EXPECT_NE(r.out.find("a.yep\t1\t"), std::string::npos) << r.out;
      EXPECT_NE(r.out.find("c.yep\t1\t"), std::string::npos) << r.out;
      EXPECT_NE(r.out.find("\ta.yep#1\n"), std::string::npos) << "c's voice sounds as a's: " << r.out;
      EXPECT_EQ(r.out.find("b.yep"), std::string::npos) << r.out;
    }
}

#ifdef QUORVAN_SOUND_STORE
// find --tag reads the files whose fingerprints the store does not keep: one cut short while
// it is mapped, before or after the reader's checks of it, is left out and named, and the
// rest are listed.
TEST(CliChangedFile, FindTagLeavesOutAFileCutShortWhileMappedAndListsTheRest) {
  test::TempDir dir;
  const std::vector<Byte> same = LargeVoice("Twin");
  const std::string store = Utf8Text(dir / "marks.sqlite");
  std::filesystem::create_directory(dir / "tree");
  for (const bool whenClosed : {false, true})
    for (const Cut& cut : Cuts(same)) {
      SCOPED_TRACE(std::string(cut.name) + (whenClosed ? ", once closed" : ", at its check"));
      test::WriteBytes(dir / "tree" / "a.yep", same);
      test::WriteBytes(dir / "tree" / "b.yep", LargeVoice("Cut"));  // its voice 1 sounds as a's
      test::WriteBytes(dir / "tree" / "c.yep", same);
      const test::ProgramResult tagged =
          test::RunProgram(QUORVAN_CLI, {"tag", Utf8Text(dir / "tree" / "a.yep"), "1", "warm", "--db", store});
      ASSERT_EQ(tagged.exit, 0) << tagged.err;
      const std::vector<std::string> find{"find", Utf8Text(dir / "tree"), "--tag", "warm", "--db", store};
      const std::filesystem::path cutFile = dir / "tree" / "b.yep";
      const test::ProgramResult r =
          whenClosed ? RunCuttingWhenClosed(cutFile, cut.to, find) : RunCutting(cutFile, cut.to, find);
      EXPECT_EQ(r.exit, 1);
      EXPECT_EQ(r.err, "b.yep: cannot be read: File changed while it was read.\n");
      EXPECT_EQ(r.out.find("b.yep"), std::string::npos) << r.out;
      EXPECT_NE(r.out.find("a.yep\t1\t"), std::string::npos) << r.out;
      EXPECT_NE(r.out.find("c.yep\t1\t"), std::string::npos) << r.out;
    }
}
#endif

// A command that reads the file it needs mapped ends with that file's name; a copy's output
// is not written.
TEST(CliChangedFile, ACommandNamesTheFileCutShortWhileMapped) {
  test::TempDir dir;
  const std::vector<Byte> bytes = LargeVoice("Cut");
  const std::string src = Utf8Text(dir / "src.yep"), dst = Utf8Text(dir / "dst.yep"), out = Utf8Text(dir / "out.yep");
  const struct {
    const char* name;
    std::vector<std::string> args;
  } commands[] = {
      {"sizes", {"sizes", src}},
      {"sizes with a target", {"sizes", dst, src}},
      {"copy", {"copy", src, "1", dst, "-o", out}},
  };
  for (const auto& command : commands) {
    for (const Cut& cut : Cuts(bytes)) {
      SCOPED_TRACE(std::string(command.name) + ", " + cut.name);
      std::filesystem::remove(dir / "out.yep");
      test::WriteBytes(dir / "src.yep", bytes);
      test::WriteBytes(dir / "dst.yep", LargeVoice("Target"));
      const test::ProgramResult r = RunCutting(dir / "src.yep", cut.to, command.args);
      EXPECT_EQ(r.exit, 1);
      EXPECT_EQ(r.err, src + ": The file cannot be read.\nFile changed while it was read.\n");
      EXPECT_EQ(r.out, "");
      EXPECT_FALSE(std::filesystem::exists(dir / "out.yep"));
    }
  }
}

// A command that writes takes the wave data from the file it read: when that file changes
// before the output is written, it is that file the refusal names, and the output is not
// written.
TEST(CliChangedFile, AWriteNamesTheFileReadThatChangedBeforeItsWaveDataWasTaken) {
  test::TempDir dir;
  const std::string in = Utf8Text(dir / "in.yep"), dst = Utf8Text(dir / "dst.yep"), out = Utf8Text(dir / "out.yep");
  const struct {
    const char* name;
    std::vector<std::string> args;
    std::string changed;
  } commands[] = {
      {"delete", {"delete", in, "1", "-o", out}, in},
      {"rename", {"rename", in, "1", "Other", "-o", out}, in},
      {"copy into a target that changed", {"copy", in, "1", dst, "-o", out}, dst},
  };
  for (const auto& command : commands) {
    SCOPED_TRACE(command.name);
    std::filesystem::remove(dir / "out.yep");
    test::WriteBytes(dir / "in.yep", LargeVoice("In"));
    test::WriteBytes(dir / "dst.yep", LargeVoice("Target"));
    const test::ProgramResult r = RunCutting(Utf8Path(command.changed), 0, command.args, out);
    EXPECT_EQ(r.exit, 1);
    EXPECT_EQ(r.err, command.changed + ": The file cannot be read.\nFile changed while it was read.\n");
    EXPECT_FALSE(std::filesystem::exists(dir / "out.yep"));
  }
}

// Another program saves the file read (its new bytes renamed over it) right after the CLI
// opened it: the old file is read whole, and then the new one, which is what the command
// shows; once the file's contents are read, nothing is refused.
TEST(CliChangedFile, AFileSavedOverByARenameWhileItIsReadIsReadAgain) {
  test::TempDir dir;
  std::filesystem::create_directory(dir / "tree");
  const std::string file = Utf8Text(dir / "tree" / "f.yep");
  const struct {
    const char* name;
    std::vector<std::string> args;
  } commands[] = {
      {"list", {"list", file}},
      {"list --csv", {"list", file, "--csv"}},
      {"sizes", {"sizes", file}},
      {"find", {"find", Utf8Text(dir / "tree")}},
      {"find --same", {"find", Utf8Text(dir / "tree"), "--same"}},
      {"extract", {"extract", file, "1", "-o", Utf8Text(dir / "out.yep")}},
  };
  for (const auto& command : commands) {
    SCOPED_TRACE(command.name);
    test::WriteBytes(dir / "tree" / "f.yep", LargeVoice("Old"));
    test::WriteBytes(dir / "new.yep", LargeVoice("New"));
    std::filesystem::remove(dir / "out.yep");
    const test::ProgramResult r =
        RunChanging({{"QUORVAN_REPLACE", file}, {"QUORVAN_REPLACE_WITH", Utf8Text(dir / "new.yep")}}, command.args);
    EXPECT_EQ(r.exit, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_FALSE(std::filesystem::exists(dir / "new.yep")) << "the file was replaced";
    if (std::filesystem::exists(dir / "out.yep")) {
      EXPECT_NE(test::RunProgram(QUORVAN_CLI, {"list", Utf8Text(dir / "out.yep")}).out.find("New"), std::string::npos);
    } else if (command.args[0] != "sizes") {
      EXPECT_NE(r.out.find("New"), std::string::npos) << r.out;
      EXPECT_EQ(r.out.find("Old"), std::string::npos) << r.out;
    }
  }
}

}  // namespace
}  // namespace quorvan
