/*
 * Tests copying voices out of library files into a document. The first half lists a file, alters
 * it on disk and reads it again, expecting a refusal once a voice to be copied is no longer the
 * one listed. The second copies from several documents in memory, compares the result with copies
 * made one by one, then lets the run be refused or cancelled and expects the target untouched.
 */
#include <gtest/gtest.h>

#include <functional>

#include "library/CopySource.h"
#include "library/ListFile.h"
#include "ops/CopyVoice.h"
#include "tests/support/FileBuilder.h"
#include "tests/support/NoSuchFileText.h"
#include "tests/support/TempDir.h"

namespace quorvan {
namespace {

// Both entries play wave 0. Program numbers are stored from 0 and shown from 1, so Tanpura's 4, 0,
// 105 appears in the messages below as 004-000-106.
test::TestFile TwoVoices() {
  test::TestFile f;
  f.voices = {{"Sitar", 4, 0, 104}, {"Tanpura", 4, 0, 105}};
  f.waves = {{{{{test::AddBlock(f, 8, 3)}, 11}}}};
  f.entries = {{4, 0, 104, {0}}, {4, 0, 105, {0}}};
  return f;
}

// in/s.yep and sub/b.yep as messages show them: with the system's separator.
#ifdef _WIN32
const std::string kShown = "in\\s.yep", kShownSub = "sub\\b.yep";
#else
const std::string kShown = "in/s.yep", kShownSub = "sub/b.yep";
#endif

TEST(CopySource, ReadsTheFileAgainAndRefusesWhenItIsGoneBrokenOrNoLongerHoldsTheVoices) {
  struct Case {
    const char* name;
    std::function<void(const std::filesystem::path&)> change;  // what happens to the file after the scan
    std::size_t voices;                                        // then listed (0: refused by the read)
    std::string refusal;                                       // empty: the copy may go on
  };
  const Case cases[] = {
      {"unchanged", [](const auto&) {}, 2, ""},
      {"a voice added behind",
       [](const auto& file) {
         // Drone goes in last, so voices 1 and 2 keep their numbers and the copy may go on.
         test::TestFile f = TwoVoices();
         f.voices.push_back({"Drone", 4, 0, 104});
         test::WriteBytes(file, test::BuildFile(f));
       },
       3, ""},
      {"the copied voice renamed",
       [](const auto& file) {
         test::TestFile f = TwoVoices();
         f.voices[1].name = "Tabla";
         test::WriteBytes(file, test::BuildFile(f));
       },
       2,
       "The file " + kShown +
           " changed since the library read it: voice 2 is no longer \"Tanpura\" (004-000-106).\n"
           "The library now shows the file as it is; nothing was copied."},
      {"the copied voice gone",
       [](const auto& file) {
         test::TestFile f = TwoVoices();
         f.voices.pop_back();
         test::WriteBytes(file, test::BuildFile(f));
       },
       1,
       "The file " + kShown +
           " changed since the library read it: voice 2 is no longer \"Tanpura\" (004-000-106).\n"
           "The library now shows the file as it is; nothing was copied."},
      {"removed", [](const auto& file) { std::filesystem::remove(file); }, 0,
       "The file " + kShown + " cannot be read: " + test::NoSuchFileText() + ".\nNothing was copied."},
      {"broken", [](const auto& file) { test::WriteText(file, "EVHD"); }, 0,
       "The file " + kShown +
           " is no longer a voice file: Bad file: The EVHD chunk header is cut short.\nNothing was copied."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    std::filesystem::create_directory(dir / "in");
    const auto path = dir / "in" / "s.yep";
    test::WriteBytes(path, test::BuildFile(TwoVoices()));
    LibraryFile listed;
    listed.path = path;
    listed.relative = "in/s.yep";
    // The listing has to be taken before the change, as it is what the second read is compared
    // with.
    ASSERT_TRUE(ListFile(listed).ok());
    c.change(path);

    Document doc;
    LibraryFile now;
    // Only Tanpura is asked for, since subspan(1) leaves out Sitar. The fresh listing arrives in
    // now even on a refusal, with 1 voice once Tanpura is gone, and has no voices when the read
    // itself fails.
    const Status status = ReadCopySource(listed, std::span(listed.voices).subspan(1), doc, now);
    EXPECT_EQ(status.ok() ? "" : status.message(), c.refusal);
    EXPECT_EQ(now.voices.size(), c.voices);
    EXPECT_EQ(now.relative, "in/s.yep");
    if (status.ok()) {
      EXPECT_EQ(doc.image.Bytes(), test::ReadBytes(path));
    }
  }
}

TEST(CopySource, CopiesFromSeveralFilesInTheOrderGivenAllOrNothingNamingTheFile) {
  test::TestFile strays = TwoVoices();
  strays.voices.push_back({"No entry", 9, 9, 9});  // no entry carries its codes: its copy is refused
  const SourceDocument files[2] = {{test::BuildDocument(TwoVoices()), "a.yep"},
                                   {test::BuildDocument(strays), "sub/b.yep"}};
  const Document blank = test::BlankDocument();

  // The files' voices interleaved: a, b, a.
  Document expected = blank;
  ASSERT_TRUE(CopyVoice(files[0].doc, 2, expected).ok());
  ASSERT_TRUE(CopyVoice(files[1].doc, 1, expected).ok());
  ASSERT_TRUE(CopyVoice(files[0].doc, 1, expected).ok());
  // Each pair is a file's index from 0 and a voice's number from 1, so {1, 1} is Sitar of
  // sub/b.yep.
  std::vector<SourceVoice> voices = {{0, 2}, {1, 1}, {0, 1}};
  Document target = blank;
  std::vector<std::pair<std::size_t, std::size_t>> told;
  ASSERT_TRUE(CopyFromFiles(files, voices, target, [&](std::size_t done, std::size_t total) {
                told.emplace_back(done, total);
                return true;
              }).ok());
  EXPECT_EQ(target, expected);
  // The callback runs before each voice with the number already copied, so three voices give 0, 1
  // and 2, and no closing call with 3.
  EXPECT_EQ(told, (std::vector<std::pair<std::size_t, std::size_t>>{{0, 3}, {1, 3}, {2, 3}}));
  // The figure of the copy before it is made.
  const SourceDocument* const both[] = {&files[0], &files[1]};
  EXPECT_EQ(AddedFromFiles(both, voices, blank).bytes, expected.image.Length() - blank.image.Length());

  // The last voice, "No entry" of sub/b.yep, is refused after two that can be copied, so a blank
  // target shows that nothing of the earlier copies remains.
  voices = {{0, 2}, {1, 1}, {1, 3}};
  const std::size_t refused[] = {1, 3};
  target = blank;
  Document single = blank;
  const Status alone = CopyVoices(files[1].doc, refused, single);
  ASSERT_FALSE(alone.ok());
  const Status named = CopyFromFiles(files, voices, target);
  EXPECT_EQ(named.message(), kShownSub + ": " + alone.message());
  EXPECT_EQ(named.code(), StatusCode::Refused);
  EXPECT_EQ(target, blank);
  EXPECT_EQ(English(AddedFromFiles(both, voices, blank).refusal), kShownSub + ": " + alone.message());
  // With the span cut down to one file, index 0 means sub/b.yep, and the refusal comes without the
  // file's name in front.
  const SourceVoice fromOne[] = {{0, 1}, {0, 3}};
  EXPECT_EQ(CopyFromFiles(std::span(files).subspan(1), fromOne, target).message(), alone.message());
  EXPECT_EQ(English(AddedFromFiles(std::span(both).subspan(1), fromOne, blank).refusal), alone.message());
  EXPECT_EQ(target, blank);
  // The callback agrees at 0 and 1 and declines at 2, which stops the run before the voice that
  // would be refused, hence Cancelled and not Refused.
  const Status cancelled = CopyFromFiles(files, voices, target, [](std::size_t done, std::size_t) { return done < 2; });
  EXPECT_EQ(cancelled.message(), "Cancelled.");
  EXPECT_EQ(cancelled.code(), StatusCode::Cancelled);
  EXPECT_EQ(target, blank);
}

}  // namespace
}  // namespace quorvan
