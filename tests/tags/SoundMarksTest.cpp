// What may be a tag or a note, and which tags are one.
#include <gtest/gtest.h>

#include "tags/SoundMarks.h"

namespace quorvan {
namespace {

// Counts pieces, not bytes: 40 times "日" is 120 bytes of UTF-8 but 40 characters, which is how the
// limits below are told from limits in bytes.
std::string Repeat(std::string_view piece, std::size_t times) {
  std::string text;
  for (std::size_t i = 0; i < times; ++i) text += piece;
  return text;
}

TEST(TagRefusal, CharactersOfAnyScriptWithoutControlsOrCommas) {
  struct Case {
    std::string tag;
    const char* refusal;  // a part of the reason, or "" for a good tag
  };
  // The limit is 40 code points: 39 letters and one four-byte character are 43 bytes, and would be
  // 41 units of UTF-16, yet pass.
  const Case cases[] = {
      {"warm", ""},
      {"Live set", ""},
      {"восточный", ""},
      {"和風 pad", ""},
      {Repeat("日", 40), ""},
      {Repeat("a", 39) + "\xF0\x9F\x8E\xB9", ""},  // a character outside the BMP counts once
      {"", "empty"},
      {Repeat("日", 41), "at most 40"},
      {"warm,soft", "comma"},
      {"tab\there", "control"},
      {"line\n", "control"},
      {"del\x7F", "control"},
      {"c1 \xC2\x85", "control"},
      {"latin1 \xE9", "UTF-8"},
      {"cut \xE6\x97", "UTF-8"},
  };
  for (const Case& c : cases) {
    const std::string refusal = TagRefusal(c.tag);
    // Good tags need a branch of their own, since searching a refusal for "" finds it in any text
    // and would let a wrong refusal through.
    if (*c.refusal == 0) {
      EXPECT_EQ(refusal, "") << c.tag;
    } else {
      EXPECT_NE(refusal.find(c.refusal), std::string::npos) << c.tag << ": " << refusal;
    }
  }
}

TEST(NoteRefusal, UpTo2000CharactersOfUtf8) {
  EXPECT_EQ(NoteRefusal(""), "");
  // A note may hold the line ends and tabs that a tag may not.
  EXPECT_EQ(NoteRefusal("needs the sustain pedal\nline two\ttab"), "");
  // 2000 characters of two bytes each, so 4000 bytes are still within the limit.
  EXPECT_EQ(NoteRefusal(Repeat("ü", 2000)), "");
  EXPECT_NE(NoteRefusal(Repeat("ü", 2001)).find("2000"), std::string::npos);
  EXPECT_NE(NoteRefusal("\xFF").find("UTF-8"), std::string::npos);
}

TEST(FoldedTag, TagsAlikeButForCaseFoldAlike) {
  // "ß" against "SS" changes the length, and the last letter of "σοφος" is the final sigma, so
  // lowering letter by letter would not make these pairs equal.
  const std::pair<std::string, std::string> alike[] = {
      {"WARM", "warm"}, {"Straße", "STRASSE"}, {"ÜBER", "über"}, {"ΣΟΦΟΣ", "σοφος"}, {"Восток", "ВОСТОК"}};
  for (const auto& [a, b] : alike) EXPECT_EQ(FoldedTag(a), FoldedTag(b)) << a << " / " << b;
  EXPECT_NE(FoldedTag("warm"), FoldedTag("warmer"));
  // Case is folded but accents are kept.
  EXPECT_NE(FoldedTag("u"), FoldedTag("ü"));
  SoundMarks marks{{"Warm", "Live set"}, ""};
  EXPECT_TRUE(marks.Has("WARM"));
  EXPECT_TRUE(marks.Has("live SET"));
  // A tag is matched whole, not by its beginning.
  EXPECT_FALSE(marks.Has("live"));
}

}  // namespace
}  // namespace quorvan
