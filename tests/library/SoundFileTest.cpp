/*
 * Checks when two voices count as the same sound. A SoundFile made from a Document offers a
 * fingerprint per voice, empty for a voice without an entry; SameSound compares the bytes, and
 * RepeatedVoices lists voices whose sound an earlier one already has. The tests build documents in
 * memory and hold the fingerprints against the byte comparison. Voice numbers in these calls start
 * at 1, while the voices of a TestFile are indexed from 0.
 */
#include <gtest/gtest.h>

#include <functional>

#include "editors/VoiceCodes.h"
#include "library/SoundFile.h"
#include "ops/RenameMove.h"
#include "tests/support/SoundFixture.h"
#include "tests/support/FileBuilder.h"
#include "tests/support/HeaderPos.h"

namespace quorvan {
namespace {

using test::HeaderPos;

// The document is taken by value, so the caller's stays unchanged. XOR with 0x40 flips one bit, so
// the byte is sure to differ whatever it held.
Document Changed(Document doc, const std::function<Pos(const Document&)>& where) {
  const Pos at = where(doc);
  doc.image.Set(at, static_cast<Byte>(doc.image.At(at) ^ 0x40));
  return doc;
}

TEST(SoundFile, MatchesTheSameSoundUnderAnotherNameCodesOrModelAndNothingElse) {
  const Document base = test::BuildDocument(Base());
  const Document a2000 = test::BuildDocument(Base("PSR-A2000"));
  test::TestFile moreHeaders = Base();
  moreHeaders.waves[1].headers.push_back(moreHeaders.waves[1].headers[0]);

  struct Case {
    const char* name;
    Document other;
    std::size_t n, m;  // voice n of the first file (base unless `first`) and voice m of `other`
    bool same;
    const Document* first = nullptr;
  };
  Document renamed = CopiedInto(base, 1, "PSR-S650");
  bool changed = false;
  ASSERT_TRUE(RenameVoice(renamed, 1, "Other name", changed).ok());
  ASSERT_TRUE(ApplyVoiceCodes(renamed, 1, {"063", "001", "005"}).ok());
  const Case cases[] = {
      {"its copy renamed and recoded", renamed, 1, 1, true},
      {"its copy in a PSR-A2000 file", CopiedInto(base, 1, "PSR-A2000"), 1, 1, true},
      {"a PSR-A2000 voice and its copy in a PSR-S650 file", CopiedInto(a2000, 1, "PSR-S650"), 1, 1, true, &a2000},
      {"two voices on one entry, equal but for the name", base, 1, 2, true},
      {"a PSR-A2000 voice and the PSR-S650 voice it converts to", a2000, 1, 1, true},
      {"one byte of a block", Changed(base, [](const Document& d) { return d.index.VwdtData() + 40; }), 1, 1, false},
      {"one carried byte of a header", Changed(base, [](const Document& d) { return HeaderPos(d, 2) + 50; }), 1, 1,
       false},
      {"a scaled value of a header", Changed(base, [](const Document& d) { return HeaderPos(d, 0) + 35; }), 1, 1,
       false},
      {"one byte of the parameter block", Changed(base, [](const Document& d) { return d.index.VoiceData(1) + 40; }), 1,
       1, false},
      {"one byte of the entry", Changed(base, [](const Document& d) { return d.index.EntryPos(1) + 20; }), 1, 1, false},
      {"a wave with one header more", test::BuildDocument(moreHeaders), 1, 1, false},
      {"another voice", base, 1, 3, false},
      {"voices without an entry", base, 4, 4, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SoundFile x(c.first ? *c.first : base);
    const SoundFile y(c.other);
    EXPECT_EQ(SameSound(x, c.n, y, c.m), c.same);
    EXPECT_EQ(SameSound(y, c.m, x, c.n), c.same);
    // Two empty optionals compare equal, so without has_value the voices without an entry would
    // seem to share a sound.
    EXPECT_EQ(x.Print(c.n).has_value() && x.Print(c.n) == y.Print(c.m), c.same);
  }
}

TEST(SoundFile, RepeatsAreTheVoicesWhoseSoundAnEarlierOneHasConfirmedByTheirBytes) {
  test::TestFile f = Base();
  f.voices.push_back({"Sitar again", 4, 0, 10, {{16, 1}, {30, 77}}});
  f.voices.push_back(f.voices[3]);  // a second voice without an entry
  const Document doc = test::BuildDocument(f);
  // Voices 2 and 5 repeat voice 1. Voice 6 is a full copy of voice 4 but is not listed, since
  // without an entry there is no sound to repeat.
  EXPECT_EQ(RepeatedVoices(SoundFile(doc)), (std::vector<std::size_t>{2, 5}));

  // The switch stays on until it is turned off, and would affect every SoundFile made later. The
  // fingerprints are fixed at construction: forced still has equal ones for voices 1 and 3 after
  // the switch is off, and only the bytes tell them apart.
  ForceEqualFingerprints(true);
  const SoundFile forced(doc);
  ForceEqualFingerprints(false);
  EXPECT_EQ(forced.Print(1), forced.Print(3));
  EXPECT_FALSE(SameSound(forced, 1, forced, 3));
  EXPECT_EQ(RepeatedVoices(forced), (std::vector<std::size_t>{2, 5}));
  EXPECT_FALSE(forced.Print(4).has_value());
}

// Enough waves and blocks that the helpers share them out: 60 entries of 8 waves, each of
// two headers on blocks of their own, every fifth wave playing the block of a wave before it,
// entries 51 to 60 playing the waves of entries 1 to 10, and a second voice on entry 8.
test::TestFile ManyWaves(const std::string& model) {
  test::TestFile f;
  f.model = model;
  const bool a2000 = model == "PSR-A2000";
  for (std::uint16_t w = 0; w < 480; ++w) {
    test::TestWave wave;
    // Wave 4 takes the blocks of wave 1, and wave 9 those of wave 6. The source w - 3 leaves
    // remainder 1 when divided by 5, so it has blocks of its own, and the smallest index is 1.
    for (int k = 0; k < 2; ++k) {
      const std::uint32_t block = w % 5 == 4 ? f.waves[w - 3].headers[k].blocks[0]
                                             : test::AddBlock(f, 16 + 2 * (w % 3), static_cast<Byte>(w * 2 + k));
      wave.headers.push_back({{block}, Byte(a2000 ? 8 : 11), 16u * w, 16u * w + 16, 0});
    }
    f.waves.push_back(std::move(wave));
  }
  for (std::uint16_t i = 0; i < 60; ++i) {
    test::TestEntry entry{0, static_cast<Byte>(i / 128), static_cast<Byte>(i % 128), {}};
    // i = 50 gives waves 0 to 7, as i = 0 does, and i = 59 gives 72 to 79. Waves 400 to 479 are in
    // no entry.
    for (std::uint16_t w = 0; w < 8; ++w) entry.waves.push_back(static_cast<std::uint16_t>((i % 50) * 8 + w));
    f.entries.push_back(entry);
    f.voices.push_back({"Voice " + std::to_string(i), entry.msb, entry.lsb, entry.pc, {{16, 1}}});
  }
  // Index 7 is voice 8, and its copy becomes voice 61.
  f.voices.push_back(f.voices[7]);
  return f;
}

TEST(SoundFile, PrintsMadeOnHelpersAreThoseMadeInTurn) {
  for (const char* model : {"PSR-S650", "PSR-A2000"}) {
    const Document doc = test::BuildDocument(ManyWaves(model));
    for (const SoundPrints kind : {SoundPrints::Full, SoundPrints::Shapes}) {
      SCOPED_TRACE(std::string(model) + (kind == SoundPrints::Full ? " full" : " shapes"));
      const SoundFile inTurn(doc, kind), helped(doc, kind, nullptr, 3);
      ASSERT_EQ(helped.VoiceCount(), inTurn.VoiceCount());
      for (std::size_t n = 1; n <= inTurn.VoiceCount(); ++n) EXPECT_EQ(helped.Print(n), inTurn.Print(n)) << n;
      EXPECT_EQ(inTurn.Print(61), inTurn.Print(8));  // one entry
      // Fingerprints that came out alike for every voice would pass the comparisons above, but not
      // this one.
      EXPECT_NE(inTurn.Print(2), inTurn.Print(1));
    }
  }
}

}  // namespace
}  // namespace quorvan
