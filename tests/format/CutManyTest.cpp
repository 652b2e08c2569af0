#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "format/FileImage.h"

namespace quorvan {
namespace {

std::vector<Byte> Count(std::size_t n) {
  std::vector<Byte> bytes;
  for (std::size_t i = 1; i <= n; ++i) bytes.push_back(static_cast<Byte>(i));
  return bytes;
}

TEST(CutMany, RemovesAndFillsInOnePass) {
  struct Case {
    const char* name;
    std::vector<Cut> cuts;
    std::vector<Byte> expect;
  };
  const Case cases[] = {
      {"none", {}, Count(8)},
      {"first and last", {{1, 1}, {8, 1}}, {2, 3, 4, 5, 6, 7}},
      {"touching cuts", {{2, 2}, {4, 2}}, {1, 6, 7, 8}},
      {"zeros in place of more bytes", {{3, 3, 1}}, {1, 2, 0, 6, 7, 8}},
      {"zeros that grow on an earlier cut", {{1, 3}, {6, 0, 2}}, {4, 5, 0, 0, 6, 7, 8}},
      {"zeros at the very end", {{1, 2}, {9, 0, 2}}, {3, 4, 5, 6, 7, 8, 0, 0}},
  };
  for (const Case& c : cases) {
    FileImage image(Count(8));
    image.CutMany(c.cuts);
    EXPECT_EQ(image.Bytes(), c.expect) << c.name;
  }
}

TEST(CutMany, RefusesABadListBeforeChangingAByte) {
  const std::vector<std::vector<Cut>> lists = {
      {{4, 2}, {3, 1}},         // out of order
      {{2, 3}, {4, 1}},         // overlapping
      {{7, 3}},                 // past the end
      {{1, 1}, {12, 0}},        // starts past the end
      {{1, 1}, {4, 1, 3}},      // puts in more than was cut
      {{0, 1}},                 // position 0
  };
  for (const auto& cuts : lists) {
    FileImage image(Count(8));
    EXPECT_THROW(image.CutMany(cuts), std::out_of_range);
    EXPECT_EQ(image.Bytes(), Count(8));
  }
}

}  // namespace
}  // namespace quorvan
