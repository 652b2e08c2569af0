#include <gtest/gtest.h>

#include "library/VoiceSearch.h"

namespace quorvan {
namespace {

LibraryFile File(std::string relative, std::vector<LibraryVoice> voices) {
  LibraryFile file;
  file.relative = std::move(relative);
  file.voices = std::move(voices);
  return file;
}

TEST(VoiceSearch, NameOrPathContainsTheTextWithoutCaseCodesBeginWithIt) {
  const std::vector<LibraryFile> files = {
      File("Indian/Sitars.yep", {{1, "063-000-001", "Sitar Lead"}, {2, "004-000-105", "Tanpura"}}),
      File("piano.YEP",
           {{1, "063-001-128", "Grand Piano"}, {2, "000-000-010", "Pad [x]"}, {3, "010-000-001", "\xC9tude"}}),
  };
  const std::vector<VoiceRef> all = AllVoices(files);
  ASSERT_EQ(all.size(), 5u);
  const std::pair<const char*, std::vector<VoiceRef>> cases[] = {
      {"", all},
      {"SITAR", {{0, 0}, {0, 1}}},  // the path of both, the name of one
      {"lead", {{0, 0}}},
      {"indian/s", {{0, 0}, {0, 1}}},       // folders are part of the path
      {"PIANO", {{1, 0}, {1, 1}, {1, 2}}},  // the file name matches every voice in it
      {"063-00", {{0, 0}, {1, 0}}},
      {"063-000-001", {{0, 0}}},
      {"000", {{1, 1}}},  // codes begin with it; 063-000-001 only contains it
      {"001", {}},
      {"01", {{1, 2}}},
      {"[X]", {{1, 1}}},           // only letters lose their case
      {"\xC3\xA9tude", {{1, 2}}},  // the text is UTF-8, the name Latin-1: "étude" finds "Étude"
      {"\xC9tu", {}},              // a byte that is not UTF-8 is alike only to itself
      {"etude", {}},               // accents stay
      {"Sitar Lead ", {}},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(FilterVoices(files, all, text), expected) << text;
}

TEST(VoiceSearch, FoldsCaseOverAllOfUnicodeInNamesAndPaths) {
  const std::vector<LibraryFile> files = {
      File("\xC3\x9Cn\xC3\xAF"
           "code name.yep",
           {{1, "000-000-001", "Lead"}}),  // "Ünïcode name.yep"
      File("k.yep", {{1, "000-000-002",
                      "\xDCN\xCF"
                      "CODE"},
                     {2, "000-000-003",
                      "Stra\xDF"
                      "e"}}),  // "ÜNÏCODE", "Straße"
  };
  const std::vector<VoiceRef> all = AllVoices(files);
  const std::pair<const char*, std::vector<VoiceRef>> cases[] = {
      {"\xC3\xBCn\xC3\xAF"
       "code",
       {{0, 0}, {1, 0}}},  // "ünïcode": the path of one, the name of the other
      {"\xC3\x9CN\xC3\x8F"
       "CODE",
       {{0, 0}, {1, 0}}},  // "ÜNÏCODE"
      {"STRASSE", {{1, 1}}},
      {"stra\xC3\x9F", {{1, 1}}},  // "straß"
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(FilterVoices(files, all, text), expected) << text;
}

TEST(VoiceSearch, KeepsTheOrderOfTheRowsItIsGiven) {
  const std::vector<LibraryFile> files = {File("a.yep", {{1, "000-000-001", "Oboe"}, {2, "000-000-002", "Bassoon"}}),
                                          File("b.yep", {{1, "000-000-003", "Oboe d'amore"}})};
  const std::vector<VoiceRef> rows = {{1, 0}, {0, 1}, {0, 0}};
  EXPECT_EQ(FilterVoices(files, rows, "oboe"), (std::vector<VoiceRef>{{1, 0}, {0, 0}}));
}

TEST(VoiceSearch, OneOfEachSoundLeavesOutTheRepeatsAndStillSearches) {
  std::vector<LibraryFile> files = {File("a.yep", {{1, "000-000-001", "Oboe"}, {2, "000-000-002", "Bassoon"}}),
                                    File("b.yep", {{1, "000-000-003", "Oboe d'amore"}, {2, "000-000-004", "Fagotto"}})};
  files[1].voices[0].repeat = true;
  files[1].voices[1].repeat = true;
  const std::vector<VoiceRef> all = AllVoices(files);
  EXPECT_EQ(FilterVoices(files, all, "", true), (std::vector<VoiceRef>{{0, 0}, {0, 1}}));
  EXPECT_EQ(FilterVoices(files, all, "oboe", true), (std::vector<VoiceRef>{{0, 0}}));
  EXPECT_EQ(FilterVoices(files, all, "oboe", false), (std::vector<VoiceRef>{{0, 0}, {1, 0}}));
}

}  // namespace
}  // namespace quorvan
