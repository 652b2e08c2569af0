/*
 * Checks the order of rows in a voice list. A row is a VoiceRef, a file index and a voice index,
 * both from 0, so sorting rearranges these pairs and leaves the files as they are. The tests build
 * LibraryFile objects in memory, sort their rows with SortVoices by a column and direction, and
 * compare the pairs. MergeVoices must reach the same order when rows are appended to a list
 * already sorted that way.
 */
#include <gtest/gtest.h>

#include "library/SortVoices.h"

namespace quorvan {
namespace {

LibraryFile File(std::string relative, std::string model, std::vector<LibraryVoice> voices) {
  LibraryFile file;
  file.relative = std::move(relative);
  file.model = std::move(model);
  file.voices = std::move(voices);
  return file;
}

// Piano and piano are not equal keys: when only case differs the bytes decide, so Piano comes
// first although its file is second, and descending swaps the two. The voices with 104 freed are
// equal and stay {0, 1}, {1, 1} both ways.
TEST(SortVoices, ByEveryColumnEitherWayEqualKeysInFileOrder) {
  const std::vector<LibraryFile> files = {
      File("b/Zeta.yep", "PSR-S650", {{1, "063-000-002", "piano", 900}, {2, "010-000-001", "Bass", 104}}),
      File("a.yep", "PSR-A2000", {{1, "063-000-001", "Piano", 1000}, {2, "063-000-010", "accordion", 104}}),
  };
  using C = LibraryColumn;
  struct Case {
    C column;
    bool descending;
    std::vector<VoiceRef> order;
  };
  const Case cases[] = {
      {C::Name, false, {{1, 1}, {0, 1}, {1, 0}, {0, 0}}},  // accordion, Bass, Piano, piano
      {C::Name, true, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}},
      {C::Codes, false, {{0, 1}, {1, 0}, {0, 0}, {1, 1}}},
      {C::Freed, false, {{0, 1}, {1, 1}, {0, 0}, {1, 0}}},  // 104 and 104 in file order, 900, 1000 (not as text)
      {C::Freed, true, {{1, 0}, {0, 0}, {0, 1}, {1, 1}}},
      {C::Model, false, {{1, 0}, {1, 1}, {0, 0}, {0, 1}}},
      {C::FileName, false, {{1, 0}, {1, 1}, {0, 0}, {0, 1}}},
      {C::Folder, true, {{0, 0}, {0, 1}, {1, 0}, {1, 1}}},  // "b", then the top folder
  };
  for (const Case& c : cases) {
    std::vector<VoiceRef> rows = AllVoices(files);
    SortVoices(files, rows, c.column, c.descending);
    EXPECT_EQ(rows, c.order) << static_cast<int>(c.column) << (c.descending ? " descending" : "");
    // The second file's rows arriving after the first file's were sorted.
    std::vector<VoiceRef> merged = {{0, 1}, {0, 0}};
    SortVoices(files, merged, c.column, c.descending);
    merged.insert(merged.end(), {{1, 1}, {1, 0}});
    // The 2 is the number of rows at the front already sorted. The rows behind them may be in any
    // order: by Codes ascending, 063-000-010 arrives before 063-000-001. Each pair also arrives
    // with voice 1 ahead of voice 0, so keeping the incoming order for equal keys would fail the
    // Model case.
    MergeVoices(files, merged, 2, c.column, c.descending);
    EXPECT_EQ(merged, c.order) << static_cast<int>(c.column) << (c.descending ? " descending, merged" : " merged");
  }
}

TEST(SortVoices, NumbersInTextsGoByTheirValue) {
  // Each list in the order the sort gives, whichever order the files come in.
  const std::vector<std::vector<std::string>> orders = {
      {"f2.yep", "f14.yep", "F134.yep", "f1340.yep"},
      {"Pad 9", "pad 10", "Pad 10a", "Pad 10b"},
      {"v001.yep", "v01.yep", "v1.yep"},  // one value: then bytes ("0" < "1")
      {"x", "x0", "x0a", "xa"},
      {"Piano 99999999999999999999", "Piano 100000000000000000000"},  // longer than any integer type
  };
  for (const auto& order : orders) {
    std::vector<LibraryFile> files;
    // Files go in backwards, so two texts wrongly found equal would stay in file order, which is
    // the wrong way round.
    for (auto at = order.rbegin(); at != order.rend(); ++at)
      files.push_back(File(*at, "PSR-S650", {{1, "000-000-001", *at}}));
    for (const LibraryColumn column : {LibraryColumn::FileName, LibraryColumn::Name}) {
      std::vector<VoiceRef> rows = AllVoices(files);
      SortVoices(files, rows, column, false);
      std::vector<std::string> sorted;
      for (const VoiceRef& r : rows) sorted.push_back(files[r.file].relative);
      EXPECT_EQ(sorted, order) << static_cast<int>(column);
    }
  }
}

TEST(SortVoices, VoicesThatSoundLikeNoOtherGoLastEitherWay) {
  std::vector<LibraryFile> files = {
      File("a.yep", "PSR-S650",
           {{1, "000-000-001", "a"}, {2, "000-000-002", "b"}, {3, "000-000-003", "c"}, {4, "000-000-004", "d"}})};
  // Pairs of voice index and count: b has 2 others, d has 1, a and c have 0. Ascending gives d, b,
  // a, c, so 0 does not sort as the smallest number.
  for (const auto& [v, others] : std::vector<std::pair<std::size_t, std::uint32_t>>{{0, 0}, {1, 2}, {2, 0}, {3, 1}}) {
    files[0].voices[v].others = others;
  }
  for (const bool descending : {false, true}) {
    std::vector<VoiceRef> rows = AllVoices(files);
    SortVoices(files, rows, LibraryColumn::SameSound, descending);
    const std::vector<VoiceRef> expected = descending ? std::vector<VoiceRef>{{0, 1}, {0, 3}, {0, 0}, {0, 2}}
                                                      : std::vector<VoiceRef>{{0, 3}, {0, 1}, {0, 0}, {0, 2}};
    EXPECT_EQ(rows, expected) << (descending ? "descending" : "ascending");
  }
}

// An order of the caller's own decides the text columns, and only those.
TEST(SortVoices, AGivenTextOrderDecidesTheTextColumns) {
  const std::vector<LibraryFile> files = {
      File("a.yep", "PSR-S650", {{1, "000-000-001", "x", 5}, {2, "000-000-002", "y", 10}})};
  // A negative result puts a first. Voices 1 and 0 give -1, so y precedes x even by Model, where
  // both texts are the same.
  const TextOrder reversed = [](const VoiceRef& a, const VoiceRef& b) {
    return a.voice > b.voice ? -1 : a.voice < b.voice;
  };
  for (const auto& [column, order] : std::vector<std::pair<LibraryColumn, std::vector<VoiceRef>>>{
           {LibraryColumn::Name, {{0, 1}, {0, 0}}},  // "y" first: by the order given
           {LibraryColumn::Model, {{0, 1}, {0, 0}}},
           {LibraryColumn::Codes, {{0, 0}, {0, 1}}},  // by the codes, as without it
           {LibraryColumn::Freed, {{0, 0}, {0, 1}}},
       }) {
    std::vector<VoiceRef> rows = AllVoices(files);
    SortVoices(files, rows, column, false, reversed);
    EXPECT_EQ(rows, order) << static_cast<int>(column);
  }
  // A single row is already sorted, which makes the 1 passed below valid.
  std::vector<VoiceRef> rows = {{0, 0}};
  rows.push_back({0, 1});
  MergeVoices(files, rows, 1, LibraryColumn::Name, false, reversed);
  EXPECT_EQ(rows, (std::vector<VoiceRef>{{0, 1}, {0, 0}}));
}

// The split is at the last slash; without one the folder is empty.
TEST(SortVoices, PathParts) {
  EXPECT_EQ(FileNamePart("a/b/c.yep"), "c.yep");
  EXPECT_EQ(FolderPart("a/b/c.yep"), "a/b");
  EXPECT_EQ(FileNamePart("c.yep"), "c.yep");
  EXPECT_EQ(FolderPart("c.yep"), "");
}

}  // namespace
}  // namespace quorvan
