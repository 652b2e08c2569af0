#include <gtest/gtest.h>

#include <random>

#include "format/Chunk.h"
#include "format/ParseFile.h"
#include "format/StructureCheck.h"
#include "format/WaveSection.h"
#include "ops/CopyVoice.h"
#include "tests/ops/SlowCopyVoice.h"
#include "tests/support/FileBuilder.h"
#include "tests/support/HeaderPos.h"
#include "tests/support/RandomFile.h"

namespace quorvan {
namespace {

using test::HeaderPos;
using test::TestFile;
using test::TestHeader;
using Links = std::array<std::uint16_t, 3>;

// Checks every copy's aftermath: the source is untouched, a fresh parse of the target gives
// the index the copy left, and the target passes the structure check.
void CopyAndCheck(const Document& source, std::size_t n, Document& target) {
  const Document sourceBefore = source;
  const Status s = CopyVoice(source, n, target);
  ASSERT_TRUE(s.ok()) << s.message();
  EXPECT_EQ(source, sourceBefore);
  const ParseResult fresh = ParseFile(target.image);
  ASSERT_TRUE(fresh.index) << fresh.error;
  EXPECT_EQ(*fresh.index, target.index);
  EXPECT_EQ(CheckStructure(target.image, target.index), std::vector<std::string>{});
}

// The refusal text of a copy that must change nothing.
std::string Refused(const Document& source, std::size_t n, Document& target) {
  const Document before = target;
  const Status s = CopyVoice(source, n, target);
  EXPECT_FALSE(s.ok());
  EXPECT_EQ(target, before);
  return s.message();
}

Pos Section(const Document& d) { return d.index.WaveSectionPos(); }
std::uint32_t WaveCount(const Document& d) { return (d.image.Read32(Section(d) + 4) - 8) / 4; }
std::uint32_t HeaderCount(const Document& d) {
  const std::uint32_t w = WaveCount(d);
  return w == 0 ? 0 : 1u + d.image.Read16(Section(d) + 8 + 4 * w - 2);
}
// WaveRef of item j of entry i.
std::uint16_t WaveRef(const Document& d, std::size_t i, std::size_t j) {
  const Pos e = d.index.EntryPos(i);
  return d.image.Read16(e + d.image.Read32(e + d.image.Read32(e + 4) + 4 * j));
}

// The document with its bytes in storage of exactly their size, or with room to grow, so
// that copies run both through new storage and in place.
void GiveStorage(Document& d, std::size_t room) {
  ImageBytes bytes;
  bytes.reserve(d.image.Length() + room);
  bytes.assign(d.image.Bytes().begin(), d.image.Bytes().end());
  d.image = FileImage(std::move(bytes));
}

// The fast copy agrees byte for byte with the step-by-step one, over many seeded pairs of
// small files of both models (foreign chunks included), copies into blank files and
// several copies in a row.
TEST(CopyVoice, MatchesTheStepByStepCopy) {
  int compared = 0;
  for (unsigned seed = 1; seed <= 300; ++seed) {
    std::mt19937 rng(seed);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const test::RandomShape from{pick(0, 1) == 1, pick(1, 4), pick(1, 5), 6, false};
    const test::RandomShape into{pick(0, 1) == 1, pick(0, 4), pick(0, 4), 6, pick(0, 4) == 0};
    const Document source = test::WithRandomForeignChunks(rng, test::RandomFileOfShape(rng, from));
    Document target = test::WithRandomForeignChunks(rng, test::RandomFileOfShape(rng, into));
    for (int copies = pick(1, 3); copies > 0; --copies) {
      const std::size_t n = static_cast<std::size_t>(pick(1, static_cast<int>(source.index.VoiceCount())));
      const Document expected = slow::CopyVoice(source, n, target);
      GiveStorage(target, seed % 2 == 0 ? 0 : 1 << 16);
      CopyAndCheck(source, n, target);
      ASSERT_EQ(target.image, expected.image) << "seed " << seed << " voice " << n;
      ASSERT_EQ(target.index, expected.index) << "seed " << seed;
      ++compared;
    }
  }
  EXPECT_GT(compared, 500);
}

// ---------------------------------------------------------------- targeted cases

TestFile OneWaveSource(std::size_t blockLength = 16) {
  TestFile f;
  f.voices = {{"Solo", 0, 112, 5}};
  const auto b = test::AddBlock(f, blockLength, 7);
  f.waves = {{{{{b}}}}};
  f.entries = {{0, 112, 5, {0}}};
  return f;
}

TEST(CopyVoice, IntoTheBlankFile) {
  TestFile f = OneWaveSource();
  f.entries[0].waves.clear();  // no items: VWDT and VPRM stay where the voice put them
  const Document source = test::BuildDocument(f);
  Document target = test::BlankDocument();
  CopyAndCheck(source, 1, target);
  const std::uint32_t e = source.index.VprmEntrySize[0];
  EXPECT_EQ(target.index.VoicePos, std::vector<Pos>{153});  // file offset 152
  EXPECT_EQ(target.index.VwdtPos, 257u);                    // 256
  EXPECT_EQ(target.index.VprmPos, 265u);                    // 264
  EXPECT_EQ(target.index.VprmEntryOffset, std::vector<std::uint32_t>{28});
  EXPECT_EQ(target.image.Read32(target.index.VprmData() + 24), 0u);  // the table's ending zero
  EXPECT_EQ(target.index.VprmEntriesEnd, 28 + e);
  EXPECT_EQ(target.index.VprmSize, 36 + e);  // an entry without items adds no wave
  EXPECT_EQ(target.image.Take(target.index.VoicePos[0], 104).size(), 104u);
  EXPECT_TRUE(std::ranges::equal(target.image.Take(153, 104), source.image.Take(source.index.VoicePos[0], 104)));
  EXPECT_TRUE(std::ranges::equal(target.image.Take(target.index.EntryPos(1), e),
                                 source.image.Take(source.index.EntryPos(1), e)));
  // The HeaderTable is still written out afresh: offset 8, no waves.
  EXPECT_EQ(target.image.Read32(Section(target)), 8u);
  EXPECT_EQ(target.image.Read32(Section(target) + 4), 8u);
}

// Without items nothing is copied, but the target's waves are still relinked: a wave whose
// first link names header 3 while header 2 is the first that differs moves down by 1.
TEST(CopyVoice, AnEntryWithoutItemsStillRelinksTheTarget) {
  TestFile s = OneWaveSource();
  s.entries[0].waves.clear();
  TestFile t;
  t.voices = {{"T", 1, 0, 0}};
  const auto b = test::AddBlock(t, 8, 2);
  t.waves = {{{{{b}, 11, 0, 0, 0, 0, Links{3, kNoLink, kNoLink}},
               {{b}, 11, 0, 0, 0, 0, Links{3, kNoLink, kNoLink}},
               {{b}, 11, 0, 0, 0, 0, Links{4, kNoLink, kNoLink}}}}};
  t.entries = {{1, 0, 0, {0}}};
  const Document source = test::BuildDocument(s);
  Document target = test::BuildDocument(t);
  CopyAndCheck(source, 1, target);
  const std::uint16_t expect[3] = {2, 2, 3};
  for (std::uint32_t k = 0; k < 3; ++k) EXPECT_EQ(target.image.Read16(HeaderPos(target, k)), expect[k]) << k;
}

TEST(CopyVoice, FirstWaveIntoTheBlankFileTakesNumberZero) {
  TestFile f = OneWaveSource();
  const auto b2 = test::AddBlock(f, 8, 9);
  f.waves[0].headers.push_back({{b2}});
  f.waves[0].headers.push_back({{b2}});
  f.entries[0].waves = {0, 0};  // two items of one wave
  const Document source = test::BuildDocument(f);
  Document target = test::BlankDocument();
  CopyAndCheck(source, 1, target);
  EXPECT_EQ(target.index.VwdtPos, 257u);
  EXPECT_EQ(WaveCount(target), 1u);
  EXPECT_EQ(target.image.Read32(Section(target) + 8), 0x00000002u);  // first 0, last 2
  EXPECT_EQ(target.image.Read32(Section(target) + 4), 12u);
  EXPECT_EQ(target.image.Read32(Section(target) + 12), 12u + 4 * 3);  // header 0
  EXPECT_EQ(WaveRef(target, 1, 0), 0x8000);
  EXPECT_EQ(WaveRef(target, 1, 1), 0x8000);
  // Headers 1 and 2 use one block in the source; blocks added by this copy are not searched,
  // so it is added once for each of them.
  EXPECT_EQ(target.index.VwdtSize, 16u + 8 + 8);
}

// An item that two slots of its table name is mapped once: it plays the copy of its own
// wave, and no other wave comes along. Read again after its rewrite, it would name target
// wave 0 as if that were a source wave number, and source wave 0 would be copied for it.
TEST(CopyVoice, ItemNamedTwiceIsMappedOnce) {
  TestFile f;
  f.voices = {{"Solo", 0, 112, 5}};
  for (Byte w = 0; w < 3; ++w) f.waves.push_back({{{{test::AddBlock(f, 8, w)}}}});
  f.entries = {{0, 112, 5, {2, 1}}};
  f.entries[0].slotItems = {0, 0, 1};  // item 0 (wave 2) named by the first two slots
  const Document source = test::BuildDocument(f);
  Document target = test::BlankDocument();
  CopyAndCheck(source, 1, target);
  EXPECT_EQ(WaveCount(target), 2u);
  EXPECT_EQ(WaveRef(target, 1, 0), 0x8000);
  EXPECT_EQ(WaveRef(target, 1, 1), 0x8000);
  EXPECT_EQ(WaveRef(target, 1, 2), 0x8001);
  // Wave 0 of the target is source wave 2: its block's bytes come first in the wave data.
  EXPECT_TRUE(std::ranges::equal(target.image.Take(target.index.VwdtData(), 8),
                                 source.image.Take(source.index.VwdtData() + 16, 8)));
}

TEST(CopyVoice, SettlesTheProgramNumber) {
  struct Case {
    const char* name;
    std::vector<Byte> targetPrograms;  // of target voices with MSB 0, LSB 112
    Byte copied;                       // the copied voice's program number
    Byte expect;
  };
  std::vector<Byte> first128;
  for (int p = 0; p < 128; ++p) first128.push_back(static_cast<Byte>(p));
  const Case cases[] = {
      {"a clash takes the lowest free number", {5}, 5, 0},
      {"0 and 1 taken", {0, 1}, 0, 2},
      {"another program number of the bank", {7}, 5, 5},
      {"not capped at 127", first128, 3, 128},
  };
  for (const Case& c : cases) {
    TestFile s = OneWaveSource();
    s.voices[0].pc = c.copied;
    s.entries[0].pc = c.copied;
    TestFile t;
    for (Byte p : c.targetPrograms) t.voices.push_back({"T", 0, 112, p});
    t.voices.push_back({"Other bank", 0, 113, c.copied});
    const Document source = test::BuildDocument(s);
    Document target = test::BuildDocument(t);
    CopyAndCheck(source, 1, target);
    const std::size_t m = target.index.VoiceCount();
    EXPECT_EQ(target.image.At(target.index.VoiceData(m) + 26), c.expect) << c.name;
    EXPECT_EQ(target.image.At(target.index.EntryPos(target.index.VprmEntryCount()) + 35), c.expect) << c.name;
    EXPECT_EQ(target.image.At(target.index.EntryPos(target.index.VprmEntryCount()) + 34), 112) << c.name;
  }
}

TEST(CopyVoice, SameVoiceTwiceReusesEveryBlock) {
  TestFile f = OneWaveSource();
  const auto b2 = test::AddBlock(f, 8, 9);
  f.waves[0].headers.push_back({{b2, 0}});
  f.waves[0].headers.push_back({{b2}});
  f.waves.push_back({{{{0}}}});
  f.entries[0].waves = {1, 0};
  const Document source = test::BuildDocument(f);
  Document target = test::BlankDocument();
  CopyAndCheck(source, 1, target);
  const std::uint32_t dataAfterFirst = target.index.VwdtSize;
  const std::uint32_t headersAfterFirst = HeaderCount(target);
  CopyAndCheck(source, 1, target);
  EXPECT_EQ(target.index.VwdtSize, dataAfterFirst);  // no wave data added
  EXPECT_EQ(WaveCount(target), 4u);                  // but waves and headers of its own
  EXPECT_EQ(HeaderCount(target), 2 * headersAfterFirst);
  EXPECT_EQ(target.index.VprmEntryCount(), 2u);
  EXPECT_EQ(target.image.At(target.index.VoiceData(2) + 26), 0);  // a new program number
  EXPECT_EQ(WaveRef(target, 2, 0), 0x8002);
  EXPECT_EQ(WaveRef(target, 2, 1), 0x8003);
  // First copy: wave 0 = source wave 1, its 16-byte block added at byte 0; wave 1 = source
  // wave 0, each block added anew: 16 at 16, 8 at 32 and 16 at 40 (header 2), 8 at 56.
  // The second copy finds the last equal block in header-then-block order: the 16 bytes at
  // 40 (header 2's second block) and the 8 bytes at 56.
  const std::uint32_t expect[][2] = {{40 / 2, 0}, {40 / 2, 0}, {56 / 2, 40 / 2}, {56 / 2, 0}};
  for (std::uint32_t k = 0; k < 4; ++k) {
    const Pos h = HeaderPos(target, headersAfterFirst + k);
    EXPECT_EQ(target.image.Read32(h + 60), expect[k][0]) << k;
    if (target.image.At(h + 19) == 2) {
      EXPECT_EQ(target.image.Read32(h + 68), expect[k][1]) << k;
    }
  }
}

TEST(CopyVoice, ReusesOnlyBlocksOfTheSameLengthAndBytes) {
  struct Case {
    const char* name;
    std::size_t targetLength;
    Byte targetSeed;
    std::size_t sourceLength;
    bool reused;
  };
  const Case cases[] = {
      {"equal block", 16, 7, 16, true},
      {"source block begins the target's", 24, 7, 16, false},
      {"target block begins the source's", 8, 7, 16, false},
      {"same length, other bytes", 16, 8, 16, false},
  };
  for (const Case& c : cases) {
    TestFile t;
    t.voices = {{"T", 1, 0, 0}};
    const auto other = test::AddBlock(t, 12, 30);
    const auto candidate = test::AddBlock(t, c.targetLength, c.targetSeed);
    t.waves = {{{{{other}}, {{candidate}}}}};
    t.entries = {{1, 0, 0, {0}}};
    const Document source = test::BuildDocument(OneWaveSource(c.sourceLength));
    Document target = test::BuildDocument(t);
    const std::uint32_t before = target.index.VwdtSize;
    CopyAndCheck(source, 1, target);
    const Pos h = HeaderPos(target, 2);
    if (c.reused) {
      EXPECT_EQ(target.index.VwdtSize, before) << c.name;
      EXPECT_EQ(target.image.Read32(h + 60), candidate) << c.name;
    } else {
      EXPECT_EQ(target.index.VwdtSize, before + c.sourceLength) << c.name;
      EXPECT_EQ(target.image.Read32(h + 60), before / 2) << c.name;
    }
  }
}

TEST(CopyVoice, ReuseTakesTheLastEqualBlock) {
  TestFile t;
  t.voices = {{"T", 1, 0, 0}};
  const auto a = test::AddBlock(t, 16, 7);
  const auto sep = test::AddBlock(t, 4, 1);
  const auto b = test::AddBlock(t, 16, 7);
  // Header order: b (header 0), a (header 1, block 1), sep (header 1, block 2): a is last.
  t.waves = {{{{{b}}, {{a, sep}}}}};
  t.entries = {{1, 0, 0, {0}}};
  const Document source = test::BuildDocument(OneWaveSource());
  Document target = test::BuildDocument(t);
  CopyAndCheck(source, 1, target);
  EXPECT_EQ(target.image.Read32(HeaderPos(target, 2) + 60), a);
}

TEST(CopyVoice, KeepsTheCopiedBytesOfASingleBlockHeader) {
  TestFile f = OneWaveSource();
  f.waves[0].headers[0].at68 = 1234;  // names a place in the source's wave data
  const Document source = test::BuildDocument(f);
  Document target = test::BlankDocument();
  CopyAndCheck(source, 1, target);
  EXPECT_EQ(target.image.Read32(HeaderPos(target, 0) + 68), 1234u);
  const Pos from = HeaderPos(source, 0), to = HeaderPos(target, 0);
  for (Pos k = 0; k < 76; ++k) {
    if (k < 60 || k >= 64) {
      EXPECT_EQ(target.image.At(to + k), source.image.At(from + k)) << k;
    }
  }
}

TEST(CopyVoice, ConvertsBetweenModels) {
  struct Case {
    const char* from;
    const char* to;
    Byte kind;
    std::uint32_t v32, v36, v40;
    Byte expectKind;
    std::uint32_t e32, e36, e40;
    std::vector<Byte> modelBytes;  // VVST data+56, 78, 79, 81, 82 of the copy; empty: as copied
  };
  const Case cases[] = {
      {"PSR-S650", "PSR-A2000", 12, 100, 200, 150, 10, 1600, 3216, 2400, {1, 4, 16, 6, 16}},
      {"PSR-S650", "PSR-A2000", 11, 100, 200, 150, 8, 100, 200, 150, {1, 4, 16, 6, 16}},
      {"PSR-A2000", "PSR-S650", 10, 1600, 3216, 2400, 12, 100, 200, 150, {0, 64, 0, 0, 0}},
      {"PSR-A2000", "PSR-S650", 10, 1000, 24, 1016, 12, 62, 0, 64, {0, 64, 0, 0, 0}},
      {"PSR-A2000", "PSR-S650", 10, 24, 0, 40, 12, 2, 0xFFFFFFFF, 2, {0, 64, 0, 0, 0}},
      {"PSR-A2000", "PSR-S650", 8, 1000, 24, 1016, 11, 1000, 24, 1016, {0, 64, 0, 0, 0}},
      {"PSR-A2000", "PSR-S650", 12, 1000, 24, 1016, 12, 1000, 24, 1016, {0, 64, 0, 0, 0}},
      {"PSR-S650", "PSR-S650", 12, 100, 200, 150, 12, 100, 200, 150, {}},
      {"PSR-A2000", "PSR-A2000", 10, 1000, 24, 1016, 10, 1000, 24, 1016, {}},
      {"PSR-S650", "PSR-E999", 12, 100, 200, 150, 12, 100, 200, 150, {}},
  };
  for (const Case& c : cases) {
    TestFile s = OneWaveSource();
    s.model = c.from;
    s.voices[0].bytes = {{56, 9}, {78, 9}, {79, 9}, {81, 9}, {82, 9}};
    TestHeader& h = s.waves[0].headers[0];
    h.kind = c.kind;
    h.v32 = c.v32;
    h.v36 = c.v36;
    h.v40 = c.v40;
    TestFile t;
    t.model = c.to;
    const Document source = test::BuildDocument(s);
    Document target = test::BuildDocument(t);
    CopyAndCheck(source, 1, target);
    const Pos hp = HeaderPos(target, 0);
    EXPECT_EQ(target.image.At(hp + 44), c.expectKind) << c.from << " " << c.to << " " << int{c.kind};
    EXPECT_EQ(target.image.Read32(hp + 32), c.e32) << c.from << " " << int{c.kind};
    EXPECT_EQ(target.image.Read32(hp + 36), c.e36) << c.from << " " << int{c.kind};
    EXPECT_EQ(target.image.Read32(hp + 40), c.e40) << c.from << " " << int{c.kind};
    const std::size_t at[5] = {56, 78, 79, 81, 82};
    for (int i = 0; i < 5; ++i) {
      const Byte expect = c.modelBytes.empty() ? 9 : c.modelBytes[static_cast<std::size_t>(i)];
      EXPECT_EQ(target.image.At(target.index.VoiceData(1) + at[i]), expect) << c.from << " " << c.to << " " << at[i];
    }
  }
}

TEST(CopyVoice, RepairsTheLinksOfACopiedWave) {
  TestFile s;
  s.voices = {{"Linked", 0, 0, 0}};
  const auto b = test::AddBlock(s, 8, 1);
  s.waves.push_back({std::vector<TestHeader>(10, TestHeader{{b}})});  // headers 0..9
  s.waves.push_back({{{{b}, 11, 0, 0, 0, 0, Links{12, kNoLink, 13}},
                      {{b}, 11, 0, 0, 0, 0, Links{12, kNoLink, kNoLink}},
                      {{b}, 11, 0, 0, 0, 0, Links{kNoLink, kNoLink, kNoLink}},
                      {{b}, 11, 0, 0, 0, 0, Links{kNoLink, kNoLink, kNoLink}}}});  // headers 10..13
  s.entries = {{0, 0, 0, {1}}};
  TestFile t;
  t.voices = {{"T", 1, 1, 1}};
  const auto tb = test::AddBlock(t, 8, 2);
  t.waves = {{{{{tb}}, {{tb}}, {{tb}}}}};  // 3 headers, default links
  t.entries = {{1, 1, 1, {0}}};
  const Document source = test::BuildDocument(s);
  Document target = test::BuildDocument(t);
  CopyAndCheck(source, 1, target);
  EXPECT_EQ(target.image.Read32(Section(target) + 12), 0x00030006u);
  const std::uint16_t at0[4] = {5, 5, kNoLink, kNoLink};
  for (std::uint32_t k = 0; k < 4; ++k) EXPECT_EQ(target.image.Read16(HeaderPos(target, 3 + k)), at0[k]) << k;
  EXPECT_EQ(target.image.Read16(HeaderPos(target, 3) + 4), 6);
  // The target's own wave keeps its links: 0xFFFF at +0, its last header 2 at +4.
  EXPECT_EQ(target.image.Read16(HeaderPos(target, 0)), kNoLink);
  EXPECT_EQ(target.image.Read16(HeaderPos(target, 0) + 4), 2);
}

TEST(CopyVoice, WaveWhoseLinksGiveNoShiftMovesByItsOwnDisplacement) {
  TestFile s;
  s.voices = {{"Same", 0, 0, 0}};
  const auto b = test::AddBlock(s, 8, 1);
  s.waves.push_back({std::vector<TestHeader>(6, TestHeader{{b}})});  // headers 0..5
  const TestHeader same{{b}, 11, 0, 0, 0, 0, Links{7, 6, 8}};
  s.waves.push_back({{same, same, same}});  // headers 6..8, every +0 link 7
  s.entries = {{0, 0, 0, {1}}};
  TestFile t;
  t.voices = {{"T", 1, 1, 1}};
  const auto tb = test::AddBlock(t, 8, 2);
  const TestHeader own{{tb}, 11, 0, 0, 0, 0, Links{0, 1, kNoLink}};
  t.waves = {{{own, own}}};  // the target's own wave: equal +0 links, nothing to shift
  t.entries = {{1, 1, 1, {0}}};
  const Document source = test::BuildDocument(s);
  Document target = test::BuildDocument(t);
  CopyAndCheck(source, 1, target);
  // Source headers 6..8 became 2..4: displacement 4.
  for (std::uint32_t k = 0; k < 3; ++k) {
    EXPECT_EQ(target.image.Read16(HeaderPos(target, 2 + k)), 3) << k;
    EXPECT_EQ(target.image.Read16(HeaderPos(target, 2 + k) + 2), 2) << k;
    EXPECT_EQ(target.image.Read16(HeaderPos(target, 2 + k) + 4), 4) << k;
  }
  for (std::uint32_t k = 0; k < 2; ++k) {
    EXPECT_EQ(target.image.Read16(HeaderPos(target, k)), 0) << k;
    EXPECT_EQ(target.image.Read16(HeaderPos(target, k) + 2), 1) << k;
  }
}

// Whatever the lengths, each chunk ends with exactly its own zero fill bytes, and chunks
// that the format does not know, between VWDT and VPRM or behind VPRM, move along intact.
TEST(CopyVoice, KeepsTheChunkFrames) {
  for (std::size_t tail = 0; tail < 4; ++tail) {
    for (std::size_t block : {16u, 18u}) {
      for (int extra = 0; extra < 3; ++extra) {  // none, one between VWDT and VPRM, one behind
        TestFile s = OneWaveSource(block);
        s.entries[0].tail = tail;
        TestFile t;
        t.voices = {{"T", 1, 0, 0}};
        t.waves = {{{{{test::AddBlock(t, 6, 3)}}}}};  // VWDT size 6: two fill bytes
        t.entries = {{1, 0, 0, {0}, 4, 1}};           // VPRM data not a multiple of 4
        std::vector<Byte> bytes = test::BuildFile(t);
        const std::vector<Byte> unknown = {'X', 'T', 'R', 'A', 0, 0, 0, 5, 1, 2, 3, 4, 5, 0, 0, 0};
        if (extra == 1) {
          const Document plain = test::ParseDocument(bytes);
          bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(plain.index.VprmPos - 1), unknown.begin(),
                       unknown.end());
        } else if (extra == 2) {
          bytes.insert(bytes.end(), unknown.begin(), unknown.end());
        }
        const Document source = test::BuildDocument(s);
        Document target = test::ParseDocument(bytes);
        const Document expected = slow::CopyVoice(source, 1, target);
        CopyAndCheck(source, 1, target);
        EXPECT_EQ(target.image, expected.image) << tail << " " << block << " " << extra;
        const FileIndex& ix = target.index;
        const Pos vwdtEnd = ix.VwdtData() + ix.VwdtSize;
        for (Pos p = vwdtEnd; p < ix.VwdtPos + ChunkSpan(ix.VwdtSize); ++p) EXPECT_EQ(target.image.At(p), 0);
        const Pos vprmEnd = ix.VprmPos + ChunkSpan(ix.VprmSize);
        for (Pos p = ix.VprmData() + ix.VprmSize; p < vprmEnd; ++p) EXPECT_EQ(target.image.At(p), 0);
        if (extra == 1) {
          EXPECT_EQ(ix.VprmPos, ix.VwdtPos + ChunkSpan(ix.VwdtSize) + unknown.size());
          EXPECT_TRUE(std::ranges::equal(target.image.Take(ix.VprmPos - unknown.size(), unknown.size()), unknown));
        } else {
          EXPECT_EQ(ix.VprmPos, ix.VwdtPos + ChunkSpan(ix.VwdtSize));
        }
        const std::size_t behind = extra == 2 ? unknown.size() : 0;
        EXPECT_EQ(target.image.Length(), vprmEnd - 1 + behind);
        if (extra == 2) {
          EXPECT_TRUE(std::ranges::equal(target.image.Take(vprmEnd, unknown.size()), unknown));
        }
      }
    }
  }
}

// A document copied into itself reads the voice as it was before the copy.
TEST(CopyVoice, IntoTheSameDocument) {
  TestFile f = OneWaveSource();
  f.voices.push_back({"Other", 1, 0, 0});
  f.entries.push_back({1, 0, 0, {0}});
  Document doc = test::BuildDocument(f);
  GiveStorage(doc, 1 << 16);
  const Document before = doc;
  Document expected = before;
  ASSERT_TRUE(CopyVoice(before, 1, expected).ok());
  ASSERT_TRUE(CopyVoice(doc, 1, doc).ok());
  EXPECT_EQ(doc, expected);
}

TEST(CopyVoice, RefusesAndChangesNothing) {
  struct Case {
    const char* name;
    std::function<void(TestFile& source, TestFile& target)> shape;
    std::function<void(Document& source, Document& target)> poke;
    const char* expect;
  };
  const Case cases[] = {
      {"no voice 2", nullptr, nullptr, "no voice 2"},
      {"target with 1000 voices",
       [](TestFile&, TestFile& t) {
         t.voices.assign(1000, {"T", 9, 9, 9});
       },
       nullptr, "1000 voices"},
      {"target with 999 entries",
       [](TestFile&, TestFile& t) {
         t.entries.assign(999, {9, 9, 9});
       },
       nullptr, "999 parameter entries"},
      {"no entry has the voice's codes", [](TestFile& s, TestFile&) { s.entries[0].pc = 6; }, nullptr,
       "no parameter entry"},
      {"no free program number",
       [](TestFile&, TestFile& t) {
         for (int p = 0; p < 256; ++p) t.voices.push_back({"T", 0, 112, static_cast<Byte>(p)});
       },
       nullptr, "0 to 255"},
      {"source structure", nullptr, [](Document& s, Document&) { s.image.Set(HeaderPos(s, 0) + 19, 3); },
       "Source file: The file's structure is damaged"},
      {"target structure", [](TestFile&, TestFile& t) { t.waves = {{{{{test::AddBlock(t, 8, 1)}}}}}; },
       [](Document&, Document& t) { t.image.Write32(Section(t), 4); }, "Target file: The file's structure is damaged"},
      {"an item that names no wave once the program number is settled",
       [](TestFile& s, TestFile& t) {
         // One item at entry+34, its WaveRef the codes' LSB 0x80 and program 0; its table slot
         // at entry+30..33 ends in the MSB 0x22.
         s.voices[0] = {"Odd", 0x22, 0x80, 0};
         s.entries[0] = {0x22, 0x80, 0, {}};
         t.voices = {{"T", 0x22, 0x80, 0}};
       },
       [](Document& s, Document&) {
         const Pos e = s.index.EntryPos(1);
         s.image.Write32(e + 4, 30);
         s.image.Write32(e + 30, 34);
       },
       "does not name a wave"},
  };
  for (const Case& c : cases) {
    TestFile s = OneWaveSource();
    s.voices[0] = {"Solo", 0, 112, 5};
    TestFile t;
    if (c.shape) c.shape(s, t);
    Document source = test::BuildDocument(s);
    Document target = test::BuildDocument(t);
    if (c.poke) c.poke(source, target);
    const std::string message = Refused(source, std::string(c.name) == "no voice 2" ? 2 : 1, target);
    EXPECT_NE(message.find(c.expect), std::string::npos) << c.name << ": " << message;
  }
}

TEST(CopyVoice, RefusesToRunOutOfWaveNumbersOrHeaderIndexes) {
  // A target of 32768 one-header waves has no wave number left.
  TestFile full;
  const auto b = test::AddBlock(full, 4, 1);
  full.waves.assign(32768, {{{{b}}}});
  const Document source = test::BuildDocument(OneWaveSource());
  Document target = test::BuildDocument(full);
  EXPECT_NE(Refused(source, 1, target).find("32768 waves"), std::string::npos);

  // A target of 65535 headers (indexes 0..65534) takes one more, but not two.
  TestFile many;
  const auto c = test::AddBlock(many, 4, 1);
  many.waves = {{std::vector<TestHeader>(65535, TestHeader{{c}})}};
  TestFile twoHeaders = OneWaveSource();
  twoHeaders.waves[0].headers.push_back(twoHeaders.waves[0].headers[0]);
  Document tooMany = test::BuildDocument(many);
  EXPECT_NE(Refused(test::BuildDocument(twoHeaders), 1, tooMany).find("above 65535"), std::string::npos);
  Document fits = test::BuildDocument(many);
  CopyAndCheck(source, 1, fits);
  EXPECT_EQ(fits.image.Read32(Section(fits) + 12), 0xFFFFFFFFu);  // first and last index 65535
}

}  // namespace
}  // namespace quorvan
