/*
 * Checks the big-endian helpers, the hex reader, the rounding division and the editing of a
 * FileImage. The Store helpers take offsets from 0 and overwrite bytes already there, while
 * FileImage takes positions from 1. Reading or cutting outside the image throws, but Take shortens
 * its range instead.
 */
#include <gtest/gtest.h>

#include "format/Codecs.h"
#include "format/FileImage.h"

namespace quorvan {
namespace {

TEST(Codecs, ReadAndEncodeBigEndian) {
  const Byte b[4] = {0x12, 0x34, 0xAB, 0xFF};
  EXPECT_EQ(ReadBE32(b), 0x1234ABFFu);
  EXPECT_EQ(ReadBE16(b + 2), 0xABFF);
  EXPECT_EQ(EncodeBE32(-1), (std::array<Byte, 4>{0xFF, 0xFF, 0xFF, 0xFF}));
  // Only the low 32 bits are kept: 0x100000005 loses its top bit and leaves 5.
  EXPECT_EQ(EncodeBE32(0x100000005LL), (std::array<Byte, 4>{0, 0, 0, 5}));
  EXPECT_EQ(EncodeBE32(0x01020304), (std::array<Byte, 4>{1, 2, 3, 4}));
  EXPECT_EQ(EncodeBE16(0x1ABCD), (std::array<Byte, 2>{0xAB, 0xCD}));
}

TEST(Codecs, AppendAndStoreBigEndian) {
  std::vector<Byte> out = {9};
  AppendBE16(out, 0x0102);
  AppendBE32(out, 0x03040506);
  EXPECT_EQ(out, (std::vector<Byte>{9, 1, 2, 3, 4, 5, 6}));
  StoreBE32(out, 1, -2);
  StoreBE16(out, 5, 0x7F80);
  EXPECT_EQ(out, (std::vector<Byte>{9, 0xFF, 0xFF, 0xFF, 0xFE, 0x7F, 0x80}));
}

TEST(Codecs, HexValueTakesUpperCaseDigitsOnly) {
  EXPECT_EQ(HexValue("D1"), 0xD1u);
  EXPECT_EQ(HexValue("00"), 0u);
  EXPECT_EQ(HexValue("FFFFFFFF"), 0xFFFFFFFFu);
  EXPECT_FALSE(HexValue("d1"));
  EXPECT_FALSE(HexValue("G0"));
  EXPECT_FALSE(HexValue("100000000"));
}

TEST(Codecs, DivisionRoundsHalfToEven) {
  struct Case {
    std::int64_t num, den, want;
  };
  // Ties go to the even neighbour: 24/16 is 1.5 and gives 2, 40/16 is 2.5 and also gives 2. The
  // negative cases mirror this, -1.5 giving -2.
  const Case cases[] = {{24, 16, 2}, {40, 16, 2}, {56, 16, 4},   {1000, 16, 62}, {1016, 16, 64},
                        {8, 16, 0},  {-8, 16, 0}, {-24, 16, -2}, {-16, 16, -1},  {3216, 16, 201}};
  for (const auto& c : cases) EXPECT_EQ(DivideRoundHalfEven(c.num, c.den), c.want) << c.num << "/" << c.den;
}

TEST(FileImage, SplicesAndRefusesAccessOutside) {
  FileImage image(std::vector<Byte>{1, 2, 3, 4, 5});
  const Byte two[2] = {9, 9};
  image.Splice(2, 1, two);  // 1 9 9 3 4 5
  EXPECT_EQ(image.Bytes(), (std::vector<Byte>{1, 9, 9, 3, 4, 5}));
  image.Splice(6, 1);       // cut the last
  image.Splice(6, 0, two);  // insert at the end
  EXPECT_EQ(image.Bytes(), (std::vector<Byte>{1, 9, 9, 3, 4, 9, 9}));
  image.Splice(1, 3, two);
  EXPECT_EQ(image.Bytes(), (std::vector<Byte>{9, 9, 3, 4, 9, 9}));
  EXPECT_THROW(image.At(7), std::out_of_range);
  EXPECT_THROW(image.At(0), std::out_of_range);
  // The image holds six bytes here, so a four-byte read at 4 would need position 7.
  EXPECT_THROW(image.Read32(4), std::out_of_range);
  EXPECT_THROW(image.Splice(7, 1), std::out_of_range);
  EXPECT_EQ(image.Take(5, 10).size(), 2u);
  EXPECT_TRUE(image.Take(8, 1).empty());
}

}  // namespace
}  // namespace quorvan
