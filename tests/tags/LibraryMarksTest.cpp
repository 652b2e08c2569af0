// A scan's voices with their marks from the fingerprints the store keeps of each file.
#include <gtest/gtest.h>

#include <chrono>

#include "library/ScanFolder.h"
#include "tags/FilePrints.h"
#include "tags/LibraryMarks.h"
#include "tests/support/SoundFixture.h"
#include "tests/support/TempDir.h"

namespace quorvan {
namespace {

TEST(LibraryMarks, AVoiceShowsItsSoundsMarksWhileItsFileIsAsItsPrintsWereKept) {
  test::TempDir dir, storeDir;
  std::filesystem::create_directories(dir / "sub");
  test::WriteBytes(dir / "a.yep", test::BuildFile(Base()));
  test::WriteBytes(dir / "sub" / "b.yep", test::BytesOf(CopiedInto(test::BuildDocument(Base()), 3, "PSR-A2000").image));
  std::vector<std::string> notices;
  SoundStore store(storeDir / "sounds.sqlite", notices);
  const FilePrints a = ReadFilePrints(dir / "a.yep");
  ASSERT_EQ(a.reason, "");
  store.KeepPrints(dir / "a.yep", {a.stamp, a.prints});
  store.AddTags(std::vector<SoundFingerprint>{*a.prints[0]}, std::vector<std::string>{"warm"});
  store.SetNote(*a.prints[2], "koto");

  // Voices 1 and 2 share a sound, 3 has its own, 4 none; b.yep's copy of voice 3 has no
  // prints kept.
  const auto marksOfScan = [&] {
    std::vector<std::vector<std::string>> shown;
    const LibraryMarks library(store);
    for (const LibraryFile& file : ScanFolder(dir.path()).files) {
      shown.emplace_back();
      for (const SoundMarks* marks : library.MarksOfVoices(file)) {
        shown.back().push_back(!marks ? "-" : marks->tags.empty() ? marks->note : marks->tags[0]);
      }
    }
    return shown;
  };
  EXPECT_EQ(marksOfScan(), (std::vector<std::vector<std::string>>{{"warm", "warm", "koto", "-"}, {"-"}}));
  const FilePrints b = ReadFilePrints(dir / "sub" / "b.yep");
  store.KeepPrints(dir / "sub" / "b.yep", {b.stamp, b.prints});
  store.Flush();
  EXPECT_EQ(marksOfScan(), (std::vector<std::vector<std::string>>{{"warm", "warm", "koto", "-"}, {"koto"}}));
  // a.yep written again (its voices in another order): its kept prints are of an older file.
  test::TestFile other = Base();
  std::swap(other.voices[0], other.voices[2]);
  test::WriteBytes(dir / "a.yep", test::BuildFile(other));
  std::filesystem::last_write_time(dir / "a.yep",
                                   std::filesystem::last_write_time(dir / "a.yep") + std::chrono::seconds(2));
  EXPECT_EQ(marksOfScan(), (std::vector<std::vector<std::string>>{{"-", "-", "-", "-"}, {"koto"}}));
}

}  // namespace
}  // namespace quorvan
