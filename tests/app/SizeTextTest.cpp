#include <gtest/gtest.h>

#include "app/SelectionStatus.h"
#include "app/SizeText.h"

namespace quorvan {
namespace {

TEST(SizeText, GroupedBytes) {
  EXPECT_EQ(GroupedBytes(0), "0");
  EXPECT_EQ(GroupedBytes(999), "999");
  EXPECT_EQ(GroupedBytes(1000), "1,000");
  EXPECT_EQ(GroupedBytes(15442672), "15,442,672");
}

// Red from exactly the limit on: the other pane's model decides it; never while the figure
// is being worked out or the copy is refused.
TEST(SizeText, CopyTooBigAtTheOtherFilesLimit) {
  SelectionFigures f{.voices = 1, .added = 36 * 1024, .otherLength = 16777216 - 36 * 1024, .otherModel = Model::S650};
  EXPECT_TRUE(CopyTooBig(f));
  f.otherLength -= 1;
  EXPECT_FALSE(CopyTooBig(f));
  f.otherLength += 1;
  f.addedPending = true;
  EXPECT_FALSE(CopyTooBig(f));
  f.addedPending = false;
  f.otherModel = Model::A2000;
  EXPECT_FALSE(CopyTooBig(f));
  f.otherModel = Model::S650;
  f.added.reset();
  EXPECT_FALSE(CopyTooBig(f));
}

}  // namespace
}  // namespace quorvan
