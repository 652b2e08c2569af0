// The marks file of an export: written, read back, and refused when it is not one.
#include <gtest/gtest.h>

#include "tags/MarksJson.h"

namespace quorvan {
namespace {

// The second key's high half opens with the digits 0123, and its marks mix Japanese, a character
// outside the BMP, quotes, a line end and a backslash, so one round trip covers both the
// fingerprint's digits and the escapes.
TEST(MarksJson, ReadsBackWhatItWrites) {
  MarksOfSounds marks;
  marks[{1, 2}] = {{"favourite", "Warm"}, ""};
  marks[{0xFFFFFFFFFFFFFFFF, 0x0123456789ABCDEF}] = {{"和風", "\xF0\x9F\x8E\xB9 keys"},
                                                     "from \"pack 3\"\nneeds the pedal \\ ok"};
  marks[{5, 0}] = {{}, "only a note"};
  const std::string json = MarksJson(marks);
  EXPECT_EQ(json.find_first_of("\x80\xFF"), std::string::npos) << "ASCII only";
  EXPECT_NE(json.find("\"sound\":\"0123456789abcdefffffffffffffffff\""), std::string::npos) << json;
  std::string error;
  const auto read = ParseMarksJson(json, error);
  ASSERT_EQ(error, "");
  // The parser gives a sequence of pairs; put into the same type as `marks`, the two compare
  // whatever the order, which is checked by itself below.
  MarksOfSounds back(read.begin(), read.end());
  EXPECT_EQ(back, marks);
  // Sounds in the order of their fingerprints, one a line.
  ASSERT_EQ(read.size(), 3u);
  // {5, 0} comes before {1, 2} because the high halves 0 and 2 are compared first; by the low
  // halves, 1 would come before 5.
  EXPECT_EQ(read[0].first, (SoundFingerprint{5, 0}));  // high half first
  EXPECT_EQ(read[2].first, (SoundFingerprint{0xFFFFFFFFFFFFFFFF, 0x0123456789ABCDEF}));
}

TEST(MarksJson, KeysItDoesNotKnowArePassedOver) {
  std::string error;
  // The unknown values hold a nested object, an array, each literal and a number with an exponent,
  // so the parser must read past whole values and still find the sounds after them.
  const auto read = ParseMarksJson(
      R"({"made_by":{"program":["x",1,true,null]},"sounds":[{"sound":"00000000000000010000000000000002","rating":4.5e1,"tags":["a"]}]})",
      error);
  ASSERT_EQ(error, "");
  ASSERT_EQ(read.size(), 1u);
  // The 32 digits are the high half and then the low: 0000000000000001 and 0000000000000002 make
  // {2, 1}.
  EXPECT_EQ(read[0].first, (SoundFingerprint{2, 1}));
  EXPECT_EQ(read[0].second, (SoundMarks{{"a"}, ""}));
}

TEST(MarksJson, WhatIsNoMarksFileIsRefusedWhole) {
  // In most cases this sound stands before the faulty one, so a parser that handed back what it
  // had read up to the fault would fail the test for an empty result.
  const char* good = R"({"sound":"00000000000000000000000000000001","tags":["a"]},)";
  struct Case {
    const char* name;
    std::string json;
  };
  const Case cases[] = {
      {"not JSON", "tags: warm"},
      {"no sounds", R"({"tags":[]})"},
      {"cut short", std::string(R"({"sounds":[)") + good},
      {"short fingerprint", std::string(R"({"sounds":[)") + good + R"({"sound":"0001"}]})"},
      {"fingerprint not hex",
       std::string(R"({"sounds":[)") + good + R"({"sound":"0000000000000000000000000000000g"}]})"},
      {"no fingerprint", std::string(R"({"sounds":[)") + good + R"({"tags":["b"]}]})"},
      {"tag with a comma",
       std::string(R"({"sounds":[)") + good + R"({"sound":"00000000000000000000000000000002","tags":["a,b"]}]})"},
      {"lone surrogate",
       std::string(R"({"sounds":[)") + good + R"({"sound":"00000000000000000000000000000002","note":"\ud83c"}]})"},
      {"text after the end", R"({"sounds":[]} x)"},
  };
  for (const Case& c : cases) {
    // Made anew for each case, so that an earlier case's message cannot pass for this one's.
    std::string error;
    EXPECT_TRUE(ParseMarksJson(c.json, error).empty()) << c.name;
    EXPECT_NE(error, "") << c.name;
  }
}

}  // namespace
}  // namespace quorvan
