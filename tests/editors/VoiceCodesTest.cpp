/*
 * Checks how the three voice codes, MSB, LSB and program change, pass from dialog text into a
 * document. The first tests cover the text rules alone: what a box accepts, how it is padded and
 * which message it gives when left. The others build a small document, call ApplyVoiceCodes and
 * compare the bytes of the voice and of the entry that carried the same codes. A refused change
 * must leave the document equal to a copy taken before the call.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "editors/VoiceCodes.h"
#include "format/ParseFile.h"
#include "format/StructureCheck.h"
#include "tests/support/FileBuilder.h"

namespace quorvan {
namespace {

using Codes = std::array<Byte, 3>;

// The codes as stored: three bytes from offset 24 of the voice's data, the last one 0-based.
// Voices are counted from 1.
Codes VoiceCodes(const Document& doc, std::size_t n) {
  const Pos at = doc.index.VoiceData(n) + 24;
  return {doc.image.At(at), doc.image.At(at + 1), doc.image.At(at + 2)};
}

// The same three codes as an entry holds them, at offsets 33 to 35; entries are counted from 1
// too.
Codes EntryCodes(const Document& doc, std::size_t i) {
  const Pos at = doc.index.EntryPos(i) + 33;
  return {doc.image.At(at), doc.image.At(at + 1), doc.image.At(at + 2)};
}

// Positions whose bytes differ between two images of equal length.
std::vector<Pos> Changed(const FileImage& a, const FileImage& b) {
  std::vector<Pos> out;
  // Positions in an image start at 1 and the last one equals its length, hence the <=. The length
  // of the first image alone bounds the loop.
  for (Pos p = 1; p <= a.Length(); ++p) {
    if (a.At(p) != b.At(p)) out.push_back(p);
  }
  return out;
}

// A wave so that entries can have items that refer to something.
test::TestFile WithWave() {
  test::TestFile f;
  f.waveData.resize(8, 0x55);
  f.waves = {{{{{0}}}}};
  return f;
}

// Leaving a box pads its text to three digits even when the value is refused, and the message
// comes beside it. An empty box counts as 0, which passes for LSB but not for PC, whose range
// starts at 1.
TEST(VoiceCodes, LeavingABox) {
  struct Case {
    CodeBox box;
    const char* typed;
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {CodeBox::Msb, "7", "007", ""},
      {CodeBox::Msb, "127", "127", ""},
      {CodeBox::Msb, "128", "128", "MSB must be in range 0 to 127"},
      {CodeBox::Lsb, "", "000", ""},
      {CodeBox::Lsb, "999", "999", "LSB must be in range 0 to 127"},
      {CodeBox::Pc, "", "000", "PC must be in range 1 to 128"},
      {CodeBox::Pc, "0", "000", "PC must be in range 1 to 128"},
      {CodeBox::Pc, "1", "001", ""},
      {CodeBox::Pc, "128", "128", ""},
      {CodeBox::Pc, "129", "129", "PC must be in range 1 to 128"},
  };
  for (const Case& c : cases) {
    const CodeBoxLeft left = LeaveCodeBox(c.box, c.typed);
    EXPECT_EQ(left.text, c.text) << c.typed;
    EXPECT_EQ(left.message, c.message) << c.typed;
  }
  EXPECT_EQ(CodeRangeMessage(CodeBox::Msb, 1000), "MSB must be in range 0 to 127");
  EXPECT_EQ(CodeRangeMessage(CodeBox::Pc, 0), "PC must be in range 1 to 128");
  EXPECT_EQ(CodeRangeMessage(CodeBox::Lsb, 0), "");
  EXPECT_EQ(CodeTextValue("007"), 7u);
  // Reading a number stops at the first character that is no digit, unlike a paste, which drops
  // such characters and keeps the later digits.
  EXPECT_EQ(CodeTextValue("12x5"), 12u);
  EXPECT_EQ(CodeTextValue("x5"), 0u);
  // Long input ends at 100000 instead of wrapping round, so it can never come out as a value
  // within the range.
  EXPECT_EQ(CodeTextValue("99999999999999999999"), 100000u);
  EXPECT_TRUE(CodeBoxAcceptsChar('0'));
  EXPECT_TRUE(CodeBoxAcceptsChar('\b'));
  EXPECT_FALSE(CodeBoxAcceptsChar('-'));
  EXPECT_FALSE(CodeBoxAcceptsChar('\r'));
}

TEST(VoiceCodes, PastedTextKeepsItsDigits) {
  const std::pair<const char*, const char*> cases[] = {
      {"9x", "9"}, {"x9", "9"}, {" 1 2 ", "12"}, {"-5", "5"}, {"abc", ""}, {"", ""}, {"1234", "1234"},
  };
  for (const auto& [pasted, digits] : cases) EXPECT_EQ(CodeBoxPasted(pasted), digits) << '"' << pasted << '"';
}

// Blanks around the digits are ignored, and a number of more than three digits gives "000" rather
// than being cut.
TEST(VoiceCodes, ThreeDigitForm) {
  const std::pair<const char*, const char*> cases[] = {
      {"5", "005"},   {"12", "012"},  {"127", "127"},  {"", "000"},  {"   ", "000"},
      {" 7 ", "007"}, {"007", "007"}, {"1000", "000"}, {"0", "000"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(ThreeDigitForm(in), out) << '"' << in << '"';
  // The numeric form must agree with the text form, also for values that need a fourth digit and
  // for the largest 32-bit one.
  for (const unsigned value : {0u, 5u, 10u, 99u, 100u, 127u, 128u, 256u, 999u, 1000u, 1234u, 4294967295u}) {
    EXPECT_EQ(ThreeDigitNumber(value), ThreeDigitForm(std::to_string(value))) << value;
  }
  EXPECT_EQ(ThreeDigitNumber(5), "005");
  EXPECT_EQ(ThreeDigitNumber(128), "128");
}

TEST(VoiceCodes, OpeningTexts) {
  test::TestFile f;
  f.voices = {{"A", 5, 0, 0}, {"B", 127, 12, 127}};
  f.entries = {{5, 0, 0}, {127, 12, 127}};
  const Document doc = test::BuildDocument(f);
  // The program change is shown one higher than it is stored: 0 appears as "001" and 127 as "128".
  EXPECT_EQ(VoiceCodeTexts(doc, 1), (CodeTexts{"005", "000", "001"}));
  EXPECT_EQ(VoiceCodeTexts(doc, 2), (CodeTexts{"127", "012", "128"}));
}

// The program change number is stored 0-based, in the voice and in its entry; nothing
// else changes.
TEST(VoiceCodes, WritesVoiceAndItsEntry) {
  struct Case {
    CodeTexts texts;
    Codes stored;
  };
  const Case cases[] = {
      {{"000", "000", "001"}, {0, 0, 0}},
      {{"001", "002", "128"}, {1, 2, 127}},
      {{"127", "127", "064"}, {127, 127, 63}},
  };
  // The entries stand in the opposite order to the voices, so voice 1 belongs to entry 2. This
  // shows that the entry is found by its codes and not by its number.
  for (const Case& c : cases) {
    test::TestFile f;
    f.voices = {{"A", 9, 9, 9}, {"B", 0, 0, 50}};
    f.entries = {{0, 0, 50}, {9, 9, 9}};
    Document doc = test::BuildDocument(f);
    const Document before = doc;
    ASSERT_TRUE(ApplyVoiceCodes(doc, 1, c.texts).ok()) << c.texts.pc;
    EXPECT_EQ(VoiceCodes(doc, 1), c.stored);
    EXPECT_EQ(EntryCodes(doc, 2), c.stored);
    EXPECT_EQ(EntryCodes(doc, 1), (Codes{0, 0, 50}));
    EXPECT_EQ(doc.index, before.index);
    // At most three bytes change in the voice and three in the entry.
    EXPECT_LE(Changed(before.image, doc.image).size(), 6u);
  }
}

TEST(VoiceCodes, AlreadyUsedWithinOneFileOnly) {
  test::TestFile f;
  f.voices = {{"A", 0, 0, 0}, {"B", 0, 0, 1}};
  f.entries = {{0, 0, 0}, {0, 0, 1}};
  Document doc = test::BuildDocument(f);
  const Document before = doc;

  // The typed "001" is stored as 0, which gives 0, 0, 0, the codes voice 1 already has.
  const Status used = ApplyVoiceCodes(doc, 2, {"000", "000", "001"});
  EXPECT_EQ(used.message(), "Already Used.");
  EXPECT_EQ(used.code(), StatusCode::AlreadyUsed);
  EXPECT_EQ(doc, before);  // so Storno afterwards leaves the file as it was

  // OK without a change passes: the voice itself does not count.
  ASSERT_TRUE(ApplyVoiceCodes(doc, 2, {"000", "000", "002"}).ok());
  EXPECT_EQ(doc, before);

  // The other pane's voices never conflict.
  test::TestFile g;
  g.voices = {{"C", 0, 1, 0}};
  g.entries = {{0, 1, 0}};
  const Document other = test::BuildDocument(g);
  // These are the codes of the voice in the other document, and they are accepted because the
  // check looks at one document.
  ASSERT_TRUE(ApplyVoiceCodes(doc, 2, {"000", "001", "001"}).ok());
  EXPECT_EQ(VoiceCodes(doc, 2), VoiceCodes(other, 1));
  EXPECT_EQ(EntryCodes(doc, 2), (Codes{0, 1, 0}));
}

// Two voices share one entry; changing one of them gives it an entry of its own and leaves
// the shared one with the other voice, so both still find an entry.
TEST(VoiceCodes, SharedEntryIsCopiedForTheEditedVoice) {
  test::TestFile f = WithWave();
  f.voices = {{"A", 0, 0, 0}, {"B", 0, 0, 0}, {"C", 3, 3, 3}};
  f.entries = {{0, 0, 0, {0, 0}, 6, 3}, {3, 3, 3, {0}}};  // 3 tail bytes: odd entry length
  Document doc = test::BuildDocument(f);
  const Document before = doc;

  ASSERT_TRUE(ApplyVoiceCodes(doc, 2, {"000", "000", "005"}).ok());
  // Parsing the new image from scratch must give the index that was kept up to date in memory;
  // otherwise later edits would work with wrong positions.
  const auto fresh = ParseFile(doc.image);
  ASSERT_TRUE(fresh.index) << fresh.error;
  EXPECT_EQ(*fresh.index, doc.index);
  EXPECT_TRUE(CheckStructure(doc.image, doc.index).empty());
  // Adding an entry of odd length must still leave the image a multiple of four bytes long.
  EXPECT_EQ(doc.image.Length() % 4, 0u);

  // The new entry goes behind the existing ones, so entries 1 and 2 keep their numbers.
  ASSERT_EQ(doc.index.VprmEntryCount(), 3u);
  EXPECT_EQ(EntryCodes(doc, 1), (Codes{0, 0, 0}));
  EXPECT_EQ(EntryCodes(doc, 2), (Codes{3, 3, 3}));
  EXPECT_EQ(EntryCodes(doc, 3), (Codes{0, 0, 4}));
  EXPECT_EQ(VoiceCodes(doc, 1), (Codes{0, 0, 0}));
  EXPECT_EQ(VoiceCodes(doc, 2), (Codes{0, 0, 4}));
  // Counts the entries that carry each voice's codes. Zero would leave the voice without an entry,
  // and two would make the match ambiguous.
  for (std::size_t n = 1; n <= doc.index.VoiceCount(); ++n) {
    std::size_t matches = 0;
    for (std::size_t i = 1; i <= doc.index.VprmEntryCount(); ++i) matches += EntryCodes(doc, i) == VoiceCodes(doc, n);
    EXPECT_EQ(matches, 1u) << "voice " << n;
  }

  // The copy is the shared entry byte for byte but for its codes.
  const auto original = before.image.Take(before.index.EntryPos(1), before.index.VprmEntrySize[0]);
  const auto copy = doc.image.Take(doc.index.EntryPos(3), doc.index.VprmEntrySize[2]);
  ASSERT_EQ(copy.size(), original.size());
  for (std::size_t k = 0; k < copy.size(); ++k) {
    // Offset 35 is the program change, which goes from 0 to 4. MSB and LSB at 33 and 34 are 0 in
    // both entries, so they are compared like the rest.
    if (k != 35) {
      EXPECT_EQ(copy[k], original[k]) << k;
    }
  }
  // The wave section is carried unchanged behind the entries.
  const auto waves = [](const Document& d) {
    // The section starts where the entries end and so moves when one is added; its contents are
    // compared, not its position.
    const auto s = d.image.Take(d.index.WaveSectionPos(), d.index.VprmSize - d.index.VprmEntriesEnd);
    return std::vector<Byte>(s.begin(), s.end());
  };
  EXPECT_EQ(waves(doc), waves(before));
}

TEST(VoiceCodes, NoRoomForAnEntryOfItsOwn) {
  test::TestFile f;
  f.voices = {{"A", 0, 0, 0}, {"B", 0, 0, 0}};
  // Fills the file up to the entry limit. The fillers have MSB 1, so none of them matches a voice,
  // and i = 130 gives LSB 1 and PC 2. Entry 1 is then set to the codes both voices share.
  for (std::size_t i = 0; i < kMaxEntries; ++i)
    f.entries.push_back({1, static_cast<Byte>(i / 128), static_cast<Byte>(i % 128)});
  f.entries[0] = {0, 0, 0};
  Document doc = test::BuildDocument(f);
  const Document before = doc;
  // Voice 2 would need a copy of the shared entry, which no longer fits, so the call fails before
  // anything is written.
  const Status s = ApplyVoiceCodes(doc, 2, {"000", "000", "002"});
  EXPECT_FALSE(s.ok());
  EXPECT_NE(s.message().find("999"), std::string::npos) << s.message();
  EXPECT_EQ(doc, before);

  // Without a second voice on the entry the same file takes the change in place.
  Document single = test::BuildDocument([&] {
    test::TestFile g = f;
    g.voices.pop_back();
    return g;
  }());
  ASSERT_TRUE(ApplyVoiceCodes(single, 1, {"000", "000", "002"}).ok());
  EXPECT_EQ(EntryCodes(single, 1), (Codes{0, 0, 1}));
}

// With two entries of the same codes the first one follows the voice and the second keeps the old
// codes.
TEST(VoiceCodes, OnlyTheFirstEntryWithTheOldCodesIsRewritten) {
  test::TestFile f;
  f.voices = {{"A", 0, 0, 7}};
  f.entries = {{0, 0, 7}, {0, 0, 7}};
  Document doc = test::BuildDocument(f);
  ASSERT_TRUE(ApplyVoiceCodes(doc, 1, {"001", "000", "001"}).ok());
  EXPECT_EQ(EntryCodes(doc, 1), (Codes{1, 0, 0}));
  EXPECT_EQ(EntryCodes(doc, 2), (Codes{0, 0, 7}));
}

// Two voices share these codes, but no entry carries them, so there is nothing to rewrite or copy.
TEST(VoiceCodes, NoEntryWithTheOldCodesWritesOnlyTheVoice) {
  test::TestFile f;
  f.voices = {{"A", 0, 0, 7}, {"B", 0, 0, 7}};
  f.entries = {{4, 4, 4}};
  Document doc = test::BuildDocument(f);
  const Document before = doc;
  ASSERT_TRUE(ApplyVoiceCodes(doc, 1, {"001", "002", "003"}).ok());
  const Pos at = doc.index.VoiceData(1) + 24;
  EXPECT_EQ(Changed(before.image, doc.image), (std::vector<Pos>{at, at + 1, at + 2}));
  EXPECT_EQ(VoiceCodes(doc, 1), (Codes{1, 2, 2}));
}

TEST(VoiceCodes, Refusals) {
  test::TestFile damaged;
  damaged.voices = {{"A", 0, 0, 0}};
  damaged.entries = {{0, 0, 0, {3}}};  // plays a wave the file does not hold
  Document bad = test::BuildDocument(damaged);
  const Document badBefore = bad;
  const Status refused = ApplyVoiceCodes(bad, 1, {"001", "000", "001"});
  EXPECT_FALSE(refused.ok());
  // The refusal carries the text of the structure check, worked out here on the copy taken before
  // the call.
  EXPECT_EQ(refused.message(), StructureRefusal(badBefore.image, badBefore.index));
  EXPECT_EQ(bad, badBefore);

  test::TestFile f;
  f.voices = {{"A", 0, 0, 0}};
  f.entries = {{0, 0, 0}};
  Document doc = test::BuildDocument(f);
  const Document before = doc;
  // Ranges must be checked on the full number: narrowed to a byte first, MSB 256 would become 0,
  // and PC 257, stored as 256, would become 0 as well.
  const std::pair<CodeTexts, const char*> cases[] = {
      {{"256", "000", "001"}, "MSB must be in range 0 to 127"},
      {{"000", "300", "001"}, "LSB must be in range 0 to 127"},
      {{"000", "000", "000"}, "PC must be in range 1 to 128"},
      {{"000", "000", "257"}, "PC must be in range 1 to 128"},
  };
  for (const auto& [texts, message] : cases) EXPECT_EQ(ApplyVoiceCodes(doc, 1, texts).message(), message);
  // The document has one voice, so number 2 is refused.
  EXPECT_FALSE(ApplyVoiceCodes(doc, 2, {"000", "000", "001"}).ok());
  EXPECT_EQ(doc, before);
}

// A byte outside the dialog's ranges read from the file passes OK unchanged.
TEST(VoiceCodes, StoredValuesOutsideTheRangesPass) {
  test::TestFile f;
  f.voices = {{"A", 200, 0, 255}};
  f.entries = {{200, 0, 255}};
  Document doc = test::BuildDocument(f);
  const CodeTexts texts = VoiceCodeTexts(doc, 1);
  EXPECT_EQ(texts, (CodeTexts{"200", "000", "256"}));
  // MSB "200" and PC "256" are out of range but equal what the file holds (255 is shown as 256),
  // so they do not stop the change of the LSB.
  ASSERT_TRUE(ApplyVoiceCodes(doc, 1, {texts.msb, "005", texts.pc}).ok());
  EXPECT_EQ(VoiceCodes(doc, 1), (Codes{200, 5, 255}));
  EXPECT_EQ(EntryCodes(doc, 1), (Codes{200, 5, 255}));
}

}  // namespace
}  // namespace quorvan
