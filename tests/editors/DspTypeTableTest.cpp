/*
 * Checks the DSP type table and the lookups that lead into it by code, by index and by name. The
 * first three tests pin known entries and the inputs that must find nothing. The last one walks
 * the whole table and requires both lookups to lead back to the entry they started from, so a
 * changed row shows up even where no known entry covers it.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "editors/DspTypeTable.h"

namespace quorvan {
namespace {

TEST(DspTypeTable, LookupByCode) {
  struct Case {
    Byte b88, b89;
    std::optional<std::size_t> index;
  };
  const Case cases[] = {
      {0x01, 0x00, 0},    // HALL1
      {0x00, 0x00, 237},  // NO EFFECT
      {0x40, 0x00, 238},  // THRU
      {0x15, 0x08, 84},   // TEMPO ECHO
      {0x7A, 0x1A, 236},  // P.WH+OD LT
      {0x01, 0x05, std::nullopt},
      {0x80, 0x00, std::nullopt},
      {0xC1, 0x00, std::nullopt},  // 0x41 with the high bit set is not CHORUS6
      {0xFF, 0xFF, std::nullopt},
  };
  // A code missing from the table gives nullopt, not the index of NO EFFECT, so callers can tell
  // the two apart.
  for (const Case& c : cases) {
    EXPECT_EQ(DspIndexByCode(c.b88, c.b89), c.index) << int{c.b88} << " " << int{c.b89};
  }
  EXPECT_EQ(DspTypes()[0].name, "HALL1");
  EXPECT_EQ(DspTypes()[237].name, "NO EFFECT");
  EXPECT_EQ(DspTypes()[238].name, "THRU");
}

TEST(DspTypeTable, LookupByIndex) {
  EXPECT_EQ(DspCodeByIndex(84), (std::array<Byte, 2>{0x15, 0x08}));
  EXPECT_EQ(DspCodeByIndex(0), (std::array<Byte, 2>{0x01, 0x00}));
  EXPECT_EQ(DspCodeByIndex(238), (std::array<Byte, 2>{0x40, 0x00}));
  EXPECT_EQ(DspCodeByIndex(-1), std::nullopt);
  EXPECT_EQ(DspCodeByIndex(239), std::nullopt);
}

TEST(DspTypeTable, NamesKeepTheirTrailingBlank) {
  EXPECT_EQ(DspTypes()[82].name, "CROSS DELAY ");
  EXPECT_EQ(DspTypes()[83].name, "TEMPO DELAY ");
  EXPECT_EQ(DspTypes()[84].name, "TEMPO ECHO ");
  // Names are compared exactly: without its trailing blank the same name finds nothing.
  EXPECT_EQ(DspIndexByName("TEMPO ECHO "), 84u);
  EXPECT_EQ(DspIndexByName("TEMPO ECHO"), std::nullopt);
  std::size_t trailing = 0;
  for (const DspType& t : DspTypes()) trailing += !t.name.empty() && t.name.back() == ' ';
  EXPECT_EQ(trailing, 3u);
}

// Every code and every name occurs once, and both lookups lead back to the same entry.
TEST(DspTypeTable, CodesAndNamesAreUniqueAndRoundTrip) {
  ASSERT_EQ(DspTypes().size(), 239u);
  std::set<int> codes;
  std::set<std::string> names;
  for (std::size_t i = 0; i < DspTypes().size(); ++i) {
    const DspType& t = DspTypes()[i];
    EXPECT_LT(t.msb, 0x80) << i;
    EXPECT_FALSE(t.name.empty()) << i;
    // Joins both bytes into one number, so 15 08 becomes 21 * 256 + 8 = 5384 and different pairs
    // cannot collide.
    codes.insert(t.msb * 256 + t.lsb);
    names.insert(std::string(t.name));
    EXPECT_EQ(DspIndexByCode(t.msb, t.lsb), i);
    EXPECT_EQ(DspIndexByName(t.name), i);
    const auto code = DspCodeByIndex(static_cast<std::ptrdiff_t>(i));
    ASSERT_TRUE(code);
    EXPECT_EQ((*code)[0], t.msb);
    EXPECT_EQ((*code)[1], t.lsb);
  }
  EXPECT_EQ(codes.size(), 239u);
  EXPECT_EQ(names.size(), 239u);
}

}  // namespace
}  // namespace quorvan
