#include "ops/ManyVoices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "format/BankCodes.h"
#include "format/WaveSection.h"
#include "ops/CopyVoice.h"
#include "ops/DeleteVoice.h"
#include "ops/HeaderList.h"
#include "tests/support/FileBuilder.h"
#include "tests/support/MemorySource.h"
#include "tests/support/RandomFile.h"

namespace quorvan {
namespace {

using Numbers = std::vector<std::size_t>;

// `count` distinct voice numbers of 1..voices in a random order.
Numbers Distinct(std::mt19937& rng, std::size_t voices, std::size_t count) {
  Numbers all(voices);
  for (std::size_t n = 1; n <= voices; ++n) all[n - 1] = n;
  std::shuffle(all.begin(), all.end(), rng);
  all.resize(count);
  return all;
}

// Deleting several voices gives the bytes of deleting them one at a time, highest first;
// a refusal of any of them (a voice whose delete the file refuses) leaves the document as it
// was, and so does deleting them one at a time.
TEST(ManyVoices, DeleteMatchesOneVoiceAtATimeHighestFirst) {
  int compared = 0;
  for (unsigned seed = 1; seed <= 60; ++seed) {
    std::mt19937 rng(seed);
    const Document original =
        test::BuildDocument(test::RandomFileOfSharedParts(rng, seed % 2 ? "PSR-S650" : "PSR-A2000"));
    const std::size_t voices = original.index.VoiceCount();
    const Numbers numbers = Distinct(rng, voices, std::uniform_int_distribution<std::size_t>(2, voices)(rng));
    Numbers highestFirst = numbers;
    std::sort(highestFirst.rbegin(), highestFirst.rend());
    Document expected = original;
    for (const std::size_t n : highestFirst) ASSERT_TRUE(DeleteVoice(expected, n).ok()) << "seed " << seed;
    Document doc = original;
    const Status status = DeleteVoices(doc, numbers);
    ASSERT_TRUE(status.ok()) << status.message();
    ASSERT_EQ(doc, expected) << "seed " << seed;
    ++compared;
  }
  EXPECT_EQ(compared, 60);
}

// Copying several voices gives the bytes of copying them one at a time in the order given,
// into a target of either model (codes settled against the copies before), repeats included.
TEST(ManyVoices, CopyMatchesOneVoiceAtATimeInTheOrderGiven) {
  int compared = 0;
  for (unsigned seed = 1; seed <= 60; ++seed) {
    std::mt19937 rng(seed);
    const Document source =
        test::BuildDocument(test::RandomFileOfSharedParts(rng, seed % 2 ? "PSR-S650" : "PSR-A2000"));
    const Document original =
        test::BuildDocument(test::RandomFileOfSharedParts(rng, seed % 3 ? "PSR-A2000" : "PSR-S650"));
    Numbers numbers;
    for (int k = std::uniform_int_distribution<int>(2, 6)(rng); k > 0; --k) {
      const std::size_t n = std::uniform_int_distribution<std::size_t>(1, source.index.VoiceCount())(rng);
      // A voice whose codes no source entry carries is refused; the refusal test covers it.
      if (source.image.At(source.index.VoiceData(n) + kVoiceCodesOffset + 2) != 3) numbers.push_back(n);
    }
    if (numbers.size() < 2) continue;
    Document expected = original;
    for (const std::size_t n : numbers) ASSERT_TRUE(CopyVoice(source, n, expected).ok()) << "seed " << seed;
    Document target = original;
    const Status status = CopyVoices(source, numbers, target);
    ASSERT_TRUE(status.ok()) << status.message();
    ASSERT_EQ(target, expected) << "seed " << seed;
    // The same with the files' header lists handed in, as the window keeps them.
    const HeaderList sourceList = BuildHeaderList(source.image, source.index);
    const HeaderList targetList = BuildHeaderList(original.image, original.index);
    Document known = original;
    ASSERT_TRUE(CopyVoices(source, numbers, known, {}, {}, {&sourceList, &targetList}).ok()) << "seed " << seed;
    ASSERT_EQ(known, expected) << "seed " << seed;
    ++compared;
  }
  EXPECT_GT(compared, 40);
}

// A copy of many voices whose blocks are thousands, grouped by threads while the copies are
// planned (blocks of one content in many places, equal only by their bytes; the voices in an
// order of their own, so that the copies ask for blocks the threads have not reached, or are
// grouping), gives the bytes of copying the voices one at a time.
TEST(ManyVoices, CopyOfThousandsOfBlocksMatchesOneVoiceAtATime) {
  test::TestFile f;
  f.model = "PSR-A2000";
  for (std::size_t v = 0; v < 200; ++v) {
    test::TestWave wave;
    for (std::size_t h = 0; h < 20; ++h) {
      test::TestHeader header;
      for (std::size_t b = 0; b < 2; ++b) {
        const std::size_t content = (v * 40 + h * 2 + b) * 7 % 60;
        header.blocks.push_back(test::AddBlock(f, 2 * (4 + content % 5), static_cast<Byte>(content)));
      }
      wave.headers.push_back(header);
    }
    f.waves.push_back(wave);
    const Byte msb = static_cast<Byte>(v / 100), pc = static_cast<Byte>(v % 100);
    f.voices.push_back({std::string("V").append(std::to_string(v)), msb, 112, pc});
    f.entries.push_back({msb, 112, pc, {static_cast<std::uint16_t>(v)}});
  }
  const Document source = test::BuildDocument(f);
  std::mt19937 rng(7);
  const Numbers numbers = Distinct(rng, 200, 190);
  for (const char* model : {"PSR-A2000", "PSR-S650"}) {
    SCOPED_TRACE(model);
    test::TestFile blank;
    blank.model = model;
    const Document original = test::BuildDocument(blank);
    Document expected = original;
    for (const std::size_t n : numbers) ASSERT_TRUE(CopyVoice(source, n, expected).ok()) << "voice " << n;
    Document target = original;
    const Status status = CopyVoices(source, numbers, target);
    ASSERT_TRUE(status.ok()) << status.message();
    EXPECT_EQ(target, expected);
  }
}

// The length check is told, before anything moves, exactly the length the copies give; its
// refusal is the command's, with the target unchanged.
TEST(ManyVoices, CopyLengthCheckSeesTheResultsLengthFirst) {
  for (unsigned seed = 1; seed <= 20; ++seed) {
    std::mt19937 rng(seed);
    const Document source = test::BuildDocument(test::RandomFileOfSharedParts(rng, "PSR-A2000"));
    const Document original =
        test::BuildDocument(test::RandomFileOfSharedParts(rng, seed % 2 ? "PSR-A2000" : "PSR-S650"));
    Numbers numbers;
    for (std::size_t n = 1; n <= source.index.VoiceCount(); ++n) {
      if (source.image.At(source.index.VoiceData(n) + kVoiceCodesOffset + 2) != 3) numbers.push_back(n);
    }
    if (numbers.size() < 2) continue;
    Document expected = original;
    for (const std::size_t n : numbers) ASSERT_TRUE(CopyVoice(source, n, expected).ok());
    for (const bool refuse : {false, true}) {
      Document target = original;
      std::vector<std::uint64_t> told;
      const Status status = CopyVoices(source, numbers, target, {}, [&](std::uint64_t length) {
        told.push_back(length);
        return refuse ? Status::Fail(Text("Too long.")) : Status::Ok();
      });
      EXPECT_EQ(told, std::vector<std::uint64_t>{expected.image.Length()}) << "seed " << seed;
      EXPECT_EQ(status.ok() ? "" : status.message(), refuse ? "Too long." : "") << "seed " << seed;
      EXPECT_EQ(target, refuse ? original : expected) << "seed " << seed;
    }
  }
}

// Each copy rebases the links of every wave copied before it. A wave whose links are all
// equal moves by its displacement, which here takes its first link to 0xFFFF (no link):
// the next copy then rebases it once more from the link at +4. Laid in one pass, each wave
// must come out as the copies one by one leave it: the copied ones, and the target's own.
TEST(ManyVoices, CopiesInARowRebaseLinksAsOneByOne) {
  using Links = std::array<std::uint16_t, 3>;
  const auto withLinks = [](const std::vector<Links>& links) {
    test::TestFile f;
    f.model = "PSR-A2000";
    const auto block = test::AddBlock(f, 4, 0);
    test::TestWave wave;
    for (const Links& l : links) wave.headers.push_back({{block}, 11, 0, 0, 0, 0, l});
    f.waves = {{{{{block}}}}, wave};
    f.voices = {{"Linked", 0, 112, 0}, {"Other", 0, 112, 1}};
    f.entries = {{0, 112, 0, {1}}, {0, 112, 1, {0}}};
    return test::BuildDocument(f);
  };
  const Document source = withLinks({{0, kNoLink, 5}, {0, kNoLink, kNoLink}});
  const Document targets[] = {test::BlankDocument(), withLinks({{0, kNoLink, 9}, {0, kNoLink, kNoLink}})};
  for (const Document& original : targets) {
    const Numbers numbers = {1, 2, 1, 1};
    Document expected = original;
    for (const std::size_t n : numbers) ASSERT_TRUE(CopyVoice(source, n, expected).ok());
    Document target = original;
    const Status status = CopyVoices(source, numbers, target);
    ASSERT_TRUE(status.ok()) << status.message();
    EXPECT_EQ(target, expected);
  }
}

// Each delete that takes an entry rebases the links of the waves that stay. Here the third
// wave's links are off by 8 from its headers, so the first delete moves them by 8, and its
// second link then reads 0xFFFF (no link), which no later delete moves again: deleted in one
// step, the links would come out otherwise. The command must still give the bytes of the
// deletes one by one.
TEST(ManyVoices, DeleteGivesTheLinksOfDeletesOneByOne) {
  test::TestFile f;
  const auto block = test::AddBlock(f, 4, 0);
  test::TestWave linked;
  linked.headers = {{{block}, 11, 0, 0, 0, 0, std::array<std::uint16_t, 3>{10, 7, 3}},
                    {{block}, 11, 0, 0, 0, 0, std::array<std::uint16_t, 3>{11, kNoLink, kNoLink}}};
  f.waves = {{{{{block}}}}, {{{{block}}}}, linked};
  f.voices = {{"One", 0, 112, 0}, {"Two", 0, 112, 1}, {"Three", 0, 112, 2}};
  f.entries = {{0, 112, 0, {0}}, {0, 112, 1, {1}}, {0, 112, 2, {2}}};
  const Document original = test::BuildDocument(f);
  Document expected = original;
  ASSERT_TRUE(DeleteVoice(expected, 2).ok());
  ASSERT_TRUE(DeleteVoice(expected, 1).ok());
  Document doc = original;
  const Status status = DeleteVoices(doc, Numbers{1, 2});
  ASSERT_TRUE(status.ok()) << status.message();
  EXPECT_EQ(doc, expected);
}

// Three voices, the second of codes that no entry carries (so its copy is refused) and named
// with a Latin-1 letter and control characters. `damaged`: the first entry plays a wave the file does not hold.
Document SourceWithAnOrphan(bool damaged = false) {
  test::TestFile f;
  f.voices = {{"Grand Piano", 0, 112, 0}, {"Fl\xFBte\n\x1B", 0, 112, 7}, {"Pad", 0, 112, 1}};
  f.entries = {{0, 112, 0, {}}, {0, 112, 1, {}}};
  if (damaged) f.entries[0].waves = {9};
  return test::BuildDocument(f);
}

// The refused voice is named as the list shows it, in the UTF-8 of the messages and with its
// control characters escaped, when the command has several; with one voice the refusal is the single edit's own text.
TEST(ManyVoices, ARefusalChangesNothingAndNamesTheVoiceWhenSeveral) {
  const Document source = SourceWithAnOrphan();
  std::mt19937 rng(7);
  const Document original = test::BuildDocument(test::RandomFileOfSharedParts(rng, "PSR-S650"));
  Document lone = original;
  const std::string own = CopyVoice(source, 2, lone).message();
  ASSERT_FALSE(own.empty());
  struct Case {
    Numbers numbers;
    std::string message;
  };
  const Case copies[] = {
      {{1, 2, 3}, "Voice 2 (Fl\xC3\xBBte\\n\\x1B): " + own},  // refused after a voice was copied
      {{2}, own},
      {{3, 9}, "Voice 9: There is no voice 9 to copy."},
  };
  for (const Case& c : copies) {
    Document target = original;
    EXPECT_EQ(CopyVoices(source, c.numbers, target).message(), c.message);
    EXPECT_EQ(target, original);
  }
  // A delete meets any refused voice first, the highest; a repeat is refused before all.
  const Document damaged = SourceWithAnOrphan(true);
  Document one = damaged;
  const std::string own1 = DeleteVoice(one, 1).message();
  ASSERT_FALSE(own1.empty());
  const struct {
    const Document& doc;
    Numbers numbers;
    std::string message;
  } deletes[] = {
      {source, {1, 3, 4}, "Voice 4: There is no voice 4 to delete."},
      {source, {4}, "There is no voice 4 to delete."},
      {source, {2, 1, 2}, "Voice 2 is named twice."},
      {damaged, {1, 3}, "Voice 3 (Pad): " + own1},
      {damaged, {1}, own1},
  };
  for (const auto& c : deletes) {
    Document doc = c.doc;
    EXPECT_EQ(DeleteVoices(doc, c.numbers).message(), c.message);
    EXPECT_EQ(doc, c.doc);
  }
}

// A refusal that the tables settle comes before the source's wave data is looked at: with
// that data left in a file that can no longer be read, the refusal is the whole source's.
TEST(ManyVoices, ARefusalByTheTablesLooksAtNoWaveData) {
  test::TestFile f;
  test::TestWave wave;
  wave.headers.push_back({{test::AddBlock(f, 8, 3)}});
  f.waves = {wave};
  f.voices = {{"Grand Piano", 0, 112, 0}, {"Orphan", 0, 112, 7}};
  f.entries = {{0, 112, 0, {0}}};
  const Document whole = test::BuildDocument(f);
  ASSERT_GT(whole.index.VwdtSize, 0u);
  const std::vector<Byte> bytes = test::BytesOf(whole.image);
  auto file = std::make_shared<test::MemorySource>(bytes);
  file->Change(bytes.size());  // every read of it fails
  const UnreadPart waveData{whole.index.VwdtData(), whole.index.VwdtSize, whole.index.VwdtData() - 1};
  const Document skipped{test::WithUnread(bytes, {waveData}, file), whole.index};
  std::mt19937 rng(5);
  const Document original = test::BuildDocument(test::RandomFileOfSharedParts(rng, "PSR-A2000"));
  for (const Numbers& numbers : {Numbers{1, 2}, Numbers{1, 1, 3}}) {
    Document fromWhole = original, fromSkipped = original;
    const std::string refusal = CopyVoices(whole, numbers, fromWhole).message();
    EXPECT_NE(refusal, "");
    EXPECT_EQ(CopyVoices(skipped, numbers, fromSkipped).message(), refusal);
    EXPECT_EQ(fromSkipped, original);
  }
}

// The progress is told before every voice; a cancel before any of them leaves the
// document as it was, whatever was done before it.
TEST(ManyVoices, ProgressCountsTheVoicesAndCancelChangesNothing) {
  const Document source = SourceWithAnOrphan();
  for (std::size_t cancelAt = 0; cancelAt <= 2; ++cancelAt) {
    Document target = test::BlankDocument();
    Document doc = source;
    Numbers told;
    const auto progress = [&](std::size_t done, std::size_t total) {
      EXPECT_EQ(total, 2u);
      told.push_back(done);
      return done < cancelAt;
    };
    const Status copied = CopyVoices(source, Numbers{3, 1}, target, progress);
    const Status deleted = DeleteVoices(doc, Numbers{1, 3}, progress);
    if (cancelAt == 2) {
      EXPECT_TRUE(copied.ok()) << copied.message();
      EXPECT_TRUE(deleted.ok()) << deleted.message();
      EXPECT_EQ(told, (Numbers{0, 1, 0, 1}));
      continue;
    }
    EXPECT_EQ(copied.message(), "Cancelled.");
    EXPECT_EQ(deleted.message(), "Cancelled.");
    EXPECT_EQ(copied.code(), StatusCode::Cancelled);
    EXPECT_EQ(deleted.code(), StatusCode::Cancelled);
    EXPECT_EQ(target, test::BlankDocument());
    EXPECT_EQ(doc, source);
  }
  Document doc = source;
  const Status cancelled = DeleteVoices(doc, Numbers{1}, [](std::size_t, std::size_t) { return false; });
  EXPECT_EQ(cancelled.message(), "Cancelled.");
  EXPECT_EQ(cancelled.code(), StatusCode::Cancelled);
  EXPECT_EQ(doc, source);
}

}  // namespace
}  // namespace quorvan
