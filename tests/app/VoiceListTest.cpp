/*
 * Checks the voice list's text: the file's name, a fixed heading, then one line per voice of the
 * document, with a line end the caller can choose.
 */
#include <gtest/gtest.h>

#include "app/Startup.h"
#include "app/VoiceList.h"
#include "tests/support/FileBuilder.h"

namespace quorvan {
namespace {

const std::string kHead = "\r\n\r\nMSB-LSB-PC   Voice name\r\n=======================\r\n";

TEST(VoiceListText, BlankPaneHasOnlyTheHeader) {
  const Pane pane = BlankPane(Model::S650);
  EXPECT_EQ(VoiceListText(pane.FileName, pane.doc), "No name.yep" + kHead);
}

TEST(VoiceListText, OneLinePerVoiceWithThreeDigitCodes) {
  test::TestFile f;
  // The first two numbers print as stored but the third one higher, so 0 becomes 001 and 127
  // becomes 128. The last row's pairs overwrite name bytes by position, giving two blanks, B,
  // zero, C; the blanks go and the zero ends the name, which leaves B.
  f.voices = {{"Grand Piano", 63, 0, 0},
              {"Strings", 63, 1, 127},
              {"", 0, 0, 5},            // the name field begins with a zero byte
              {"  Pad  ", 127, 99, 9},  // leading blanks go, blanks before the zero byte stay
              {"SixteenCharsLong", 8, 10, 99},
              {"A", 1, 2, 3, {{0, ' '}, {1, ' '}, {2, 'B'}, {3, 0}, {4, 'C'}}}};  // cut at the zero byte
  const Document doc = test::BuildDocument(f);
  EXPECT_EQ(VoiceListText("My voices.yep", doc), "My voices.yep" + kHead +
                                                     "063-000-001  Grand Piano\r\n"
                                                     "063-001-128  Strings\r\n"
                                                     "000-000-006  \r\n"
                                                     "127-099-010  Pad  \r\n"
                                                     "008-010-100  SixteenCharsLong\r\n"
                                                     "001-002-004  B\r\n");
  // The heading must take the given line end too. The 62 characters are 3 for the name and its
  // line ends, 24 for each heading line and 11 for the first code.
  const std::string lf = VoiceListText("x", doc, "\n");
  EXPECT_EQ(lf.substr(0, 62), "x\n\nMSB-LSB-PC   Voice name\n=======================\n063-000-001");
  EXPECT_EQ(lf.find('\r'), std::string::npos);
}

}  // namespace
}  // namespace quorvan
