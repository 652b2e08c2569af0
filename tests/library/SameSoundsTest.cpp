#include <gtest/gtest.h>

#include "library/SameSounds.h"
#include "tests/support/FileBuilder.h"
#include "tests/support/SoundFixture.h"

namespace quorvan {
namespace {

// Base: 1 Sitar, 2 Sitar copy (the same sound), 3 Koto, 4 Lone (no entry).
TEST(SameSounds, EachVoiceFindsTheFirstVoiceOfTheOtherFileWithItsSoundConfirmedByItsBytes) {
  const Document base = test::BuildDocument(Base());
  Document kotoSitar = CopiedInto(base, 3, "PSR-A2000");  // 1 Koto, 2 Sitar, converted
  Require(CopyVoice(base, 1, kotoSitar));
  Document otherBlock = CopiedInto(base, 3, "PSR-S650");  // 1 Koto, 2 Sitar with one byte of its wave data changed
  Require(CopyVoice(base, 1, otherBlock));
  const Pos last = otherBlock.index.VwdtData() + otherBlock.index.VwdtSize - 1;
  otherBlock.image.Set(last, static_cast<Byte>(otherBlock.image.At(last) ^ 1));
  const Document blank = Blank("PSR-S650");

  struct Case {
    const char* name;
    const Document& a;
    const Document& b;
    std::vector<std::size_t> same;
    std::vector<std::size_t> missing;
  } cases[] = {
      {"into another model, in another order", base, kotoSitar, {2, 2, 1, 0}, {4}},
      {"back", kotoSitar, base, {3, 1}, {}},
      {"the first of two voices with the sound", base, base, {1, 1, 3, 0}, {4}},
      {"a block that differs in one byte", base, otherBlock, {0, 0, 1, 0}, {1, 2, 4}},
      {"a blank target", base, blank, {0, 0, 0, 0}, {1, 2, 3, 4}},
      {"a blank source", blank, base, {}, {}},
  };
  for (const bool forced : {false, true}) {
    ForceEqualFingerprints(forced);  // only the bytes tell the voices apart
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (forced ? ", fingerprints forced equal" : ""));
      const SoundFile a(c.a), b(c.b);
      EXPECT_EQ(SameSoundsIn(a, b), c.same);
      EXPECT_EQ(MissingVoices(a, b), c.missing);
    }
  }
  ForceEqualFingerprints(false);
}

}  // namespace
}  // namespace quorvan
