/*
 * Checks that extracting voices gives the same bytes as copying them into a blank file of the
 * chosen model, and that a refused extraction leaves its output alone. It also checks how the name
 * of an exported file is derived from the source path.
 */
#include <gtest/gtest.h>

#include "app/ExportVoices.h"
#include "app/Startup.h"
#include "ops/ManyVoices.h"
#include "tests/support/FileBuilder.h"
#include "tests/support/ThreeVoices.h"

namespace quorvan {
namespace {

TEST(ExportVoices, ExtractIsTheBlankFileOfTheModelWithTheVoicesCopiedInOrder) {
  const Document source = test::BuildDocument(test::ThreeVoices());
  for (const std::string model : {"PSR-S650", "PSR-A2000"}) {
    // The second list is out of order, so sorting the voices by number would be noticed.
    for (const std::vector<std::size_t>& voices : {std::vector<std::size_t>{2}, {3, 1, 2}}) {
      SCOPED_TRACE(model + " " + std::to_string(voices.size()));
      Document expected = BlankPane(ModelOf(model)).doc;
      ASSERT_TRUE(CopyVoices(source, voices, expected).ok());
      Document out;
      ASSERT_TRUE(ExtractVoices(source, voices, ModelOf(model), out).ok());
      EXPECT_EQ(test::BytesOf(out.image), test::BytesOf(expected.image));
      EXPECT_EQ(ModelText(out), model);
    }
  }
  Document untouched = test::BuildDocument(test::ThreeVoices());
  const std::vector<Byte> before = test::BytesOf(untouched.image);
  // Voice 1 exists and 9 does not: one bad number refuses the whole list, with nothing copied
  // first.
  const std::vector<std::size_t> noSuchVoice{1, 9};
  EXPECT_FALSE(ExtractVoices(source, noSuchVoice, Model::S650, untouched).ok());
  EXPECT_EQ(test::BytesOf(untouched.image), before);
}

// Only an ending of the last path part counts, in either case: `banks.yep/a` keeps its folder
// name, and `.yep` leaves just the suffix.
TEST(ExportVoices, ExportNamesReplaceTheYepExtension) {
  const struct {
    const char* path;
    const char* name;
  } cases[] = {
      {"banks/My voices.yep", "banks/My voices-selection.yep"},
      {"C:\\banks\\LOUD.YEP", "C:\\banks\\LOUD-selection.yep"},
      {"No name.yep", "No name-selection.yep"},
      {"banks/plain", "banks/plain-selection.yep"},
      {"banks.yep/a", "banks.yep/a-selection.yep"},
      {".yep", "-selection.yep"},
  };
  for (const auto& c : cases) EXPECT_EQ(ExportName(c.path, "-selection.yep"), c.name) << c.path;
}

}  // namespace
}  // namespace quorvan
