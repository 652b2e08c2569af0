#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editors/DspTypeTable.h"
#include "editors/EditVoiceSet.h"
#include "editors/VoiceSetRules.h"
#include "tests/support/FileBuilder.h"

namespace quorvan {
namespace {

constexpr std::size_t kMainVolumeRow = 0;
constexpr std::size_t kDspDepthRow = 3;
constexpr std::size_t kVibratoDepthRow = 14;

// A block whose every row holds an in-range value and whose kept bytes carry a pattern.
VoiceSetBlock PatternBlock() {
  VoiceSetBlock b{};
  for (std::size_t i = 0; i < b.size(); ++i) b[i] = static_cast<Byte>(i * 37 % 128);
  b[vsb::kDspDepth] = 50;  // the pattern gives 0 here, below DSP Depth's minimum
  return b;
}

// One text box of the window as the user types into it: the character test, then the
// text-changed rule, then, when the slider moved, the slider step rewriting the text.
struct Box {
  VoiceSetState& state;
  std::size_t row;
  std::string text;
  std::size_t selStart = 0, selLength = 0;

  void SelectAll() { selStart = 0, selLength = text.size(); }
  bool Type(char c) {
    if (!AcceptsTypedChar(text, selStart, selLength, c, VoiceSetRows()[row])) return false;
    text = text.substr(0, selStart) + c + text.substr(selStart + selLength);
    selStart += 1, selLength = 0;
    const int before = state.value[row];
    if (TextChanged(state, row, text) && state.value[row] != before) text = SliderText(state.value[row]);
    return true;
  }
};

TEST(VoiceSetRules, RowsMapToTheirFieldsAndRanges) {
  const auto rows = VoiceSetRows();
  ASSERT_EQ(rows.size(), 17u);
  EXPECT_EQ(rows[kMainVolumeRow].key, "MainVolume");
  EXPECT_EQ(rows[kDspDepthRow].key, "DspDepth");
  EXPECT_EQ(rows[kDspDepthRow].min, 1);
  for (std::size_t i = 0; i < 14; ++i) EXPECT_EQ(rows[i].max, 127) << i;

  // The vibrato rows run Depth, Speed, Delay while their bytes run Speed, Depth, Delay.
  VoiceSetBlock b = PatternBlock();
  b[36] = 0x10, b[37] = 0x20, b[38] = 0x30, b[39] = 7, b[53] = 9, b[57] = 100;
  const VoiceSetState s = OpenVoiceSet(b);
  EXPECT_EQ(rows[14].key, "VibratoDepth");
  EXPECT_EQ(s.value[14], 0x20 - 64);
  EXPECT_EQ(s.value[15], 0x10 - 64);
  EXPECT_EQ(s.value[16], 0x30 - 64);
  EXPECT_EQ(s.value[4], 7);    // JoyUpAssign[0]
  EXPECT_EQ(s.value[13], 9);   // JoyDownAssign[4]
  EXPECT_EQ(s.value[0], 100);  // MainVolume
  for (std::size_t i = 14; i < 17; ++i) {
    EXPECT_EQ(rows[i].min, -64);
    EXPECT_EQ(rows[i].max, 63);
  }
}

TEST(VoiceSetRules, UntouchedCloseWritesTheSameBlockButTheOnOffBytes) {
  VoiceSetBlock b = PatternBlock();
  b[vsb::kDspSwitch] = 5;
  b[vsb::kMonoPolyFlag] = 5;
  b[vsb::kDspTypeMsb] = 0x01, b[vsb::kDspTypeLsb] = 0x05;  // not in the table
  const VoiceSetState s = OpenVoiceSet(b);
  EXPECT_TRUE(s.dspOn);
  EXPECT_TRUE(s.poly);
  EXPECT_FALSE(s.dspType);
  VoiceSetBlock expected = b;
  expected[vsb::kDspSwitch] = 1;
  expected[vsb::kMonoPolyFlag] = 1;
  EXPECT_EQ(CloseVoiceSet(s), expected);

  b[vsb::kDspSwitch] = 0, b[vsb::kMonoPolyFlag] = 0, b[88] = 0x15, b[89] = 0x08;
  const VoiceSetState off = OpenVoiceSet(b);
  EXPECT_FALSE(off.dspOn);
  EXPECT_FALSE(off.poly);
  EXPECT_EQ(off.dspType, 84u);
  EXPECT_EQ(CloseVoiceSet(off), b);
}

// Out-of-range bytes open clamped into the row and are written back as they were unless
// the user changes that row.
TEST(VoiceSetRules, OutOfRangeBytesAreShownClampedAndKeptUntouched) {
  VoiceSetBlock b = PatternBlock();
  b[vsb::kMainVolume] = 200;
  b[vsb::kVibratoDepth] = 128;
  b[vsb::kVibratoSpeed] = 255;
  b[vsb::kDspDepth] = 0;
  b[vsb::kDspSwitch] = 1, b[vsb::kMonoPolyFlag] = 1;
  VoiceSetState s = OpenVoiceSet(b);
  EXPECT_EQ(s.value[kMainVolumeRow], 127);
  EXPECT_EQ(s.value[14], 63);
  EXPECT_EQ(s.value[15], 63);
  EXPECT_EQ(s.value[kDspDepthRow], 1);
  EXPECT_EQ(CloseVoiceSet(s), b);

  // The arrow at the shown end changes nothing; the other arrow touches the row.
  EXPECT_FALSE(ArrowStep(s, kMainVolumeRow, +1));
  EXPECT_FALSE(ArrowStep(s, kDspDepthRow, -1));
  EXPECT_EQ(CloseVoiceSet(s), b);
  EXPECT_TRUE(ArrowStep(s, kMainVolumeRow, -1));
  SetRowValue(s, 14, -3);
  const VoiceSetBlock out = CloseVoiceSet(s);
  EXPECT_EQ(out[vsb::kMainVolume], 126);
  EXPECT_EQ(out[vsb::kVibratoDepth], 61);
  EXPECT_EQ(out[vsb::kVibratoSpeed], 255);
  EXPECT_EQ(out[vsb::kDspDepth], 0);
}

TEST(VoiceSetRules, ArrowsStopAtTheEnds) {
  VoiceSetBlock b = PatternBlock();
  b[vsb::kMainVolume] = 127, b[vsb::kReverbDepth] = 0, b[vsb::kVibratoDepth] = 0, b[vsb::kVibratoSpeed] = 127;
  VoiceSetState s = OpenVoiceSet(b);
  EXPECT_FALSE(ArrowStep(s, 0, +1));
  EXPECT_FALSE(ArrowStep(s, 1, -1));
  EXPECT_FALSE(ArrowStep(s, 14, -1));
  EXPECT_FALSE(ArrowStep(s, 15, +1));
  EXPECT_EQ(s.touched, (std::array<bool, kVoiceSetRowCount>{}));
  EXPECT_TRUE(ArrowStep(s, 14, +1));
  EXPECT_EQ(s.value[14], -63);
  EXPECT_TRUE(ArrowStep(s, 1, +1));
  EXPECT_EQ(s.value[1], 1);
  EXPECT_EQ(CloseVoiceSet(s)[vsb::kVibratoDepth], 1);
}

TEST(VoiceSetRules, TypingIntoATextBox) {
  struct Case {
    const char* what;
    std::size_t row;
    int start;   // slider value before typing
    bool clear;  // start from an empty box instead of the selected value
    std::string keys;
    std::string accepted;  // '1' or '0' per key
    std::string text;
    int value;
  };
  const Case cases[] = {
      {"lone minus, then a digit", kVibratoDepthRow, 10, false, "-5", "11", "-5", -5},
      {"zero after a lone minus", kVibratoDepthRow, 10, false, "-0", "10", "-", 10},
      {"minus then the lowest value", kVibratoDepthRow, 0, false, "-64", "111", "-64", -64},
      {"below the lowest value", kVibratoDepthRow, 0, false, "-65", "110", "-6", -6},
      {"above the highest value", kVibratoDepthRow, 0, false, "64", "10", "6", 6},
      {"minus in a 0..127 row", kMainVolumeRow, 100, false, "-", "0", "100", 100},
      {"128 cannot be completed", kMainVolumeRow, 100, true, "128", "110", "12", 12},
      {"0000 into an empty box", kMainVolumeRow, 100, true, "0000", "1111", "0000", 0},
      {"0 in DSP Depth", kDspDepthRow, 40, false, "0", "0", "40", 40},
      {"letters and signs", kMainVolumeRow, 100, false, "a+. 7", "00001", "7", 7},
  };
  for (const Case& c : cases) {
    VoiceSetState s = OpenVoiceSet(PatternBlock());
    s.value[c.row] = c.start;
    Box box{s, c.row, c.clear ? "" : SliderText(c.start)};
    if (c.clear) TextChanged(s, c.row, "");
    box.SelectAll();
    std::string accepted;
    for (char k : c.keys) accepted += box.Type(k) ? '1' : '0';
    EXPECT_EQ(accepted, c.accepted) << c.what;
    EXPECT_EQ(box.text, c.text) << c.what;
    EXPECT_EQ(s.value[c.row], c.value) << c.what;
  }
}

TEST(VoiceSetRules, TypedCharacterTestUsesTheSelection) {
  const VoiceSetRow& volume = VoiceSetRows()[kMainVolumeRow];
  EXPECT_TRUE(AcceptsTypedChar("12", 1, 0, '0', volume));   // "102"
  EXPECT_FALSE(AcceptsTypedChar("12", 2, 0, '8', volume));  // "128"
  EXPECT_TRUE(AcceptsTypedChar("12", 1, 1, '8', volume));   // "18"
  EXPECT_FALSE(AcceptsTypedChar("12", 0, 0, '9', volume));  // "912"
  EXPECT_TRUE(AcceptsTypedChar("127", 0, 3, '5', volume));  // whole text replaced
  EXPECT_TRUE(AcceptsTypedChar("127", 9, 9, '\b', volume));
  EXPECT_TRUE(AcceptsTypedChar("", 0, 0, '\t', volume));
  EXPECT_FALSE(AcceptsTypedChar("", 0, 0, 'x', volume));
  const VoiceSetRow& vibrato = VoiceSetRows()[kVibratoDepthRow];
  EXPECT_FALSE(AcceptsTypedChar("0", 0, 0, '-', vibrato));   // "-0"
  EXPECT_TRUE(AcceptsTypedChar("5", 0, 0, '-', vibrato));    // "-5"
  EXPECT_FALSE(AcceptsTypedChar("-5", 0, 0, '-', vibrato));  // "--5"
  EXPECT_FALSE(AcceptsTypedChar("5", 1, 0, '-', vibrato));   // "5-"
}

// A paste lets through exactly what typing its characters one by one would.
TEST(VoiceSetRules, PasteFollowsTheTypingRule) {
  struct Case {
    std::size_t row;
    const char* text;
    std::size_t selStart, selLength;
    const char* pasted;
    const char* typed;
  };
  const Case cases[] = {
      {kVibratoDepthRow, "-4", 0, 2, "12abc", "12"},  // the letters are dropped
      {kVibratoDepthRow, "-4", 0, 2, "-12", "-12"},
      {kVibratoDepthRow, "-4", 0, 2, "-0", "-"},   // "-0" is refused, a lone "-" is not
      {kVibratoDepthRow, "-4", 0, 2, "99", "9"},   // 99 is out of range, 9 is not
      {kMainVolumeRow, "100", 0, 3, "128", "12"},  // the "8" is refused after "12"
      {kMainVolumeRow, "100", 0, 3, "-5", "5"},    // no "-" in a row from 0
      {kMainVolumeRow, "100", 0, 3, "0000", "0000"},
      {kMainVolumeRow, "100", 0, 3, "x y\tz\b", ""},  // nothing: the selection stays
      {kMainVolumeRow, "12", 1, 0, "05", "0"},        // "102", then "1052" is out of range
      {kMainVolumeRow, "12", 2, 0, "7", "7"},         // after the text: "127"
      {kDspDepthRow, "64", 0, 2, "0", ""},            // 0 is below DSP Depth's minimum
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PastedAsTyped(c.text, c.selStart, c.selLength, c.pasted, VoiceSetRows()[c.row]), c.typed)
        << c.text << " + " << c.pasted;
  }
}

TEST(VoiceSetRules, TextChangedRule) {
  struct Case {
    std::size_t row;
    const char* text;
    std::optional<int> value;
  };
  const Case cases[] = {
      {kMainVolumeRow, "", 0},
      {kMainVolumeRow, "abc", 0},
      {kMainVolumeRow, " 1 2 ", 12},
      {kMainVolumeRow, "12abc", 12},
      {kMainVolumeRow, "0000", 0},
      {kMainVolumeRow, "+5", 5},
      {kMainVolumeRow, "2.5", 2},
      {kMainVolumeRow, "3.5", 4},
      {kMainVolumeRow, "3.50001", 4},
      {kMainVolumeRow, "3.4999", 3},
      {kMainVolumeRow, "126.5", 126},
      {kMainVolumeRow, "127.4", std::nullopt},  // above the maximum before rounding
      {kMainVolumeRow, "127.5", std::nullopt},
      {kMainVolumeRow, "128", std::nullopt},
      {kMainVolumeRow, "-1", std::nullopt},
      {kMainVolumeRow, "-0", 0},
      {kMainVolumeRow, "99999999999999999999999", std::nullopt},
      {kDspDepthRow, "", std::nullopt},
      {kDspDepthRow, "0.5", std::nullopt},
      {kDspDepthRow, "1", 1},
      {kVibratoDepthRow, "-", std::nullopt},
      {kVibratoDepthRow, "-2.5", -2},
      {kVibratoDepthRow, "-63.5", -64},
      {kVibratoDepthRow, "-64.5", std::nullopt},
      {kVibratoDepthRow, "63", 63},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TextValue(c.text, VoiceSetRows()[c.row]), c.value) << c.row << " '" << c.text << "'";

  // An empty DSP Depth box leaves the slider; an empty 0..127 box moves it to 0.
  VoiceSetState s = OpenVoiceSet(PatternBlock());
  const int depth = s.value[kDspDepthRow];
  EXPECT_FALSE(TextChanged(s, kDspDepthRow, ""));
  EXPECT_EQ(s.value[kDspDepthRow], depth);
  EXPECT_FALSE(s.touched[kDspDepthRow]);
  EXPECT_TRUE(TextChanged(s, 5, ""));
  EXPECT_EQ(s.value[5], 0);
  EXPECT_EQ(CloseVoiceSet(s)[vsb::kJoyUpAssign + 1], 0);
}

TEST(VoiceSetRules, DspTypePick) {
  VoiceSetBlock b = PatternBlock();
  b[88] = 0x80, b[89] = 0x00;
  VoiceSetState s = OpenVoiceSet(b);
  EXPECT_FALSE(s.dspType);
  s.dspType = 238;  // THRU
  const VoiceSetBlock out = CloseVoiceSet(s);
  EXPECT_EQ(out[88], 0x40);
  EXPECT_EQ(out[89], 0x00);
  s.dspType = 0;
  EXPECT_EQ(CloseVoiceSet(s)[88], 0x01);
  EXPECT_EQ(CloseVoiceSet(s)[89], 0x00);
}

TEST(VoiceSetRules, TitleEndsAtTheFirstZeroByte) {
  VoiceSetBlock b{};
  const std::string name = " Grand  Piano";
  std::copy(name.begin(), name.end(), b.begin());
  b[15] = 'X';  // behind the zero byte
  EXPECT_EQ(VoiceSetTitle(b), "Voice Set -  Grand  Piano");
  const std::string full = "ABCDEFGHIJKLMNOP";
  std::copy(full.begin(), full.end(), b.begin());
  b[16] = 'Q';
  EXPECT_EQ(VoiceSetTitle(b), "Voice Set - ABCDEFGHIJKLMNOP");
}

// The edit writes back into the right voice and nowhere else.
TEST(EditVoiceSet, WritesTheClosedBlockOfThatVoice) {
  test::TestFile f;
  f.voices = {{"One", 0, 0, 0}, {"Two", 0, 0, 1, {{vsb::kDspSwitch, 7}, {vsb::kMainVolume, 200}}}};
  f.entries = {{0, 0, 0}, {0, 0, 1}};
  Document doc = test::BuildDocument(f);
  const Document before = doc;

  ASSERT_TRUE(EditVoiceSet(doc, 2, [](VoiceSetState& s) { SetRowValue(s, 1, 33); }).ok());
  const Pos at = doc.index.VoiceData(2);
  for (Pos p = 1; p <= doc.image.Length(); ++p) {
    if (p == at + vsb::kReverbDepth)
      EXPECT_EQ(doc.image.At(p), 33);
    else if (p == at + vsb::kDspSwitch)
      EXPECT_EQ(doc.image.At(p), 1);
    else
      EXPECT_EQ(doc.image.At(p), before.image.At(p)) << p;  // MainVolume 200 stays
  }
  EXPECT_EQ(doc.index, before.index);

  Document copy = doc;
  bool ran = false;
  for (std::size_t n : {0u, 3u}) {
    EXPECT_FALSE(EditVoiceSet(copy, n, [&](VoiceSetState&) { ran = true; }).ok());
  }
  EXPECT_FALSE(ran);
  EXPECT_EQ(copy, doc);
}

// Cancelled, the edit writes nothing, not even the close step's 0 or 1 for a switch byte of 7.
TEST(EditVoiceSet, ACancelledEditWritesNothing) {
  test::TestFile f;
  f.voices = {{"One", 0, 0, 0, {{vsb::kDspSwitch, 7}}}};
  f.entries = {{0, 0, 0}};
  Document doc = test::BuildDocument(f);
  const Document before = doc;
  ASSERT_TRUE(EditVoiceSet(doc, 1, [](VoiceSetState& s) {
                SetRowValue(s, 1, 33);
                s.cancelled = true;
              }).ok());
  EXPECT_EQ(doc, before);
}

}  // namespace
}  // namespace quorvan
