// The text a console is given: UTF-8 as UTF-16, "\n" as CR LF, however the writes cut it.
#include <gtest/gtest.h>

#include <ostream>

#include "cli/ConsoleBuffer.h"

namespace quorvan::cli {
namespace {

struct Case {
  const char* what;
  std::vector<std::string> writes;  // each written, then flushed
  std::u16string shown;             // all the console was given
};
void PrintTo(const Case& c, std::ostream* out) { *out << c.what; }

class ConsoleBufferCases : public testing::TestWithParam<Case> {};

TEST_P(ConsoleBufferCases, GivesTheConsoleUnicodeText) {
  std::u16string shown;
  int calls = 0;
  ConsoleBuffer buffer([&](std::u16string_view text) {
    shown += text;
    ++calls;
    return true;
  });
  std::ostream out(&buffer);
  for (const std::string& w : GetParam().writes) out << w << std::flush;
  EXPECT_TRUE(out.good());
  EXPECT_EQ(shown, GetParam().shown);
  EXPECT_LE(calls, static_cast<int>(GetParam().writes.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ConsoleBufferCases,
    testing::Values(Case{"Latin1NameAndLineEnds",
                         {"000-112-001  Caf\xC3\xA9 M\xC3\xBCller\n\n"},
                         u"000-112-001  Café Müller\r\n\r\n"},
                    Case{"PathInThreeScripts",
                         {"C:\\\xC3\x84rger \xD0\x9B\xD1\x8E\xD1\x82\xD0\xBD\xD1\x8F \xE6\x97\xA5\xE6\x9C\xAC.yep\n"},
                         u"C:\\Ärger Лютня 日本.yep\r\n"},
                    Case{"CharacterCutBetweenWrites", {"\xE6\x97", "\xA5\n"}, u"日\r\n"},
                    Case{"BeyondTheBasicPlane", {"\xF0\x9D\x84", "\x9E"}, u"\U0001D11E"},
                    Case{"StrayBytes",
                         {"a\xFF"
                          "b\xC3(\xED\xA0\x80\n"},
                         u"a\uFFFDb\uFFFD(\uFFFD\uFFFD\uFFFD\r\n"},
                    Case{"CarriageReturnKept", {"a\r\nb"}, u"a\r\r\nb"}),
    [](const testing::TestParamInfo<Case>& param) { return std::string(param.param.what); });

// A console that takes nothing more fails the stream, so that the command reports it.
TEST(ConsoleBuffer, AFailedWriteFailsTheStream) {
  ConsoleBuffer buffer([](std::u16string_view) { return false; });
  std::ostream out(&buffer);
  out << "x\n" << std::flush;
  EXPECT_TRUE(out.bad());
}

// Much text without a flush is passed on as it comes, never cutting a character.
TEST(ConsoleBuffer, LongTextIsPassedOnWholeCharacters) {
  std::u16string shown;
  int calls = 0;
  ConsoleBuffer buffer([&](std::u16string_view text) {
    shown += text;
    ++calls;
    return true;
  });
  std::ostream out(&buffer);
  std::string text;
  for (int i = 0; i < 5000; ++i) text += "\xC3\xA9";
  for (char c : text) out.put(c);
  EXPECT_GE(calls, 1);
  out.flush();
  EXPECT_EQ(shown, std::u16string(5000, u'é'));
}

}  // namespace
}  // namespace quorvan::cli
