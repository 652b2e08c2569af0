#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

#include "format/FileImage.h"
#include "tests/support/MemorySource.h"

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
      {{4, 2}, {3, 1}},     // out of order
      {{2, 3}, {4, 1}},     // overlapping
      {{7, 3}},             // past the end
      {{1, 1}, {12, 0}},    // starts past the end
      {{1, 1}, {4, 1, 3}},  // puts in more than was cut
      {{0, 1}},             // position 0
  };
  for (const auto& cuts : lists) {
    FileImage image(Count(8));
    EXPECT_THROW(image.CutMany(cuts), std::out_of_range);
    EXPECT_EQ(image.Bytes(), Count(8));
  }
}

// Positions 5..14 of 20 counted bytes stay in the source (their memory holds 0xEE): the
// cuts give the bytes they give on the whole image, the unread parts moving and shrinking
// with them, and no byte of their memory lands among the bytes that were read.
TEST(CutMany, UnreadPartsMoveWithTheBytesAroundThem) {
  struct Case {
    const char* name;
    std::vector<Cut> cuts;
    std::vector<UnreadPart> expect;
  };
  const Case cases[] = {
      {"no cut", {}, {{5, 10, 4}}},
      {"before the part", {{2, 2}}, {{3, 10, 4}}},
      {"behind the part", {{16, 3}}, {{5, 10, 4}}},
      {"inside: the part splits", {{7, 3}}, {{5, 2, 4}, {7, 5, 9}}},
      {"over its start", {{3, 4}}, {{3, 8, 6}}},
      {"over its end, zeros in", {{12, 5, 2}}, {{5, 7, 4}}},
      {"the whole part", {{5, 10}}, {}},
      {"around and inside", {{1, 1}, {9, 2, 1}, {20, 1}}, {{4, 4, 4}, {9, 4, 10}}},
  };
  const std::vector<Byte> file = Count(20);
  for (const auto& c : cases) {
    FileImage image = test::WithUnread(file, {{5, 10, 4}});
    FileImage whole(file);
    image.CutMany(c.cuts);
    whole.CutMany(c.cuts);
    EXPECT_EQ(image.Unread(), c.expect) << c.name;
    EXPECT_EQ(test::Whole(image), whole.Bytes()) << c.name;
    EXPECT_EQ(image.Backing() != nullptr, !c.expect.empty()) << c.name << ": the source goes with the last part";
  }
}

TEST(CutMany, EditsThatCannotCarryUnreadPartsRefuseThem) {
  const std::vector<Byte> file = Count(8);
  FileImage image = test::WithUnread(file, {{3, 2, 2}});
  EXPECT_THROW(image.Splice(1, 1), std::logic_error);
  EXPECT_EQ(image.Unread(), (std::vector<UnreadPart>{{3, 2, 2}}));
  EXPECT_THROW(FileImage(ImageBytes(file.begin(), file.end()), nullptr, {{3, 2, 2}}), std::logic_error);
  EXPECT_THROW(test::WithUnread(file, {{7, 4, 6}}), std::out_of_range);
}

// A copy holds the same read bytes and the same unread parts, into new storage or into
// storage with room (kept), and then edits like the original.
TEST(FileImage, CopiesCarryTheirUnreadParts) {
  const std::vector<Byte> file = Count(20);
  const FileImage image = test::WithUnread(file, {{5, 10, 4}});
  const FileImage copied(image);
  FileImage roomy;
  roomy.Reserve(64);
  const Byte* storage = roomy.Bytes().data();
  roomy = image;
  for (const FileImage* c : {&copied, static_cast<const FileImage*>(&roomy)}) {
    EXPECT_EQ(*c, image);
    EXPECT_EQ(c->Unread(), image.Unread());
    EXPECT_EQ(test::Whole(*c), file);
  }
  EXPECT_EQ(roomy.Bytes().data(), storage);
  roomy.CutMany(std::vector<Cut>{{7, 2}});
  FileImage whole(file);
  whole.CutMany(std::vector<Cut>{{7, 2}});
  EXPECT_EQ(test::Whole(roomy), whole.Bytes());
}

}  // namespace
}  // namespace quorvan
