#include <gtest/gtest.h>

#include "library/SameSounds.h"
#include "library/SoundHash.h"
#include "tests/support/FileBuilder.h"
#include "tests/support/SoundFixture.h"

namespace quorvan {
namespace {

// Base: 1 Sitar, 2 Sitar copy (the same sound), 3 Koto, 4 Lone (no entry, no sound to miss).
TEST(SameSounds, EachVoiceFindsTheFirstVoiceOfTheOtherFileWithItsSoundConfirmedByItsBytes) {
  const Document base = test::BuildDocument(Base());
  Document kotoSitar = CopiedInto(base, 3, "PSR-A2000");  // 1 Koto, 2 Sitar, converted
  Require(CopyVoice(base, 1, kotoSitar));
  Document otherBlock = CopiedInto(base, 3, "PSR-S650");  // 1 Koto, 2 Sitar with one byte of its wave data changed
  Require(CopyVoice(base, 1, otherBlock));
  const Pos last = otherBlock.index.VwdtData() + otherBlock.index.VwdtSize - 1;
  otherBlock.image.Set(last, static_cast<Byte>(otherBlock.image.At(last) ^ 1));
  const Document blank = Blank("PSR-S650");
  // Voice 5 has the shape of Sitar on an entry of its own, its second wave playing a block of
  // other bytes: the shapes leave two candidates on two entries.
  test::TestFile shared = Base();
  const std::uint32_t other = test::AddBlock(shared, 30, 9);
  shared.waves.push_back(shared.waves[1]);
  shared.waves[2].headers[1].blocks[0] = other;
  shared.entries.push_back({4, 0, 12, {0, 2, 0}});
  shared.voices.push_back({"Sitar other", 4, 0, 12, {{16, 1}, {30, 77}}});
  std::swap(shared.voices[0], shared.voices[4]);  // the other one first
  const Document sharedShape = test::BuildDocument(shared);

  struct Case {
    const char* name;
    const Document& a;
    const Document& b;
    std::vector<std::size_t> same;
    std::vector<std::size_t> missing;
  } cases[] = {
      {"into another model, in another order", base, kotoSitar, {2, 2, 1, 0}, {}},
      {"back", kotoSitar, base, {3, 1}, {}},
      {"the first of two voices with the sound", base, base, {1, 1, 3, 0}, {}},
      {"a block that differs in one byte", base, otherBlock, {0, 0, 1, 0}, {1, 2}},
      {"a blank target", base, blank, {0, 0, 0, 0}, {1, 2, 3}},
      {"a blank source", blank, base, {}, {}},
      {"two entries of one shape", base, sharedShape, {2, 2, 3, 0}, {}},
      {"two entries of one shape, back", sharedShape, base, {0, 1, 3, 0, 1}, {1}},
  };
  for (const bool forced : {false, true}) {
    ForceEqualFingerprints(forced);  // only the bytes tell the voices apart
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (forced ? ", fingerprints forced equal" : ""));
      EXPECT_EQ(SameSoundsIn(c.a, c.b), c.same);
      EXPECT_EQ(MissingVoices(c.a, c.b), c.missing);  // never Lone, which has no entry
      const SameSoundsBothWays both = SameSoundsOfBoth(c.a, c.b);
      EXPECT_EQ(both.ofA, c.same);
      EXPECT_EQ(both.ofB, SameSoundsIn(c.b, c.a));
    }
  }
  ForceEqualFingerprints(false);
}

}  // namespace
}  // namespace quorvan
