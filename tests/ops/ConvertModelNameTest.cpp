// Found by fuzzing: after a conversion to PSR-A2000 the file must read back as PSR-A2000,
// whatever stood behind the old model name.
#include <gtest/gtest.h>

#include "format/Chunk.h"
#include "format/ParseFile.h"
#include "ops/ConvertModel.h"
#include "tests/support/FileBuilder.h"

namespace quorvan {
namespace {

struct NameCase {
  const char* what;
  std::vector<Byte> field;  // EVHD data+0 on, as stored
};

TEST(ConvertModelName, ReadsBackAsTheModelShown) {
  const std::vector<NameCase> cases = {
      {"a stray byte behind the zero that ends PSR-S650", {'P', 'S', 'R', '-', 'S', '6', '5', '0', 0, 'd'}},
      {"a name with two blanks in front", {' ', ' ', 'P', 'S', 'R', '-', 'S', '6', '5', '0'}},
  };
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.what);
    Document doc = test::BlankDocument();
    std::vector<Byte> field(16, 0);
    std::copy(c.field.begin(), c.field.end(), field.begin());
    doc.image.Write(9, field);
    doc = test::ParseDocument(doc.image.Bytes());
    ASSERT_EQ(ModelText(doc), "PSR-S650");

    ASSERT_TRUE(ConvertModel(doc).ok());
    EXPECT_EQ(ModelText(doc), "PSR-A2000");
    const ParseResult reopened = ParseFile(doc.image);
    ASSERT_TRUE(reopened.index);
    EXPECT_EQ(reopened.model, "PSR-A2000");
    EXPECT_EQ(doc.image.At(9 + 9), 0);
    EXPECT_EQ(doc.image.At(doc.index.EvhdEnd), EvhdChecksum(doc.image, doc.index.EvhdPos, doc.index.EvhdEnd));
    // The rest of the field is carried.
    for (std::size_t i = 10; i < 16; ++i) EXPECT_EQ(doc.image.At(9 + i), field[i]);
  }
}

}  // namespace
}  // namespace quorvan
