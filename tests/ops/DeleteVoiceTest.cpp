#include "ops/DeleteVoice.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "format/BlankTemplate.h"
#include "format/Chunk.h"
#include "format/ParseFile.h"
#include "format/StructureCheck.h"
#include "format/WaveSection.h"
#include "tests/support/FileBuilder.h"
#include "tests/ops/SlowDeleteVoice.h"
#include "tests/support/HeaderPos.h"
#include "tests/support/RandomFile.h"

namespace quorvan {
namespace {

using test::AddBlock;
using test::HeaderPos;
using test::TestFile;
using Links = std::array<std::uint16_t, 3>;

// Deletes voice n and checks that a fresh parse of the image gives the index left behind.
void Delete(Document& doc, std::size_t n) {
  const Status status = DeleteVoice(doc, n);
  ASSERT_TRUE(status.ok()) << status.message();
  const ParseResult fresh = ParseFile(doc.image);
  ASSERT_TRUE(fresh.index) << fresh.error;
  EXPECT_EQ(*fresh.index, doc.index);
  EXPECT_EQ(StructureRefusal(doc.image, doc.index), "");
}

std::vector<Byte> Without(std::vector<Byte> bytes, Pos at, std::size_t length) {
  bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(at - 1),
              bytes.begin() + static_cast<std::ptrdiff_t>(at - 1 + length));
  return bytes;
}

std::vector<Byte> Bytes(const Document& doc, Pos at, std::size_t length) {
  const auto span = doc.image.Take(at, length);
  return {span.begin(), span.end()};
}

// The wave numbers the items of entry i play.
std::vector<std::uint32_t> WavesOf(const Document& doc, std::size_t i) {
  const Pos entry = doc.index.EntryPos(i);
  const std::uint32_t table = doc.image.Read32(entry + 4);
  std::vector<std::uint32_t> waves;
  for (std::uint32_t slot = table; slot < doc.image.Read32(entry + table); slot += 4) {
    waves.push_back(doc.image.Read16(entry + doc.image.Read32(entry + slot)) - kWaveRefBase);
  }
  return waves;
}

// One header of one block per wave, the blocks back to back with the given lengths.
TestFile OneBlockWaves(const std::vector<std::size_t>& lengths) {
  TestFile f;
  for (std::size_t w = 0; w < lengths.size(); ++w) {
    f.waves.push_back({{{{AddBlock(f, lengths[w], static_cast<Byte>(w))}}}});
  }
  return f;
}

TEST(DeleteVoice, SharedCodesRemoveOnlyTheVoiceThenTheSecondDeleteTakesEntryAndWaves) {
  TestFile f = OneBlockWaves({8, 12});
  f.voices = {{"A", 1, 2, 3}, {"B", 4, 5, 6}, {"C", 1, 2, 3}};
  f.entries = {{4, 5, 6, {0}}, {1, 2, 3, {1}}};
  Document doc = test::BuildDocument(f);
  const std::vector<Byte> before = test::BytesOf(doc.image);

  Delete(doc, 1);
  EXPECT_EQ(doc.image.Bytes(), Without(before, 1 + 152, kVoiceChunkSpan));
  EXPECT_EQ(VoiceNames(doc.image, doc.index), (std::vector<std::string>{"B", "C"}));

  Delete(doc, 2);
  EXPECT_EQ(VoiceNames(doc.image, doc.index), std::vector<std::string>{"B"});
  EXPECT_EQ(doc.index.VprmEntryCount(), 1u);
  EXPECT_EQ(ReadWaveSection(doc.image, doc.index).waveCount, 1u);
  EXPECT_EQ(doc.index.VwdtSize, 8u);
  EXPECT_EQ(WavesOf(doc, 1), std::vector<std::uint32_t>{0});
}

// Deleting the only voice of a file whose only entry it used leaves the blank file.
TEST(DeleteVoice, OnlyVoiceLeavesTheBlankFile) {
  TestFile f = OneBlockWaves({8, 6});
  f.waves[0].headers.push_back({{f.waves[1].headers[0].blocks[0]}});
  f.voices = {{"Only", 0, 0, 0}};
  f.entries = {{0, 0, 0, {1}}};
  Document doc = test::BuildDocument(f);
  Delete(doc, 1);
  EXPECT_EQ(doc.image.Bytes(), BlankTemplate());
  EXPECT_EQ(doc.index.VoiceCount(), 0u);
  EXPECT_EQ(doc.index.VprmEntriesEnd, 24u);
}

TEST(DeleteVoice, KeepsWavesOthersPlayAndRenumbersTheRest) {
  TestFile f = OneBlockWaves({4, 8, 12, 16, 20});
  f.voices = {{"X", 1, 1, 1}, {"Y", 2, 2, 2}};
  f.entries = {{1, 1, 1, {1, 2, 3}}, {2, 2, 2, {0, 2, 4, 4}}};
  const Document before = test::BuildDocument(f);
  Document doc = before;
  Delete(doc, 1);
  EXPECT_EQ(WavesOf(doc, 1), (std::vector<std::uint32_t>{0, 1, 2, 2}));
  EXPECT_EQ(ReadWaveSection(doc.image, doc.index).waveCount, 3u);
  // The data of waves 0, 2 and 4, and headers pointing at it.
  std::vector<Byte> data = Bytes(before, before.index.VwdtData(), 4);
  for (const auto& part :
       {Bytes(before, before.index.VwdtData() + 12, 12), Bytes(before, before.index.VwdtData() + 40, 20)}) {
    data.insert(data.end(), part.begin(), part.end());
  }
  EXPECT_EQ(Bytes(doc, doc.index.VwdtData(), doc.index.VwdtSize), data);
  const std::uint32_t addresses[3] = {0, 2, 8};
  for (std::uint32_t h = 0; h < 3; ++h) {
    EXPECT_EQ(doc.image.Read32(HeaderPos(doc, h) + kHeaderBlock1), addresses[h]);
    // The headers' other bytes travel with them: header 2 was header 4.
    EXPECT_EQ(Bytes(doc, HeaderPos(doc, h) + 6, 13), Bytes(before, HeaderPos(before, 2 * h) + 6, 13));
  }
}

// Any delete that reaches the waves removes those that no entry played even before; one
// that stops at the voice chunk (no entry has the voice's codes) leaves them.
TEST(DeleteVoice, UnplayedWavesGoOnlyWithAnEntry) {
  TestFile f = OneBlockWaves({4, 8});
  f.voices = {{"X", 1, 1, 1}, {"Y", 2, 2, 2}, {"Z", 9, 9, 9}};
  f.entries = {{1, 1, 1, {}}, {2, 2, 2, {1}}};
  Document doc = test::BuildDocument(f);
  const std::vector<Byte> before = test::BytesOf(doc.image);
  const Pos z = doc.index.VoicePos[2];

  Delete(doc, 3);
  EXPECT_EQ(doc.image.Bytes(), Without(before, z, kVoiceChunkSpan));
  EXPECT_EQ(ReadWaveSection(doc.image, doc.index).waveCount, 2u);

  Delete(doc, 1);
  EXPECT_EQ(ReadWaveSection(doc.image, doc.index).waveCount, 1u);
  EXPECT_EQ(WavesOf(doc, 1), std::vector<std::uint32_t>{0});
  EXPECT_EQ(doc.index.VwdtSize, 8u);
}

// A block goes when every header that uses it goes, and then once: the removed waves'
// headers share block B2, and share B1 with a header that stays.
TEST(DeleteVoice, BlocksGoWithTheirLastHeader) {
  TestFile f;
  const auto b1 = AddBlock(f, 8, 1), b2 = AddBlock(f, 12, 2), b3 = AddBlock(f, 4, 3), b4 = AddBlock(f, 6, 4);
  f.waves = {{{{{b1}}, {{b2}}}}, {{{{b2, b4}}}}, {{{{b3, b1}}}}};
  f.voices = {{"X", 1, 1, 1}, {"Y", 2, 2, 2}};
  f.entries = {{1, 1, 1, {0, 1}}, {2, 2, 2, {2}}};
  const Document before = test::BuildDocument(f);
  Document doc = before;
  Delete(doc, 1);
  std::vector<Byte> data = Bytes(before, before.index.VwdtData(), 8);
  const auto kept = Bytes(before, before.index.VwdtData() + 20, 4);
  data.insert(data.end(), kept.begin(), kept.end());
  EXPECT_EQ(Bytes(doc, doc.index.VwdtData(), doc.index.VwdtSize), data);
  EXPECT_EQ(doc.image.Read32(HeaderPos(doc, 0) + kHeaderBlock1), 4u);
  EXPECT_EQ(doc.image.Read32(HeaderPos(doc, 0) + kHeaderBlock2), 0u);
}

// A header of one block keeps a zero at +68 and otherwise gets the value at +60 there, also
// when no wave goes.
TEST(DeleteVoice, SingleBlockHeaderOffset68FollowsOffset60) {
  for (const bool waveBelowGoes : {false, true}) {
    TestFile f = OneBlockWaves({4});
    test::TestHeader odd{{AddBlock(f, 8, 1)}}, zero{{AddBlock(f, 4, 2)}}, pair{{AddBlock(f, 4, 3), 7}};
    odd.at68 = 77;
    pair.blocks[1] = odd.blocks[0];
    f.waves.push_back({{odd, zero, pair}});
    f.voices = {{"X", 1, 1, 1}, {"Y", 2, 2, 2}};
    f.entries = {{1, 1, 1, {}}, {2, 2, 2, {1}}};
    if (!waveBelowGoes) f.entries[1].waves.push_back(0);
    Document doc = test::BuildDocument(f);
    Delete(doc, 1);
    const std::uint32_t shift = waveBelowGoes ? 2 : 0, first = waveBelowGoes ? 0 : 1;
    const std::uint32_t expected[3][2] = {{2 - shift, 2 - shift}, {6 - shift, 0}, {8 - shift, 2 - shift}};
    for (std::uint32_t h = 0; h < 3; ++h) {
      const Pos header = HeaderPos(doc, first + h);
      EXPECT_EQ(doc.image.Read32(header + kHeaderBlock1), expected[h][0]) << waveBelowGoes << h;
      EXPECT_EQ(doc.image.Read32(header + kHeaderBlock2), expected[h][1]) << waveBelowGoes << h;
    }
  }
}

TEST(DeleteVoice, FileWithoutWavesLosesEntryAndVoice) {
  TestFile f;
  f.voices = {{"X", 1, 1, 1}, {"Y", 2, 2, 2}};
  f.entries = {{1, 1, 1, {}, 4, 3}, {2, 2, 2}};
  Document doc = test::BuildDocument(f);
  const Document before = doc;
  Delete(doc, 1);
  EXPECT_EQ(doc.index.VprmSize, before.index.VprmSize - 43 - 4);
  EXPECT_EQ(doc.image.Read32(doc.index.WaveSectionPos() + 4), 8u);
  EXPECT_EQ(Bytes(doc, doc.index.EntryPos(1), 40), Bytes(before, before.index.EntryPos(2), 40));
  EXPECT_EQ(doc.index.VprmEntryOffset, std::vector<std::uint32_t>{28});
}

// The VWDT size field holds the exact data length, zero fill bytes follow up to a multiple
// of 4, and VPRM stands right behind them; fill bytes that were not zero are rewritten as
// zeros also when their number stays.
TEST(DeleteVoice, WaveDataKeepsItsChunkFrame) {
  struct Case {
    std::size_t removed, kept;
    bool dirtyFill = false;  // the old fill bytes are not zero
  };
  for (const Case c : {Case{2, 8}, Case{2, 6}, Case{6, 2}, Case{4, 4}, Case{4, 6, true}, Case{2, 4, true}}) {
    TestFile f = OneBlockWaves({c.removed, c.kept});
    f.voices = {{"X", 1, 1, 1}, {"Y", 2, 2, 2}};
    f.entries = {{1, 1, 1, {0}}, {2, 2, 2, {1}}};
    Document doc = test::BuildDocument(f);
    for (Pos p = doc.index.VwdtData() + doc.index.VwdtSize; c.dirtyFill && p < doc.index.VprmPos; ++p)
      doc.image.Set(p, 0xEE);
    const auto kept = Bytes(doc, doc.index.VwdtData() + c.removed, c.kept);
    Delete(doc, 1);
    const FileIndex& x = doc.index;
    EXPECT_EQ(doc.image.Read32(x.VwdtPos + 4), c.kept) << c.removed << "+" << c.kept;
    EXPECT_EQ(Bytes(doc, x.VwdtData(), c.kept), kept);
    EXPECT_EQ(Bytes(doc, x.VwdtData() + c.kept, PaddedSize(c.kept) - c.kept),
              std::vector<Byte>(PaddedSize(c.kept) - c.kept, 0));
    EXPECT_EQ(x.VprmPos, x.VwdtPos + 8 + PaddedSize(c.kept));
    EXPECT_EQ(Bytes(doc, x.VprmPos, 4), (std::vector<Byte>{'V', 'P', 'R', 'M'}));
  }
}

// Entries of any length come and go: the VPRM data is followed by exactly its own fill, and
// whatever stood behind the old fill (a foreign chunk) follows the new one.
TEST(DeleteVoice, ParameterChunkKeepsItsFrame) {
  const std::vector<Byte> foreign = {'J', 'U', 'N', 'K', 0, 0, 0, 2, 5, 6, 0, 0};
  enum Behind { kNothing, kFillCutShort, kForeignChunk };
  for (const std::size_t keptTail : {0, 1}) {
    for (const Behind behind : {kNothing, kFillCutShort, kForeignChunk}) {
      TestFile f;
      f.voices = {{"X", 1, 1, 1}, {"Y", 2, 2, 2}};
      f.entries = {{1, 1, 1, {}, 4, 2}, {2, 2, 2, {}, 4, keptTail}};  // X's entry is 42 bytes
      std::vector<Byte> bytes = test::BuildFile(f);
      if (behind == kFillCutShort) bytes.pop_back();
      if (behind == kForeignChunk) bytes.insert(bytes.end(), foreign.begin(), foreign.end());
      Document doc = test::ParseDocument(bytes);
      const std::uint32_t size = doc.index.VprmSize;
      Delete(doc, 1);
      EXPECT_EQ(doc.index.VprmSize, size - 46);
      const Pos dataEnd = doc.index.VprmData() + doc.index.VprmSize;
      std::vector<Byte> tail(PaddedSize(doc.index.VprmSize) - doc.index.VprmSize, 0);
      if (behind == kForeignChunk) tail.insert(tail.end(), foreign.begin(), foreign.end());
      EXPECT_EQ(Bytes(doc, dataEnd, 100), tail) << keptTail << " " << behind;
    }
  }
}

// A multi-header wave whose headers all carry one link at +0 is rebased by its own
// displacement, not by the shift found for the wave before it.
TEST(DeleteVoice, RelinkFallsBackOnEachWavesOwnDisplacement) {
  TestFile f;
  auto header = [&](Links links) { return test::TestHeader{{AddBlock(f, 4, 0)}, 11, 0, 0, 0, 0, links}; };
  f.waves = {{{header({kNoLink, kNoLink, 1}), header({kNoLink, kNoLink, kNoLink})}},
             {{header({4, kNoLink, 4}), header({4, kNoLink, kNoLink}), header({9, kNoLink, kNoLink})}},
             {{header({kNoLink, kNoLink, kNoLink})}},
             {{header({7, kNoLink, 7}), header({7, 6, kNoLink})}}};
  f.voices = {{"X", 1, 1, 1}, {"Y", 2, 2, 2}};
  f.entries = {{1, 1, 1, {0, 2}}, {2, 2, 2, {1, 3}}};
  Document doc = test::BuildDocument(f);
  Delete(doc, 1);
  const Links expected[5] = {
      {2, kNoLink, 2}, {2, kNoLink, kNoLink}, {7, kNoLink, kNoLink}, {4, kNoLink, 4}, {4, 3, kNoLink}};
  for (std::uint32_t h = 0; h < 5; ++h) {
    const Pos at = HeaderPos(doc, h);
    EXPECT_EQ((Links{doc.image.Read16(at), doc.image.Read16(at + 2), doc.image.Read16(at + 4)}), expected[h]) << h;
  }
}

// An item that two slots of an item table name is renumbered once, so it still plays the
// same wave.
TEST(DeleteVoice, ItemNamedTwiceIsRenumberedOnce) {
  TestFile f = OneBlockWaves({4, 4, 4});
  f.voices = {{"X", 1, 1, 1}, {"Y", 2, 2, 2}};
  f.entries = {{1, 1, 1, {0}}, {2, 2, 2, {2, 1, 0}}};
  Document doc = test::BuildDocument(f);
  const Pos y = doc.index.EntryPos(2);
  doc.image.Write32(y + 36 + 8, doc.image.Read32(y + 36));  // the third slot names the first item
  Delete(doc, 1);
  EXPECT_EQ(WavesOf(doc, 1), (std::vector<std::uint32_t>{1, 0, 1}));
}

TEST(DeleteVoice, RefusesDamagedFilesAndUnknownVoicesWithoutChange) {
  struct Case {
    const char* name;
    std::size_t voice;
    std::function<void(Document&)> poke;
    std::string expect;  // empty: the structure check's refusal
  };
  auto header = [](Document& d) { return HeaderPos(d, 0); };
  const Case cases[] = {
      {"block count 3", 1, [&](Document& d) { d.image.Set(header(d) + kHeaderBlockCount, 3); }, ""},
      {"wave ref beyond the waves", 2, [](Document& d) { d.image.Write16(d.index.EntryPos(1) + 40, kWaveRefBase + 5); },
       ""},
      {"block beyond the data", 1, [&](Document& d) { d.image.Write32(header(d) + kHeaderBlock1, 40); }, ""},
      {"voice 0", 0, nullptr, "There is no voice 0 to delete."},
      {"voice 3 of 2", 3, nullptr, "There is no voice 3 to delete."},
  };
  for (const Case& c : cases) {
    TestFile f = OneBlockWaves({8, 4});
    f.voices = {{"X", 1, 1, 1}, {"Y", 2, 2, 2}};
    f.entries = {{1, 1, 1, {0}}, {2, 2, 2, {1}}};
    Document doc = test::BuildDocument(f);
    if (c.poke) c.poke(doc);
    const Document before = doc;
    const std::string expect = c.expect.empty() ? StructureRefusal(doc.image, doc.index) : c.expect;
    ASSERT_FALSE(expect.empty()) << c.name;
    const Status status = DeleteVoice(doc, c.voice);
    EXPECT_FALSE(status.ok()) << c.name;
    EXPECT_EQ(status.message(), expect) << c.name;
    EXPECT_EQ(doc, before) << c.name;
  }
}

// The one-pass delete leaves the bytes and the index of the one-cut-at-a-time delete, voice
// after voice until none is left, on many small files of linked waves.
TEST(DeleteVoice, SameBytesAsTheOneCutAtATimeDelete) {
  int removedSomething = 0;
  for (unsigned seed = 1; seed <= 400; ++seed) {
    std::mt19937 rng(seed);
    Document doc = test::ParseDocument(test::RandomFileOfLinkedWaves(rng));
    ASSERT_EQ(StructureRefusal(doc.image, doc.index), "") << seed;
    while (doc.index.VoiceCount() > 0) {
      const std::size_t n = 1 + rng() % doc.index.VoiceCount();
      const Document expected = slow::DeleteVoice(doc, n);
      const std::size_t dataBefore = doc.index.VwdtSize;
      ASSERT_TRUE(DeleteVoice(doc, n).ok()) << seed;
      ASSERT_EQ(doc.image.Bytes(), expected.image.Bytes()) << "seed " << seed << ", voice " << n;
      ASSERT_EQ(doc.index, expected.index) << "seed " << seed << ", voice " << n;
      const ParseResult fresh = ParseFile(doc.image);
      ASSERT_TRUE(fresh.index) << fresh.error;
      ASSERT_EQ(*fresh.index, doc.index) << "seed " << seed;
      ASSERT_EQ(StructureRefusal(doc.image, doc.index), "") << seed;
      removedSomething += doc.index.VwdtSize < dataBefore;
    }
  }
  EXPECT_GT(removedSomething, 100);  // the generated files do exercise the block cuts
}

}  // namespace
}  // namespace quorvan
