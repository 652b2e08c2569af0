#include <gtest/gtest.h>

#include "library/CaseFold.h"

namespace quorvan {
namespace {

TEST(CaseFold, TextContainsThePartWithoutCaseOverAllOfUnicode) {
  struct Case {
    const char* text;
    TextEncoding encoding;
    const char* part;  // UTF-8
    bool contains;
  };
  constexpr auto latin1 = TextEncoding::Latin1, utf8 = TextEncoding::Utf8;
  const Case cases[] = {
      {"\xC3\x9Cn\xC3\xAF"
       "code name.yep",
       utf8,
       "\xC3\xBCn\xC3\xAF"
       "code",
       true},  // "Ünïcode" / "ünïcode"
      {"\xDCn\xEF"
       "code",
       latin1,
       "\xC3\xBCN\xC3\x8F"
       "CODE",
       true},  // Latin-1 "Ünïcode" / "üNÏCODE"
      {"Stra\xDF"
       "e",
       latin1, "STRASSE", true},  // "ß" is "ss"
      {"STRASSE", utf8,
       "stra\xC3\x9F"
       "e",
       true},
      {"\xB5s", latin1,
       "\xCE\x9C"
       "S",
       true},                                                              // micro sign, Greek capital mu
      {"\xCE\xA3\xCE\x8A\xCE\xA3\xCE\xA5\xCE\xA6\xCE\x9F\xCE\xA3", utf8,   // "ΣΊΣΥΦΟΣ"
       "\xCF\x83\xCE\xAF\xCF\x83\xCF\x85\xCF\x86\xCE\xBF\xCF\x82", true},  // "σίσυφος", final sigma
      {"\xD0\x91\xD0\xB0\xD0\xBB\xD0\xB0\xD0\xBB\xD0\xB0\xD0\xB9\xD0\xBA\xD0\xB0", utf8,  // "Балалайка"
       "\xD0\x91\xD0\x90\xD0\x9B\xD0\x90", true},                                         // "БАЛА"
      {"\xF0\x90\x90\x80", utf8, "\xF0\x90\x90\xA8", true},                               // Deseret, past the BMP
      {"\xE2\x84\xAA"
       "elvin",
       utf8, "kelvin", true},                     // the Kelvin sign is a k
      {"\xC3\xA9t\xC3\xA9", utf8, "ete", false},  // accents stay
      {"\xC9tude", latin1, "\xC3\xA9tude", true},
      {"\xC9tude", latin1, "\xC9tude", false},  // a part that is not UTF-8 matches no Latin-1 letter
      {"a\xFC.yep", utf8, "\xFC", true},        // a lone byte matches the same byte
      {"a\xFC.yep", utf8, "\xC3\xBC", false},   // and no letter
      {"\xC3\xBC", utf8, "\xC3", false},        // a sequence cut short is not the character
      {"x\xC3", utf8, "\xC3", true},
      {"\xC0\xAF", utf8, "/", false},                // an overlong form is two lone bytes
      {"\xED\xA0\x80", utf8, "\xED\xA0\x80", true},  // a surrogate's bytes: three lone bytes, alike to themselves
      {"", utf8, "", true},
      {"abc", latin1, "abcd", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ContainsFolded(c.text, c.encoding, FoldCase(c.part, TextEncoding::Utf8)), c.contains)
        << c.text << " / " << c.part;
  }
}

}  // namespace
}  // namespace quorvan
