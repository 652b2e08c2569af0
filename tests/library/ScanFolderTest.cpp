// The folder scan on a tree built here: good files in two folders, a broken file, a damaged
// one, a FIFO, a link loop, an unreadable folder and files whose names do not end in .yep.
// The scan runs in a child process, which gives up root first when it has it (root would
// read the unreadable folder anyway), and hands back what it found as text.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "library/ScanFolder.h"
#include "ops/DeleteVoice.h"
#include "tests/support/AsNobody.h"
#include "tests/support/FileBuilder.h"
#include "tests/support/TempDir.h"
#include "tests/support/ThreeVoices.h"

namespace quorvan {
namespace {

namespace fs = std::filesystem;

// The three voices, and a fourth that shares the codes of the first.
test::TestFile Keyboard() {
  test::TestFile f = test::ThreeVoices();
  f.voices.push_back({"Piano 2", 63, 0, 0});
  return f;
}

test::TestFile Sitar() {
  test::TestFile f;
  f.model = "PSR-A2000";
  f.voices = {{"Sitar", 4, 0, 104}};
  const auto b = test::AddBlock(f, 8, 3);
  f.waves = {{{{{b}, 8}}}};
  f.entries = {{4, 0, 104, {0}}};
  return f;
}

// Parses, but a sample header points behind the wave data.
test::TestFile Damaged() {
  test::TestFile f = Sitar();
  f.waves[0].headers[0].blocks = {4000};
  return f;
}

// The lines `find` prints for a file, FREED being what deleting the voice takes off.
std::string Lines(const std::string& relative, const test::TestFile& f) {
  const Document doc = test::BuildDocument(f);
  std::string lines;
  for (std::size_t n = 1; n <= f.voices.size(); ++n) {
    // Each voice is deleted from a fresh copy, so that its number still holds and what it shares
    // with other voices is still in use.
    Document after = doc;
    if (!DeleteVoice(after, n).ok()) return "cannot delete";
    const auto& v = f.voices[n - 1];
    char codes[12];
    // The program counts from 0 in the file and from 1 in the codes shown: Strings with 63, 1, 127
    // gives "063-001-128". These 11 characters and the closing zero fill the 12 bytes.
    std::snprintf(codes, sizeof codes, "%03d-%03d-%03d", v.msb, v.lsb, v.pc + 1);
    lines += relative + '\t' + std::to_string(n) + '\t' + codes + '\t' + v.name + '\t' +
             std::to_string(doc.image.Length() - after.image.Length()) + '\n';
  }
  return lines;
}

class ScanTree : public ::testing::Test {
 protected:
  void SetUp() override {
    test::WriteBytes(dir / "a.yep", test::BuildFile(Keyboard()));
    test::WriteBytes(dir / "voices.bak", test::BuildFile(Keyboard()));  // not a .yep name
    test::WriteText(dir / "broken.yep", "EVH");
    test::WriteBytes(dir / "damaged.yep", test::BuildFile(Damaged()));
    fs::create_directories(dir / "Sub" / "empty");
    test::WriteBytes(dir / "Sub" / "B.YEP", test::BuildFile(Sitar()));
    ASSERT_EQ(::mkfifo((dir / "Sub" / "fifo.yep").c_str(), 0644), 0);
    fs::create_directory_symlink("..", dir / "Sub" / "loop");  // Sub/loop/Sub/loop/...
    fs::create_symlink("self.yep", dir / "self.yep");          // a link to itself
    fs::create_directory(dir / "locked");
    test::WriteBytes(dir / "locked" / "hidden.yep", test::BuildFile(Sitar()));
    fs::permissions(dir / "locked", fs::perms::none);
  }
  void TearDown() override { fs::permissions(dir / "locked", fs::perms::owner_all); }

  test::TempDir dir;
};

// The bar parts the folder's own error from the rest, so a scan without such an error begins with
// "|". The voice lines have the form that Lines builds.
std::string Render(const ScanResult& result) {
  std::string text = result.folderError + "|";
  for (const LibraryFile& file : result.files) {
    text += file.relative + " " + file.model + "\n";
    for (const LibraryVoice& v : file.voices) {
      text += file.relative + '\t' + std::to_string(v.number) + '\t' + v.codes + '\t' + v.name + '\t' +
              std::to_string(v.freed) + '\n';
    }
  }
  for (const ScanProblem& p : result.problems) text += p.relative + ": " + p.reason + "\n";
  return text + (result.cancelled ? "cancelled" : "");
}

TEST_F(ScanTree, ListsTheGoodFilesVoicesAndTheReasonsOfTheOthersAndPassesSpecialFiles) {
  const std::string expected =
      "|Sub/B.YEP PSR-A2000\n" + Lines("Sub/B.YEP", Sitar()) + "a.yep PSR-S650\n" + Lines("a.yep", Keyboard()) +
      "locked: cannot be read: Permission denied\n"
      "broken.yep: Bad file: The file does not begin with EVHD.\n"
      "damaged.yep: The file's structure is damaged: Sample header 0 points at a wave data block outside the wave data.\n";
  for (unsigned threads : {1u, 3u}) {
    SCOPED_TRACE(threads);
    const std::string found = test::AsNobody([&] {
      std::string events;
      ScanEvents on;
      on.walked = [&](std::size_t files) { events += "walked " + std::to_string(files) + ";"; };
      ScanResult listed;
      on.listed = [&](LibraryFile&& f) {
        events += f.relative + ";";
        listed.files.push_back(std::move(f));
      };
      on.unreadable = [&](const ScanProblem& p) { events += p.relative + "!;"; };
      on.progress = [&](std::size_t done, std::size_t files) {
        events += std::to_string(done) + "/" + std::to_string(files) + ";";
      };
      ScanResult result = ScanFolder(dir.path(), on, {}, threads);
      if (!result.files.empty()) return std::string("files kept although listed");
      result.files = std::move(listed.files);
      return events + "\n" + Render(result);
    });
    EXPECT_EQ(found, "locked!;walked 4;Sub/B.YEP;1/4;a.yep;2/4;broken.yep!;3/4;damaged.yep!;4/4;\n" + expected);
  }
}

TEST_F(ScanTree, AFolderThatCannotBeListedIsTheScansError) {
  const std::string found =
      test::AsNobody([&] { return Render(ScanFolder(dir / "locked")) + "#" + Render(ScanFolder(dir / "none")); });
  EXPECT_EQ(found, "cannot be read: Permission denied|#cannot be read: No such file or directory|");
}

TEST_F(ScanTree, AStopRequestEndsTheScanAfterTheFileAtHand) {
  for (unsigned threads : {1u, 4u}) {
    std::stop_source stop;
    ScanEvents on;
    std::vector<std::string> listed;
    on.listed = [&](LibraryFile&& f) {
      listed.push_back(f.relative);
      stop.request_stop();
    };
    const ScanResult result = ScanFolder(dir.path(), on, stop.get_token(), threads);
    EXPECT_TRUE(result.cancelled);
    // With four threads other files may have been read by the time the stop comes, yet none of
    // them may be listed.
    EXPECT_EQ(listed, std::vector<std::string>{"Sub/B.YEP"});
  }
}

TEST(YepName, EndsInDotYepInAnyCase) {
  const std::pair<const char*, bool> cases[] = {
      {"a.yep", true},   {"A.YEP", true}, {"x.YeP", true}, {".yep", true},       {"dir.yep/a.txt", false},
      {"a.yepx", false}, {"ayep", false}, {"a.ye", false}, {"a.yep.bak", false}, {"yep", false},
  };
  for (const auto& [name, yep] : cases) EXPECT_EQ(HasYepName(name), yep) << name;
}

}  // namespace
}  // namespace quorvan
