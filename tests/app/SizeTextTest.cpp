#include <gtest/gtest.h>

#include "app/SelectionStatus.h"
#include "app/SizeText.h"

namespace quorvan {
namespace {

TEST(SizeText, GaugeTipAndShortSizes) {
  EXPECT_EQ(GaugeTip(15442672, Model::S650), "15,442,672 of 16,777,215 bytes");
  EXPECT_EQ(GaugeTip(200, Model::A2000), "200 of 67,108,863 bytes");
  EXPECT_EQ(GroupedBytes(0), "0");
  EXPECT_EQ(GroupedBytes(999), "999");
  EXPECT_EQ(GroupedBytes(1000), "1,000");
  const struct {
    std::uint64_t bytes;
    const char* text;
  } cases[] = {
      {0, "0 B"},         {104, "104 B"},          {1023, "1023 B"},       {1024, "1 KB"},
      {36 * 1024, "36 KB"}, {1048575, "1.00 MB"},  {1300234, "1.24 MB"},  {1048576 + 10486, "1.01 MB"},
      {16777215, "16.00 MB"},
  };
  for (const auto& c : cases) EXPECT_EQ(ShortSize(c.bytes), c.text) << c.bytes;
  EXPECT_EQ(ShortSize(1300234, ","), "1,24 MB");
}

TEST(SizeText, StatusLine) {
  SelectionFigures f{.voices = 2, .freed = 1300234, .added = 36 * 1024, .otherLength = 1048576, .otherModel = Model::S650};
  StatusLine line = SelectionStatus(f);
  EXPECT_EQ(line.text, "2 voices selected: Delete frees 1.24 MB. Copy adds 36 KB, right file then 1.04 MB.");
  EXPECT_FALSE(line.tooBig);
  // Red from exactly the limit on: the other pane's model decides it.
  f.voices = 1;
  f.otherLength = 16777216 - 36 * 1024;
  f.otherSide = "left";
  line = SelectionStatus(f);
  EXPECT_TRUE(line.tooBig);
  EXPECT_EQ(line.text, "1 voice selected: Delete frees 1.24 MB. Copy adds 36 KB, left file then 16.00 MB, too big to save.");
  f.otherLength -= 1;
  EXPECT_FALSE(SelectionStatus(f).tooBig);
  f.otherModel = Model::A2000;
  f.otherLength = 16777216;
  EXPECT_FALSE(SelectionStatus(f).tooBig);

  f.added.reset();
  f.refusal = "The target file already holds 1000 voices.";
  f.unplayed = 2048;
  line = SelectionStatus(f);
  EXPECT_EQ(line.text, "1 voice selected: Delete frees 1.24 MB. Copy is refused: The target file already holds 1000 voices."
                       " Unplayed waves: 2 KB.");
  EXPECT_FALSE(line.tooBig);
  EXPECT_EQ(SelectionStatus({.voices = 0}).text, "No voice selected.");
  EXPECT_EQ(SelectionStatus({.voices = 3, .freed = 104, .addedPending = true}).text,
            "3 voices selected: Delete frees 104 B. Copy adds ...");
}

}  // namespace
}  // namespace quorvan
