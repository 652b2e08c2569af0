#include <gtest/gtest.h>

#include "text/JsonText.h"

namespace quorvan {
namespace {

struct Case {
  std::string_view in, out;
};

TEST(JsonText, StringsAreAsciiJsonThatCannotEndTheLine) {
  const Case utf8[] = {
      {"Piano", "\"Piano\""},
      {"q\"b\\s/", "\"q\\\"b\\\\s/\""},
      {"a\tb\nc\r\x1B\x7F", "\"a\\tb\\nc\\r\\u001b\\u007f\""},
      {"\xC5\xA1\xC2\x9B", "\"\\u0161\\u009b\""},
      {"\xF0\x9F\x8E\xB9", "\"\\ud83c\\udfb9\""},
      {"\xE9x\xC3", "\"\\ufffdx\\ufffd\""},
      {"", "\"\""},
  };
  for (const auto& [in, out] : utf8) EXPECT_EQ(JsonString(in), out) << in;
  const Case latin1[] = {
      {"Caf\xE9", "\"Caf\\u00e9\""},
      {"\x85\xFF\n\"", "\"\\u0085\\u00ff\\n\\\"\""},
  };
  for (const auto& [in, out] : latin1) EXPECT_EQ(JsonLatin1String(in), out) << in;
}

// "\xC0\x80" is an overlong form of the zero byte: it has the shape of a two-byte character, but
// UTF-8 forbids it.
TEST(JsonText, WellFormedUtf8IsTold) {
  const std::pair<std::string_view, bool> cases[] = {{"", true},      {"a/b.yep", true},   {"\xE9\x9F\xB3", true},
                                                     {"\xE9", false}, {"\xC0\x80", false}, {"a\xFF", false}};
  for (const auto& [text, wellFormed] : cases) EXPECT_EQ(IsWellFormedUtf8(text), wellFormed) << text;
}

}  // namespace
}  // namespace quorvan
