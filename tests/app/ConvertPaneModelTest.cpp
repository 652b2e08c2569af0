/*
 * Checks that converting a pane's model is refused without a path and otherwise switches between
 * the two models.
 */
#include <gtest/gtest.h>

#include "app/ConvertPaneModel.h"
#include "app/Startup.h"

namespace quorvan {
namespace {

TEST(ConvertPaneModel, RefusesWithoutPathAndTogglesOtherwise) {
  Pane pane = BlankPane(Model::S650);
  pane.PanePath.clear();
  const Document before = pane.doc;
  EXPECT_EQ(ConvertPaneModel(pane).message(), "Nothing to convert.");
  EXPECT_EQ(pane.doc, before);

  pane.PanePath = "No name.yep";
  ASSERT_TRUE(ConvertPaneModel(pane).ok());
  // A blank S650 pane must become exactly the blank A2000 one, and a second conversion must
  // restore it.
  EXPECT_EQ(pane.doc, BlankPane(Model::A2000).doc);
  ASSERT_TRUE(ConvertPaneModel(pane).ok());
  EXPECT_EQ(pane.doc, before);
}

}  // namespace
}  // namespace quorvan
