#include <gtest/gtest.h>

#include <random>

#include "text/EscapedText.h"
#include "system/FileNameRules.h"

namespace quorvan {
namespace {

using namespace std::string_view_literals;

struct Case {
  std::string_view in, out;
};

TEST(EscapedText, NamesKeepLatin1AndEscapeEveryControlByte) {
  const Case cases[] = {
      {"Grand Piano", "Grand Piano"},
      {"Caf\xE9 \xA0\xFF", "Caf\xE9 \xA0\xFF"},  // printable Latin-1 stays one byte
      {"a\tb\nc\\d", "a\\tb\\nc\\\\d"},
      {"\x1B[2J\r\x7F", "\\x1B[2J\\x0D\\x7F"},
      {"\x80\x9B\x9F", "\\x80\\x9B\\x9F"},  // C1: CSI in an 8-bit terminal
      {"x\0y"sv, "x\\x00y"},
      {"\\x41", "\\\\x41"},  // an escape's look-alike stays apart
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(EscapedName(in), out) << in;
}

TEST(EscapedText, PathsKeepUtf8AndEscapeControlsAndBrokenBytes) {
  const Case cases[] = {
      {"dir/Zkou\xC5\xA1ka \xE9\x9F\xB3.yep", "dir/Zkou\xC5\xA1ka \xE9\x9F\xB3.yep"},
      {"\xF0\x9F\x8E\xB9.yep", "\xF0\x9F\x8E\xB9.yep"},
      {"a\tb\n1\t2c", "a\\tb\\n1\\t2c"},
      {"\x1B]0;x\x07", "\\x1B]0;x\\x07"},
      {"\xC2\x9B"
       "1m \xC2\xA0",
       "\\xC2\\x9B1m \xC2\xA0"},                            // C1 as UTF-8, then a no-break space
      {"\xE9.yep", "\\xE9.yep"},                            // Latin-1, not UTF-8
      {"\xC3", "\\xC3"},                                    // cut short at the end
      {"\xE2\x82x", "\\xE2\\x82x"},                         // cut short before a letter
      {"\xC0\xAF", "\\xC0\\xAF"},                           // overlong '/'
      {"\xED\xA0\x80", "\\xED\\xA0\\x80"},                  // a surrogate
      {"\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},         // above U+10FFFF
      {"\x80\xBF", "\\x80\\xBF"},                           // stray continuation bytes
      {"a\xE2\x80\xAEpdf.yep", "a\\xE2\\x80\\xAEpdf.yep"},  // right-to-left override
      {"\xE2\x80\xAAx\xE2\x81\xA6y\xE2\x81\xA9",
       "\\xE2\\x80\\xAAx\\xE2\\x81\\xA6y\\xE2\\x81\\xA9"},                               // embedding, isolates
      {"\xE2\x80\xA9\xE2\x80\xAF\xE2\x81\xAA", "\xE2\x80\xA9\xE2\x80\xAF\xE2\x81\xAA"},  // their neighbours stay
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(EscapedPath(in), out) << in;
  // A backslash of a name is escaped; one that only separates folders is not.
  EXPECT_EQ(EscapedPath("a\\x41\\b"), FileNamesHoldBackslashes() ? "a\\\\x41\\\\b" : "a\\x41\\b");
}

TEST(EscapedText, WindowsShowControlCharactersAsSymbols) {
  const Case cases[] = {
      {"Piano", "Piano"},
      {"Caf\xE9", "Caf\xC3\xA9"},
      {"a\tb\n\x1B\x7F",
       "a\xE2\x90\x89"
       "b\xE2\x90\x8A\xE2\x90\x9B\xE2\x90\xA1"},
      {std::string_view("\0\x1F", 2), "\xE2\x90\x80\xE2\x90\x9F"},
      {"\x85\xA0", "\xEF\xBF\xBD\xC2\xA0"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(VisibleNameUtf8(in), out) << in;
  EXPECT_FALSE(HasControlCharacter("Caf\xE9 \xA0~"));
  for (const std::string_view name : {"\t", "a\x1F", "\x7F", "\x80", "\x9F"})
    EXPECT_TRUE(HasControlCharacter(name)) << name;
}

// Reads the escapes back: "\\t", "\\n", "\\\\" and "\\xHH" as the bytes they stand for.
std::string Unescaped(std::string_view text) {
  std::string bytes;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      bytes.push_back(text[i]);
    } else if (text[++i] == 'x') {
      bytes.push_back(static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16)));
      i += 2;
    } else {
      bytes.push_back(text[i] == 't' ? '\t' : text[i] == 'n' ? '\n' : text[i]);
    }
  }
  return bytes;
}

// Random bytes of every value: the escaped text holds no control byte and no tab or line
// end, and reads back as exactly the bytes it came from.
TEST(EscapedText, AnyBytesComeBackFromTheirEscapedText) {
  std::mt19937 random(26);
  for (int round = 0; round < 2000; ++round) {
    std::string bytes(random() % 12, '\0');
    for (char& b : bytes) b = static_cast<char>(random() % 3 == 0 ? 0x80 + random() % 0x80 : random() % 0x100);
    std::vector<std::string> forms = {EscapedName(bytes)};
    if (FileNamesHoldBackslashes()) forms.push_back(EscapedPath(bytes));  // else no path holds these bytes
    for (const std::string& escaped : forms) {
      for (const char c : escaped) {
        const auto byte = static_cast<unsigned char>(c);
        ASSERT_TRUE(byte >= 0x20 && byte != 0x7F) << escaped;
      }
      ASSERT_EQ(Unescaped(escaped), bytes);
    }
  }
}

}  // namespace
}  // namespace quorvan
