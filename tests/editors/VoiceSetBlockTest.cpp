/*
 * Checks the voice set block, the bytes of a voice that its editor reads, changes and writes back
 * as a whole, and the small conversions between stored and shown values.
 */
#include <gtest/gtest.h>

#include "editors/VoiceSetBlock.h"
#include "tests/support/FileBuilder.h"

namespace quorvan {
namespace {

TEST(VoiceSetBlock, DisplayMappings) {
  EXPECT_EQ(ProgramShown(0), 1);
  EXPECT_EQ(ProgramShown(127), 128);
  EXPECT_EQ(ProgramStored(1), 0);
  EXPECT_EQ(ProgramStored(128), 127);
  // Any byte but 0 counts as on, and writing it back reduces it to 1, so 5 does not survive the
  // round trip.
  EXPECT_TRUE(IsOn(0x05));
  EXPECT_FALSE(IsOn(0x00));
  EXPECT_EQ(OnOffByte(IsOn(0x05)), 1);
}

// The block is VVST data+0..95 of the right voice; writing it back touches only those bytes.
TEST(VoiceSetBlock, ReadAndWriteTheVoicesDataBytes) {
  test::TestFile f;
  f.voices = {{"First", 1, 2, 3}, {"Second", 4, 5, 6, {{88, 0x15}, {89, 0x08}, {95, 0xEE}}}};
  f.entries = {{1, 2, 3}, {4, 5, 6}};
  Document doc = test::BuildDocument(f);
  VoiceSetBlock block = ReadVoiceSetBlock(doc, 2);
  EXPECT_EQ(block[vsb::kBankMsb], 4);
  EXPECT_EQ(block[vsb::kProgramNumber], 6);
  EXPECT_EQ(block[95], 0xEE);
  EXPECT_EQ(block[vsb::kDspTypeMsb], 0x15);
  EXPECT_EQ(block[vsb::kDspTypeLsb], 0x08);
  EXPECT_EQ(std::string(block.begin(), block.begin() + 6), "Second");

  const FileImage before = doc.image;
  SetDspTypeCode(block, {0x40, 0x00});
  WriteVoiceSetBlock(doc, 2, block);
  const Pos at = doc.index.VoiceData(2);
  // Compares the whole file: although the full block is written, just the two DSP type bytes may
  // differ.
  for (Pos p = 1; p <= before.Length(); ++p) {
    if (p == at + 88)
      EXPECT_EQ(doc.image.At(p), 0x40);
    else if (p == at + 89)
      EXPECT_EQ(doc.image.At(p), 0x00);
    else
      EXPECT_EQ(doc.image.At(p), before.At(p)) << p;
  }
}

}  // namespace
}  // namespace quorvan
