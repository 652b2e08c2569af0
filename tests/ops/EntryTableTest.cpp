#include <gtest/gtest.h>

#include "format/ParseFile.h"
#include "format/StructureCheck.h"
#include "ops/EntryTable.h"
#include "tests/support/FileBuilder.h"

namespace quorvan {
namespace {

// An entry appended to a file keeps the VPRM frame: a fresh parse agrees with the index,
// and the file ends with exactly the fill bytes the new VPRM size needs.
TEST(AppendEntry, AddsSlotEntryAndKeepsTheFrame) {
  for (std::size_t extra = 0; extra < 4; ++extra) {
    test::TestFile f;
    f.voices = {{"A", 0, 0, 0}};
    f.entries = {{0, 0, 0, {}, 4, 2}};  // 42 bytes: the file ends with 2 fill bytes
    Document doc = test::BuildDocument(f);
    const auto first = doc.image.Take(doc.index.EntryPos(1), doc.index.VprmEntrySize[0]);
    std::vector<Byte> entry(first.begin(), first.end());
    entry.insert(entry.end(), extra, 0x11);
    const std::size_t length = entry.size();
    AppendEntry(doc, entry);

    const auto fresh = ParseFile(doc.image);
    ASSERT_TRUE(fresh.index) << fresh.error;
    EXPECT_EQ(*fresh.index, doc.index) << length;
    ASSERT_EQ(doc.index.VprmEntryCount(), 2u);
    EXPECT_EQ(doc.index.VprmEntryOffset[0], 32u);
    EXPECT_EQ(doc.index.VprmEntryOffset[1], 32u + 42u);
    EXPECT_EQ(doc.index.VprmEntrySize[1], length);
    const std::size_t dataEnd = doc.index.VprmData() - 1 + doc.index.VprmSize;
    EXPECT_EQ(doc.image.Length() - dataEnd, (4 - doc.index.VprmSize % 4) % 4) << length;
    for (std::size_t p = dataEnd + 1; p <= doc.image.Length(); ++p) EXPECT_EQ(doc.image.At(p), 0);
    EXPECT_EQ(doc.image.Take(doc.index.EntryPos(2), length).back(), extra ? 0x11 : 0xA1);
    EXPECT_TRUE(CheckStructure(doc.image, doc.index).empty());
  }
}

}  // namespace
}  // namespace quorvan
