/*
 * Parses built and deliberately broken files and checks the index or the refusal that comes back.
 * A file is a row of chunks, each a four-letter ID, a four-byte size and the data padded to whole
 * words. EVHD comes first, followed by the VVST voices, VWDT and VPRM. The broken cases start from
 * a good file or the blank one and change one thing, so that the named fault is what the parser
 * meets. Offsets into Bytes count from 0 and positions in the index from 1.
 */
#include <gtest/gtest.h>

#include <functional>

#include "format/BlankTemplate.h"
#include "format/ParseFile.h"
#include "tests/support/FileBuilder.h"

namespace quorvan {
namespace {

using Bytes = std::vector<Byte>;

// The smallest file with two of each kind of record: two voices, and two entries carrying the same
// three numbers as the voices. Both entries have one item, 0, and the file has one wave.
test::TestFile TwoVoices() {
  test::TestFile f;
  f.voices = {{"Piano", 0, 112, 0}, {"Strings", 0, 112, 1}};
  const auto block = test::AddBlock(f, 8, 1);
  f.waves = {{{{{block}}}}};
  f.entries = {{0, 112, 0, {0}}, {0, 112, 1, {0}}};
  return f;
}

// Returns the offset of the first match, counted from 0: 360 for the VWDT whose index position is
// 361. If the ID is missing, the test is marked as failed and 0 is returned, so the caller carries
// on.
std::size_t Find(const Bytes& b, const char* id) {
  for (std::size_t i = 0; i + 4 <= b.size(); ++i) {
    if (std::equal(id, id + 4, b.begin() + static_cast<std::ptrdiff_t>(i))) return i;
  }
  ADD_FAILURE() << id << " not found";
  return 0;
}

Bytes Chunk(const char* id, std::size_t size) {
  // The size field gets the size as passed, while the data is padded. A size of 5 makes a chunk of
  // 16 bytes that says 5.
  Bytes c(8 + (size + 3) / 4 * 4, 0);
  std::copy(id, id + 4, c.begin());
  StoreBE32(c, 4, static_cast<std::uint32_t>(size));
  return c;
}

TEST(Parse, BuiltFileGivesItsPositionsAndNames) {
  const Document doc = test::BuildDocument(TwoVoices());
  const FileIndex& i = doc.index;
  ASSERT_EQ(i.VoiceCount(), 2u);
  EXPECT_EQ(i.VoicePos[0], 153u);
  // A VVST chunk takes 8 + 96 = 104 bytes, so the chunks start at 153, 257 and 361.
  EXPECT_EQ(i.VoicePos[1], 257u);
  EXPECT_EQ(i.VoiceSize[1], 96u);
  EXPECT_EQ(i.VwdtPos, 361u);
  EXPECT_EQ(i.VwdtSize, 8u);
  EXPECT_EQ(i.VprmPos, 377u);
  ASSERT_EQ(i.VprmEntryCount(), 2u);
  // Offsets count from the start of the VPRM data. The table begins at 20, and its two words and
  // closing zero end at 32, where the first entry starts. At 44 bytes each, the entries end at
  // 120.
  EXPECT_EQ(i.VprmEntryOffset[0], 32u);
  EXPECT_EQ(i.VprmEntrySize[0], 44u);
  EXPECT_EQ(i.VprmEntryOffset[1], 76u);
  EXPECT_EQ(i.VprmEntriesEnd, 120u);
  EXPECT_EQ(VoiceNames(doc.image, doc.index), (std::vector<std::string>{"Piano", "Strings"}));
}

TEST(Parse, VoiceNamesDropBlanksAndStopAtZero) {
  struct Case {
    std::string field;
    std::string shown;
  };
  // The lengths are given because a literal would otherwise stop at its first zero. Blanks in
  // front are dropped, but those before a zero stay: "Pad  " keeps both.
  const Case cases[] = {{std::string("  Piano\0\0\0\0\0\0\0\0\0", 16), "Piano"},
                        {"SixteenCharsName", "SixteenCharsName"},
                        {std::string("\0Hidden", 7), ""},
                        {std::string("Pad  \0x", 7), "Pad  "}};
  for (const auto& c : cases) {
    test::TestFile f;
    f.voices = {{c.field, 0, 0, 0}};
    f.entries = {{0, 0, 0, {}}};
    const Document doc = test::BuildDocument(f);
    EXPECT_EQ(VoiceName(doc.image, doc.index, 1), c.shown);
  }
}

TEST(Parse, OneStrayByteBehindTheLastChunkIsIgnored) {
  Bytes b = BlankTemplate();
  // A single byte is let through, whereas three stray bytes are a bad file in the test below.
  b.push_back(0x55);
  const auto parsed = ParseFile(FileImage(b));
  ASSERT_TRUE(parsed.index) << parsed.error;
  EXPECT_EQ(parsed.index->VprmPos, 161u);
}

TEST(Parse, BrokenFramesAreBadFiles) {
  struct Case {
    const char* name;
    std::function<Bytes()> make;
  };
  const Bytes good = test::BuildFile(TwoVoices());
  const Case cases[] = {
      {"empty", [] { return Bytes{}; }},
      {"shorter than the ID",
       [] {
         return Bytes{'E', 'V', 'H'};
       }},
      {"not EVHD",
       [&] {
         Bytes b = good;
         b[3] = 'X';
         return b;
       }},
      {"EVHD header cut", [] { return Bytes{'E', 'V', 'H', 'D', 0, 0}; }},
      {"EVHD too short",
       [&] {
         Bytes b = Chunk("EVHD", 8);
         // The rest follows from offset 88, just behind the good EVHD, so only that chunk's size
         // is wrong.
         Bytes rest(good.begin() + 88, good.end());
         b.insert(b.end(), rest.begin(), rest.end());
         return b;
       }},
      {"EVHD past the end",
       [] {
         Bytes b = Chunk("EVHD", 80);
         b.resize(40);
         return b;
       }},
      {"chunk header cut",
       [&] {
         Bytes b = good;
         b.insert(b.end(), {'V', 'V', 'S'});
         return b;
       }},
      {"chunk runs past the end",
       [&] {
         Bytes b = good;
         StoreBE32(b, Find(b, "VPRM") + 4, 0x7FFFFFFF);
         return b;
       }},
      {"no VWDT",
       [&] {
         Bytes b = good;
         // Changing the ID alone keeps the sizes intact: the parser can still step over the chunk,
         // but finds no VWDT.
         b[Find(b, "VWDT")] = 'X';
         return b;
       }},
      {"no VPRM",
       [&] {
         Bytes b = good;
         b[Find(b, "VPRM")] = 'X';
         return b;
       }},
      {"two VPRM",
       [&] {
         Bytes b = good;
         Bytes c = Chunk("VPRM", 24);
         b.insert(b.end(), c.begin(), c.end());
         return b;
       }},
      {"two VWDT",
       [&] {
         Bytes b = good;
         Bytes c = Chunk("VWDT", 0);
         b.insert(b.begin() + static_cast<std::ptrdiff_t>(Find(b, "VWDT")), c.begin(), c.end());
         return b;
       }},
      {"VVST behind VWDT",
       [&] {
         Bytes b = good;
         Bytes c = Chunk("VVST", 96);
         b.insert(b.end(), c.begin(), c.end());
         return b;
       }},
      {"VWDT behind VPRM",
       [&] {
         Bytes b = good;
         const auto at = Find(b, "VWDT");
         // Copied before the erase, which removes these 16 bytes: the header and 8 bytes of data.
         Bytes c(b.begin() + static_cast<std::ptrdiff_t>(at), b.begin() + static_cast<std::ptrdiff_t>(at) + 16);
         b.erase(b.begin() + static_cast<std::ptrdiff_t>(at), b.begin() + static_cast<std::ptrdiff_t>(at) + 16);
         b.insert(b.end(), c.begin(), c.end());
         return b;
       }},
      {"VVST not 96",
       [&] {
         Bytes b = good;
         Bytes c = Chunk("VVST", 92);
         b.insert(b.begin() + static_cast<std::ptrdiff_t>(Find(b, "VWDT")), c.begin(), c.end());
         return b;
       }},
      {"1001 voices",
       [] {
         test::TestFile f;
         f.voices.resize(1001);
         return test::BuildFile(f);
       }},
      {"1000 entries",
       [] {
         test::TestFile f;
         f.entries.resize(1000);
         return test::BuildFile(f);
       }},
      {"VPRM too short",
       [] {
         Bytes b = BlankTemplate();
         // The blank file's VPRM starts at offset 160, so this cuts it off. Its replacement has 20
         // bytes of data and ends where the table would begin.
         b.resize(160);
         Bytes c = Chunk("VPRM", 20);
         b.insert(b.end(), c.begin(), c.end());
         return b;
       }},
      {"table without zero",
       [] {
         Bytes b = BlankTemplate();
         // In the blank file the table is just its closing zero, at offset 188. Overwriting it
         // leaves a table with no end.
         StoreBE32(b, 188, 5);
         return b;
       }},
      {"entries end past VPRM",
       [] {
         Bytes b = BlankTemplate();
         // The word at 184 says where the entries end. 40 lies beyond the 32 bytes of data.
         StoreBE32(b, 184, 40);
         return b;
       }},
      {"offsets fall",
       [&] {
         Bytes b = good;
         const auto t = Find(b, "VPRM") + 28;
         // The same two offsets, 32 and 76, in swapped order.
         StoreBE32(b, t, 76);
         StoreBE32(b, t + 4, 32);
         return b;
       }},
      {"offset inside the table",
       [&] {
         Bytes b = good;
         StoreBE32(b, Find(b, "VPRM") + 28, 4);
         return b;
       }},
      {"offset past the entries end",
       [&] {
         Bytes b = good;
         // The second offset, set beyond the entries' end at 120.
         StoreBE32(b, Find(b, "VPRM") + 32, 200);
         return b;
       }},
  };
  const Bytes previous = good;
  for (const auto& c : cases) {
    const auto parsed = ParseFile(FileImage(c.make()));
    EXPECT_FALSE(parsed.index) << c.name;
    // Compares just the heading that all these refusals share. The exact reason is pinned for two
    // of them below.
    EXPECT_EQ(parsed.error.substr(0, 8), "Bad file") << c.name;
  }
  EXPECT_EQ(ParseFile(FileImage(Bytes{})).error, "Bad file\nThe file is empty.");
  EXPECT_EQ(ParseFile(FileImage(Bytes{'E', 'V', 'H'})).error, "Bad file\nThe file does not begin with EVHD.");
  // Sanity: the unbroken file parses, and 1000 voices with 999 entries still do.
  EXPECT_TRUE(ParseFile(FileImage(good)).index);
  // The highest counts allowed, one below those refused above, so the two tests together fix both
  // limits.
  test::TestFile full;
  full.voices.resize(1000);
  full.entries.resize(999);
  EXPECT_TRUE(ParseFile(FileImage(test::BuildFile(full))).index);
}

}  // namespace
}  // namespace quorvan
