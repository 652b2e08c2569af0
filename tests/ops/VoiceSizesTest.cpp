#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>

#include "files/ReadYepFile.h"
#include "format/WaveSection.h"
#include "ops/CopyVoice.h"
#include "ops/DeleteVoice.h"
#include "ops/ManyVoices.h"
#include "ops/VoiceSizes.h"
#include "tests/support/FileBuilder.h"
#include "tests/support/RandomFile.h"
#include "tests/support/TempDir.h"

namespace quorvan {
namespace {

using test::TestFile;

// The bytes the delete of `voices` takes off the file: DeleteVoice for one, the command on
// several (DeleteVoices, the highest number first) for more.
std::size_t DeletedBytes(Document doc, const std::vector<std::size_t>& voices) {
  const std::size_t before = doc.image.Length();
  const Status s = voices.size() == 1 ? DeleteVoice(doc, voices[0]) : DeleteVoices(doc, voices);
  EXPECT_TRUE(s.ok()) << s.message();
  return before - doc.image.Length();
}

// What the copy of `voices` adds to the target (CopyVoice for one, CopyVoices in that order
// for more), or its refusal; `voice` is not compared for a refusal of several.
Added CopiedBytes(const Document& source, const std::vector<std::size_t>& voices, Document target) {
  const std::size_t before = target.image.Length();
  const Status s = voices.size() == 1 ? CopyVoice(source, voices[0], target) : CopyVoices(source, voices, target);
  if (!s.ok()) return {std::nullopt, s.said(), voices.size() == 1 ? voices[0] : 0};
  return {target.image.Length() - before, {}, 0};
}

void ExpectSame(const Added& figure, const Added& real, const std::string& what) {
  EXPECT_EQ(figure.bytes, real.bytes) << what;
  EXPECT_EQ(English(figure.refusal), English(real.refusal)) << what;
  if (!real.bytes && real.voice != 0) {
    EXPECT_EQ(figure.voice, real.voice) << what;
  }
}

// A random subset of the voices 1..count, in list order.
std::vector<std::size_t> RandomSelection(std::mt19937& rng, std::size_t count) {
  std::vector<std::size_t> voices;
  for (std::size_t n = 1; n <= count; ++n) {
    if (rng() % 2) voices.push_back(n);
  }
  return voices;
}

TEST(VoiceSizes, FreedIsWhatDeletingTakesOff) {
  int withWaves = 0;
  for (unsigned seed = 1; seed <= 400; ++seed) {
    std::mt19937 rng(seed);
    const Document doc = test::RandomDocument(rng);
    const FreedSizes sizes(doc);
    ASSERT_EQ(sizes.Refusal(), "");
    const std::vector<std::size_t> freed = FreedPerVoice(doc);
    ASSERT_EQ(freed, sizes.PerVoice());
    ASSERT_EQ(freed.size(), doc.index.VoiceCount());
    for (std::size_t n = 1; n <= doc.index.VoiceCount(); ++n) {
      ASSERT_EQ(freed[n - 1], DeletedBytes(doc, {n})) << "seed " << seed << " voice " << n;
      withWaves += freed[n - 1] > kVoiceChunkSpan + 200;
    }
    for (int round = 0; round < 3; ++round) {
      const std::vector<std::size_t> voices = RandomSelection(rng, doc.index.VoiceCount());
      ASSERT_EQ(sizes.Selection(voices), DeletedBytes(doc, voices)) << "seed " << seed << " round " << round;
    }
  }
  EXPECT_GT(withWaves, 100);  // the files do take waves and blocks with their voices
}

TEST(VoiceSizes, AddedIsWhatCopyingAdds) {
  int reused = 0, refused = 0;
  for (unsigned seed = 1; seed <= 300; ++seed) {
    std::mt19937 rng(seed);
    const Document source = test::RandomDocument(rng);
    // Now and then the target is the source itself, so that it holds every block already.
    const Document target = seed % 5 == 0 ? source : test::RandomDocument(rng);
    const std::vector<Added> added = AddedPerVoice(source, target);
    ASSERT_EQ(added.size(), source.index.VoiceCount());
    for (std::size_t n = 1; n <= source.index.VoiceCount(); ++n) {
      const Added real = CopiedBytes(source, {n}, target);
      ExpectSame(added[n - 1], real, "seed " + std::to_string(seed) + " voice " + std::to_string(n));
      refused += !real.bytes;
    }
    for (int round = 0; round < 3; ++round) {
      std::vector<std::size_t> voices = RandomSelection(rng, source.index.VoiceCount());
      if (round == 2) voices.insert(voices.end(), voices.begin(), voices.end());  // every voice twice
      const Added figure = AddedBySelection(source, voices, target);
      ExpectSame(figure, CopiedBytes(source, voices, target),
                 "seed " + std::to_string(seed) + " round " + std::to_string(round));
      // The same from the freed figures' structure checks and header lists.
      const FreedSizes fromFreed(source), intoFreed(target);
      ExpectSame(AddedSizes(fromFreed, intoFreed).Selection(voices), figure,
                 "taken over, seed " + std::to_string(seed));
      if (round == 2 && figure.bytes && !voices.empty()) {
        // The second copy of each voice finds every block that the first brought.
        const std::vector<std::size_t> once(voices.begin(),
                                            voices.begin() + static_cast<std::ptrdiff_t>(voices.size() / 2));
        reused += *figure.bytes < 2 * *AddedBySelection(source, once, target).bytes;
      }
    }
  }
  EXPECT_GT(reused, 30);
  EXPECT_GT(refused, 20);  // voices whose codes no entry carries
}

// Each of many voices gets the figure of its copy alone, the one its selection of one gives
// (blocks the target holds found, voices whose codes no entry carries refused).
TEST(VoiceSizes, ManyVoicesEachGetTheirOwnFigure) {
  TestFile f;
  for (std::uint16_t w = 0; w < 300; ++w) {
    f.waves.push_back({{{{test::AddBlock(f, 16 + 2 * (w % 4), static_cast<Byte>(w))}}}});
    f.entries.push_back({1, static_cast<Byte>(w / 128), static_cast<Byte>(w % 128), {w}});
  }
  for (std::size_t v = 0; v < 700; ++v) {
    const bool own = v % 7 != 6;  // every seventh voice has codes that no entry carries
    f.voices.push_back(
        {std::to_string(v), Byte(own ? 1 : 2), static_cast<Byte>(v % 300 / 128), static_cast<Byte>(v % 300 % 128)});
  }
  const Document source = test::BuildDocument(f);
  f.voices.resize(40);
  f.entries.resize(40);
  f.waves.resize(40);
  const Document target = test::BuildDocument(f);  // holds the blocks of the first 40 waves
  const FreedSizes from(source), into(target);
  const AddedSizes sizes(from, into);
  const std::vector<Added> added = sizes.PerVoice();
  ASSERT_EQ(added.size(), 700u);
  for (std::size_t n = 1; n <= added.size(); ++n) {
    const std::size_t one[] = {n};
    ExpectSame(added[n - 1], sizes.Selection(one), "voice " + std::to_string(n));
    EXPECT_EQ(added[n - 1].voice, n);
  }
  EXPECT_LT(*added[0].bytes, *added[296].bytes);  // a block of one length, in the target only for voice 1
  EXPECT_FALSE(added[6].bytes);
}

// Runs of voices from two sources copied in turn (a, b, a): each figure against the target as
// the runs before it left it, blocks that an earlier run brought from the other file not
// added again; the first refusal is the one that run's copy gives.
TEST(VoiceSizes, AddedInTurnFromSeveralSourcesIsWhatCopyingThemInTurnAdds) {
  int refused = 0, copiedAll = 0;
  for (unsigned seed = 1; seed <= 150; ++seed) {
    std::mt19937 rng(seed);
    const Document a = test::RandomDocument(rng), b = test::RandomDocument(rng);
    // Half the targets blank.
    const Document target = seed % 2 ? test::BlankDocument() : test::RandomDocument(rng);
    const std::vector<std::size_t> voices[3] = {RandomSelection(rng, a.index.VoiceCount()),
                                                RandomSelection(rng, b.index.VoiceCount()),
                                                RandomSelection(rng, a.index.VoiceCount())};
    const Document* sources[3] = {&a, &b, &a};
    Document copied = target;
    std::optional<std::size_t> realRun;
    std::string realRefusal;
    for (std::size_t r = 0; r < 3 && !realRun; ++r) {
      if (const Status s = CopyVoices(*sources[r], voices[r], copied); !s.ok()) realRun = r, realRefusal = s.message();
    }
    const AddedSizes fromA(a, target), fromB(b, target);
    const AddedSizes::Run runs[3] = {{&fromA, voices[0]}, {&fromB, voices[1]}, {&fromA, voices[2]}};
    std::size_t run = 99;
    const Added figure = AddedSizes::InTurn(runs, nullptr, &run);
    const std::string what = "seed " + std::to_string(seed);
    if (realRun) {
      ++refused;
      EXPECT_FALSE(figure.bytes) << what;
      EXPECT_EQ(English(figure.refusal), realRefusal) << what;
      EXPECT_EQ(run, *realRun) << what;
      continue;
    }
    ASSERT_TRUE(figure.bytes) << what << ": " << English(figure.refusal);
    EXPECT_EQ(*figure.bytes, copied.image.Length() - target.image.Length()) << what;
    ++copiedAll;
  }
  EXPECT_GT(refused, 10);
  EXPECT_GT(copiedAll, 10);

  // Two files with one block of the same bytes: the second run finds the block the first brought.
  const auto file = [](const char* name) {
    TestFile f;
    f.voices = {{name, 4, 0, 104}};
    f.waves = {{{{{test::AddBlock(f, 64, 3)}, 11}}}};
    f.entries = {{4, 0, 104, {0}}};
    return test::BuildDocument(f);
  };
  const Document a = file("Sitar"), b = file("Tanpura"), blank = test::BlankDocument();
  const std::size_t one[] = {1};
  const AddedSizes fromA(a, blank), fromB(b, blank);
  const AddedSizes::Run runs[2] = {{&fromA, one}, {&fromB, one}};
  Document copied = blank;
  ASSERT_TRUE(CopyVoice(a, 1, copied).ok());
  ASSERT_TRUE(CopyVoice(b, 1, copied).ok());
  EXPECT_EQ(AddedSizes::InTurn(runs).bytes, copied.image.Length() - blank.image.Length());
  EXPECT_EQ(*AddedSizes::InTurn(runs).bytes + 64, *fromA.Selection(one).bytes + *fromB.Selection(one).bytes);
}

// The freed figures come from the tables alone: other wave data bytes, or none read at all
// (the file read without its wave data), give the same; so do the copy figures into a
// target or from a source read without its wave data.
TEST(VoiceSizes, FreedReadsNoWaveData) {
  test::TempDir dir;
  for (unsigned seed = 1; seed <= 50; ++seed) {
    std::mt19937 rng(seed);
    const Document doc = test::RandomDocument(rng);
    Document other = doc;
    for (Pos p = other.index.VwdtData(); p < other.index.VwdtData() + other.index.VwdtSize; ++p)
      other.image.Set(p, 0xEE);
    EXPECT_EQ(FreedPerVoice(other), FreedPerVoice(doc)) << seed;

    const auto file = dir.path() / ("f" + std::to_string(seed) + ".yep");
    test::WriteBytes(file, {doc.image.Bytes().begin(), doc.image.Bytes().end()});
    Document skipped;
    ASSERT_TRUE(ReadYepFile(file, WaveData::Skip, skipped).ok());
    EXPECT_EQ(FreedPerVoice(skipped), FreedPerVoice(doc)) << seed;
    const Document source = test::RandomDocument(rng);
    const std::vector<Added> whole = AddedPerVoice(source, doc), fromFile = AddedPerVoice(source, skipped);
    ASSERT_EQ(fromFile.size(), whole.size());
    for (std::size_t n = 0; n < whole.size(); ++n) ExpectSame(fromFile[n], whole[n], "seed " + std::to_string(seed));

    // A source read without its wave data gives the same figures: into a target without
    // blocks, into another file, and into the file itself (every block compared and found).
    const Document blankDoc = test::BlankDocument();
    const FreedSizes from(skipped), into(source), blank(blankDoc), itself(doc);
    const std::pair<const FreedSizes*, const Document*> targets[] = {
        {&blank, &blankDoc}, {&into, &source}, {&itself, &doc}};
    for (const auto& [sizes, target] : targets) {
      const std::vector<Added> fromSkipped = AddedSizes(from, *sizes).PerVoice(),
                               fromWhole = AddedPerVoice(doc, *target);
      ASSERT_EQ(fromSkipped.size(), fromWhole.size());
      for (std::size_t n = 0; n < fromWhole.size(); ++n)
        ExpectSame(fromSkipped[n], fromWhole[n], "source skipped, seed " + std::to_string(seed));
    }
    const FreedSizes skippedTarget(skipped);
    const std::vector<Added> bothSkipped = AddedSizes(from, skippedTarget).PerVoice(),
                             intoItself = AddedPerVoice(doc, doc);
    for (std::size_t n = 0; n < intoItself.size(); ++n)
      ExpectSame(bothSkipped[n], intoItself[n], "both skipped, seed " + std::to_string(seed));
  }
}

// ---------------------------------------------------------------- known numbers

// Two voices on one entry playing one wave of one header and a 16-byte block; a third
// voice with its own entry and wave.
TestFile SharedEntryFile() {
  TestFile f;
  const auto a = test::AddBlock(f, 16, 1);
  const auto b = test::AddBlock(f, 8, 2);
  f.waves = {{{{{a}}}}, {{{{b}}}}};
  f.voices = {{"One", 0, 112, 5}, {"Two", 0, 112, 5}, {"Own", 0, 112, 6}};
  f.entries = {{0, 112, 5, {0}}, {0, 112, 6, {1}}};
  return f;
}

TEST(VoiceSizes, AVoiceThatSharesItsEntryFreesItsChunk) {
  const Document doc = test::BuildDocument(SharedEntryFile());
  const std::size_t entry = doc.index.VprmEntrySize[0];
  // Voice 3 alone: chunk, entry and slot, wave record, header and slot, its 8-byte block.
  const std::size_t own = 104 + doc.index.VprmEntrySize[1] + 4 + 4 + 80 + 8;
  EXPECT_EQ(FreedPerVoice(doc), (std::vector<std::size_t>{104, 104, own}));
  const FreedSizes sizes(doc);
  const std::size_t both[] = {1, 2};
  EXPECT_EQ(sizes.Selection(both), 2 * 104 + entry + 4 + 4 + 80 + 16);
  EXPECT_EQ(sizes.Unplayed(), 0u);
}

TEST(VoiceSizes, UnplayedWavesGoWithTheFirstEntry) {
  TestFile f = SharedEntryFile();
  f.entries.pop_back();  // wave 1 is played by no entry now; voice 3 has no entry
  const Document doc = test::BuildDocument(f);
  const std::size_t unplayed = 4 + 80 + 8;
  const FreedSizes sizes(doc);
  EXPECT_EQ(sizes.Unplayed(), unplayed);
  const std::size_t both[] = {1, 2};
  EXPECT_EQ(sizes.Selection(both), 2 * 104 + doc.index.VprmEntrySize[0] + 4 + 4 + 80 + 16 + unplayed);
  EXPECT_EQ(sizes.PerVoice()[2], 104u);  // no entry goes, so no wave either
}

TEST(VoiceSizes, ATargetThatHoldsTheBlocksGetsNoWaveData) {
  const Document source = test::BuildDocument(SharedEntryFile());
  const std::size_t entry = source.index.VprmEntrySize[0];
  Document blank = test::BlankDocument();
  // Into the blank file: chunk, entry and slot, wave record, header and slot, the block.
  EXPECT_EQ(AddedPerVoice(source, blank)[0].bytes, 104 + entry + 4 + 4 + 80 + 16);
  ASSERT_TRUE(CopyVoice(source, 1, blank).ok());
  // Once the target holds the block, a copy brings everything but it.
  EXPECT_EQ(AddedPerVoice(source, blank)[0].bytes, 104 + entry + 4 + 4 + 80);
  // Both voices in one go: the second finds the block the first brought.
  const std::size_t both[] = {1, 2};
  EXPECT_EQ(AddedBySelection(source, both, test::BlankDocument()).bytes, 2 * (104 + entry + 4 + 4 + 80) + 16);
}

// A file of one voice, entry and wave per block, each block 64 bytes of `start` and then
// 64 of its tail.
TestFile OneStartFile(const std::vector<Byte>& tails) {
  TestFile f;
  for (std::size_t i = 0; i < tails.size(); ++i) {
    const auto block = static_cast<std::uint32_t>(f.waveData.size() / 2);
    f.waveData.insert(f.waveData.end(), 64, 0x5A);  // the start they share
    for (Byte k = 0; k < 64; ++k) f.waveData.push_back(k == 40 ? tails[i] : k);
    f.waves.push_back({{{{block}}}});
    const auto pc = static_cast<Byte>(i);
    f.voices.push_back({"Voice", 0, 112, pc});
    f.entries.push_back({0, 112, pc, {static_cast<std::uint16_t>(i)}});
  }
  return f;
}

// Blocks that begin alike are told apart by the bytes after: only a target block equal to
// the whole of a source block spares its copy, whether one or several blocks of either
// file share that start.
TEST(VoiceSizes, BlocksThatBeginAlikeAreComparedWhole) {
  struct Case {
    const char* what;
    std::vector<Byte> source, target;  // the blocks' tails
    std::size_t spared;                // source blocks the target holds
  };
  const Case cases[] = {{"several of each", {1, 2, 3, 2}, {1, 2}, 3},
                        {"one of each, unequal", {1}, {4}, 0},
                        {"one of each, equal", {1}, {1}, 1}};
  for (const Case& c : cases) {
    const Document source = test::BuildDocument(OneStartFile(c.source));
    const Document target = test::BuildDocument(OneStartFile(c.target));
    // As many blocks of that start, none of them equal to a source block.
    const Document unequal = test::BuildDocument(OneStartFile(std::vector<Byte>(c.target.size(), 200)));
    const std::vector<Added> added = AddedPerVoice(source, target);
    std::vector<std::size_t> all;
    std::size_t spared = 0;
    for (std::size_t n = 1; n <= source.index.VoiceCount(); ++n) {
      const Added real = CopiedBytes(source, {n}, target);
      ExpectSame(added[n - 1], real, std::string(c.what) + ", voice " + std::to_string(n));
      ASSERT_TRUE(real.bytes);
      spared += (*CopiedBytes(source, {n}, unequal).bytes - *real.bytes) / 128;
      all.push_back(n);
    }
    EXPECT_EQ(spared, c.spared) << c.what;
    ExpectSame(AddedBySelection(source, all, target), CopiedBytes(source, all, target), c.what);
  }
}

// A source whose wave data stays in its file (more of it than the reader takes in with the
// tables): its blocks of a length the target has are read from there and compared, and the
// figures are the real copies' length changes, into a target read whole or without its
// wave data.
TEST(VoiceSizes, AddedFromASourceLeftInItsFile) {
  TestFile f;
  f.model = "PSR-A2000";
  const std::uint32_t a = test::AddBlock(f, 30000, 2);
  const std::uint32_t b = test::AddBlock(f, 30000, 3);
  const std::uint32_t c = test::AddBlock(f, 20000, 4);
  const std::uint32_t d = test::AddBlock(f, 30000, 5);
  f.waves = {{{{.blocks = {a}, .kind = 8}}}, {{{.blocks = {b, c}, .kind = 8}}}, {{{.blocks = {d}, .kind = 8}}}};
  f.voices = {{"A", 10, 0, 0}, {"BC", 11, 0, 0}, {"D", 12, 0, 0}};
  f.entries = {{10, 0, 0, {0}}, {11, 0, 0, {1}}, {12, 0, 0, {2}}};
  // Holds the bytes of block a, and blocks of the other lengths with other bytes.
  TestFile t;
  t.model = "PSR-A2000";
  const std::uint32_t same = test::AddBlock(t, 30000, 2);
  const std::uint32_t other = test::AddBlock(t, 20000, 9);
  t.waves = {{{{.blocks = {other, same}, .kind = 8}}}};
  t.voices = {{"T", 20, 0, 0}};
  t.entries = {{20, 0, 0, {0}}};

  test::TempDir dir;
  test::WriteBytes(dir / "source.yep", test::BuildFile(f));
  test::WriteBytes(dir / "target.yep", test::BuildFile(t));
  Document source, skipped;
  ASSERT_TRUE(ReadYepFile(dir / "source.yep", WaveData::Read, source).ok());
  ASSERT_TRUE(ReadYepFile(dir / "source.yep", WaveData::Skip, skipped).ok());
  ASSERT_FALSE(skipped.image.Unread().empty());
  const FreedSizes from(skipped);
  struct Case {
    const char* name;
    const char* file;
    WaveData read;
    std::size_t reused;  // voices that bring no wave data
  };
  const Case cases[] = {{"a target holding one block", "target.yep", WaveData::Read, 1},
                        {"the same, without its wave data", "target.yep", WaveData::Skip, 1},
                        {"the source itself", "source.yep", WaveData::Read, 3},
                        {"the source itself, without its wave data", "source.yep", WaveData::Skip, 3}};
  for (const auto& k : cases) {
    Document target;
    ASSERT_TRUE(ReadYepFile(dir / k.file, k.read, target).ok()) << k.name;
    const Document whole = test::ParseDocument(test::ReadBytes(dir / k.file));
    const FreedSizes into(target);
    const std::vector<Added> figures = AddedSizes(from, into).PerVoice(),
                             ofTarget = AddedSizes(from, target).PerVoice();
    ASSERT_EQ(figures.size(), 3u) << k.name;
    ASSERT_EQ(ofTarget.size(), 3u) << k.name;
    std::size_t reused = 0;
    for (std::size_t n = 1; n <= 3; ++n) {
      const Added real = CopiedBytes(source, {n}, whole);
      ExpectSame(figures[n - 1], real, k.name);
      ExpectSame(ofTarget[n - 1], real, k.name);
      reused += real.bytes && *real.bytes < 20000;
    }
    EXPECT_EQ(reused, k.reused) << k.name;
  }
}

TEST(VoiceSizes, RefusalsAreTheCommandsOwn) {
  const Document source = test::BuildDocument(SharedEntryFile());
  TestFile full;
  full.voices.assign(1000, {"T", 9, 9, 9});
  const Document target = test::BuildDocument(full);
  const std::vector<Added> added = AddedPerVoice(source, target);
  ASSERT_EQ(added.size(), 3u);
  EXPECT_FALSE(added[0].bytes);
  EXPECT_EQ(English(added[0].refusal), "The target file already holds 1000 voices.");

  // The 999th entry fills the target: the first copy goes, the second is refused.
  TestFile nearly;
  for (int i = 0; i < 998; ++i) nearly.entries.push_back({9, static_cast<Byte>(i / 128), static_cast<Byte>(i % 128)});
  const std::size_t two[] = {3, 1};
  const Added selection = AddedBySelection(source, two, test::BuildDocument(nearly));
  EXPECT_FALSE(selection.bytes);
  EXPECT_EQ(selection.voice, 1u);
  EXPECT_EQ(English(selection.refusal), "Voice 1 (One): The target file already holds 999 parameter entries.");

  Document damaged = source;
  damaged.image.Set(damaged.index.WaveSectionPos() + 4, 0xFF);  // header table offset out of place
  EXPECT_THROW(FreedPerVoice(damaged), std::invalid_argument);
  EXPECT_NE(FreedSizes(damaged).Refusal(), "");
  EXPECT_EQ(English(AddedPerVoice(damaged, test::BlankDocument())[1].refusal).rfind("Source file: ", 0), 0u);
  const Document blank = test::BlankDocument();
  const FreedSizes damagedSizes(damaged), blankSizes(blank);
  EXPECT_EQ(AddedSizes(damagedSizes, blankSizes).PerVoice()[1].refusal, AddedPerVoice(damaged, blank)[1].refusal);
  EXPECT_EQ(AddedSizes(blankSizes, damagedSizes).Selection(std::vector<std::size_t>{}).bytes, 0u);
  // The same refusals when only the target's structure is checked here.
  const FreedSizes sourceSizes(source);
  const std::string intoDamaged = English(AddedSizes(sourceSizes, damaged).PerVoice()[0].refusal);
  EXPECT_EQ(intoDamaged.rfind("Target file: ", 0), 0u);
  EXPECT_EQ(intoDamaged, English(AddedPerVoice(source, damaged)[0].refusal));
  EXPECT_EQ(AddedSizes(damagedSizes, blank).PerVoice()[1].refusal, AddedPerVoice(damaged, blank)[1].refusal);
}

}  // namespace
}  // namespace quorvan
