/*
 * Checks that ChangeModel refuses a pane whose path is empty and leaves its document alone, and
 * that with a path set two calls in a row restore the document.
 */
#include <gtest/gtest.h>

#include "app/ChangeModel.h"
#include "app/Startup.h"

namespace quorvan {
namespace {

TEST(ChangeModel, RefusesWithoutPathAndTogglesOtherwise) {
  Pane pane = BlankPane("PSR-S650");
  pane.PanePath.clear();
  const Document before = pane.doc;
  EXPECT_EQ(ChangeModel(pane).message(), kNothingToConvert);
  EXPECT_EQ(pane.doc, before);

  pane.PanePath = "No name.yep";
  ASSERT_TRUE(ChangeModel(pane).ok());
  EXPECT_EQ(pane.doc, BlankPane("PSR-A2000").doc);
  ASSERT_TRUE(ChangeModel(pane).ok());
  EXPECT_EQ(pane.doc, before);
}

}  // namespace
}  // namespace quorvan
