/*
 * Checks the built-in empty file three ways: its raw bytes, the index the parser makes of them,
 * and the rounding of sizes to four-byte words. FileImage and the index count positions from 1,
 * while the byte vector counts from 0. The byte at position 88 is therefore bytes[87].
 */
#include <gtest/gtest.h>

#include "format/BlankTemplate.h"
#include "format/Chunk.h"
#include "format/ParseFile.h"
#include "format/StructureCheck.h"
#include "tests/support/FileBuilder.h"

namespace quorvan {
namespace {

TEST(BlankFile, DecodesToTheTwoHundredBytesWithChecksumD1) {
  const auto bytes = BlankTemplate();
  ASSERT_EQ(bytes.size(), 200u);
  EXPECT_EQ(kBlankTemplateHex.size(), 400u);
  const FileImage image(bytes);
  EXPECT_EQ(image.At(88), 0xD1);
  EXPECT_EQ(EvhdChecksum(image, 1, 88), 0xD1);
  EXPECT_EQ(std::string(bytes.begin() + 44, bytes.begin() + 76), "Expansion Voice Editor Ver.1.0.6");
  EXPECT_EQ(std::string(bytes.begin() + 168, bytes.begin() + 183), "EXPANSION FOR02");
}

TEST(BlankFile, ParsesToTheKnownIndex) {
  const Document doc = test::BlankDocument();
  const FileIndex& i = doc.index;
  EXPECT_EQ(i.EvhdPos, 1u);
  EXPECT_EQ(i.EvhdSize, 80u);
  EXPECT_EQ(i.EvhdEnd, 88u);
  EXPECT_EQ(i.VoiceCount(), 0u);
  EXPECT_EQ(i.VwdtPos, 153u);
  EXPECT_EQ(i.VwdtSize, 0u);
  EXPECT_EQ(i.VprmPos, 161u);
  // The last chunk fills the file exactly: it starts at 161, and 8 header bytes and 32 data bytes
  // take it to position 200.
  EXPECT_EQ(i.VprmSize, 32u);
  EXPECT_EQ(i.VprmEntriesEnd, 24u);
  EXPECT_EQ(i.VprmEntryCount(), 0u);
  EXPECT_EQ(ModelText(doc), "PSR-S650");
  EXPECT_TRUE(CheckStructure(doc.image, doc.index).empty());
}

TEST(PaddedSize, RoundsUpToWholeWords) {
  const std::pair<std::uint64_t, std::uint64_t> cases[] = {{0, 0}, {1, 4}, {2, 4}, {4, 4}, {5, 8}, {8, 8}, {6, 8}};
  for (auto [size, padded] : cases) EXPECT_EQ(PaddedSize(size), padded) << size;
}

}  // namespace
}  // namespace quorvan
