// Found by fuzzing: an entry whose item table names one item twice. Copying rewrote the
// item's WaveRef at the first slot and then read it again at the second, taking its target
// number for a source wave: another wave came along, or a sound file was refused.
#include <gtest/gtest.h>

#include "format/ParseFile.h"
#include "format/StructureCheck.h"
#include "format/WaveSection.h"
#include "ops/CopyVoice.h"
#include "tests/support/FileBuilder.h"

namespace quorvan {
namespace {

// A file of `waves` one-header waves; voice 1 (codes 0, 0, 0) plays waves 1 and 0, and
// with `shared` both slots of its item table name the item of wave 1.
Document WithWaves(std::size_t waves, bool shared) {
  test::TestFile f;
  for (std::size_t w = 0; w < waves; ++w) f.waves.push_back({{{{test::AddBlock(f, 4, Byte(w))}}}});
  f.voices = {{"Twice", 0, 0, 0}};
  f.entries = {{0, 0, 0, {1, 0}}};
  Document doc = test::BuildDocument(f);
  if (shared) {
    const Pos entry = doc.index.EntryPos(1);
    doc.image.Write32(entry + 40, doc.image.Read32(entry + 36));  // slot 2 names item 1
  }
  return doc;
}

TEST(CopySharedItem, TheItemPlaysItsOneWaveInTheTarget) {
  struct Case {
    std::size_t sourceWaves, targetWaves;
  };
  for (const Case c : {Case{3, 2}, Case{2, 3}}) {
    SCOPED_TRACE(std::to_string(c.sourceWaves) + " source waves, " + std::to_string(c.targetWaves) + " in the target");
    const Document source = WithWaves(c.sourceWaves, true);
    ASSERT_TRUE(CheckStructure(source.image, source.index).empty());
    Document target = WithWaves(c.targetWaves, false);
    ASSERT_TRUE(CopyVoice(source, 1, target).ok());

    const WaveSection s = ReadWaveSection(target.image, target.index);
    EXPECT_EQ(s.waveCount, c.targetWaves + 1) << "only the wave the item plays is copied";
    const Pos entry = target.index.EntryPos(target.index.VprmEntryCount());
    const Pos item = entry + target.image.Read32(entry + 36);
    EXPECT_EQ(target.image.Read32(entry + 40), target.image.Read32(entry + 36));
    EXPECT_EQ(target.image.Read16(item), kWaveRefBase + c.targetWaves);
    // The copied header uses the block of source wave 1.
    const Pos header = s.pos + static_cast<Pos>(s.LaidOutHeaderOffset(static_cast<std::uint32_t>(c.targetWaves)));
    const std::uint64_t at = 2 * std::uint64_t{target.image.Read32(header + kHeaderBlock1)};
    const auto block = target.image.Take(target.index.VwdtData() + at, 4);
    const auto wanted = source.image.Take(source.index.VwdtData() + 4, 4);
    EXPECT_TRUE(std::equal(block.begin(), block.end(), wanted.begin()));
    const auto reparsed = ParseFile(target.image);
    ASSERT_TRUE(reparsed.index);
    EXPECT_EQ(*reparsed.index, target.index);
  }
}

}  // namespace
}  // namespace quorvan
