/*
 * Runs ConvertModel on whole documents, where a call switches PSR-S650 to PSR-A2000 and any other
 * model text to PSR-S650. Results are mostly compared byte for byte with a file built for the
 * target model or with a patched blank template, so unexpected changes show up too. WithHeaders
 * supplies the shared file, and a refused conversion has to leave image and index as they were.
 */
#include <gtest/gtest.h>

#include "format/BlankTemplate.h"
#include "format/Chunk.h"
#include "format/ParseFile.h"
#include "ops/ConvertModel.h"
#include "tests/support/FileBuilder.h"

namespace quorvan {
namespace {

TEST(ConvertModel, BlankFileToA2000AndBack) {
  Document doc = test::BlankDocument();
  ASSERT_TRUE(ConvertModel(doc).ok());
  EXPECT_EQ(ModelText(doc), "PSR-A2000");

  // The vector counts from 0 and image positions from 1, so offset 8 is position 9, the start of
  // the model name. The VPRM data begins at offset 168; its bytes 13 and 14 depend on the model.
  std::vector<Byte> expect = BlankTemplate();
  const std::string a2000 = "PSR-A2000";
  std::copy(a2000.begin(), a2000.end(), expect.begin() + 8);
  expect[87] = 0xE6;
  expect[168 + 13] = '5';
  expect[168 + 14] = '1';
  EXPECT_EQ(doc.image.Bytes(), expect);
  const auto reparsed = ParseFile(doc.image);
  ASSERT_TRUE(reparsed.index);
  EXPECT_EQ(*reparsed.index, doc.index);
  EXPECT_EQ(reparsed.model, "PSR-A2000");

  ASSERT_TRUE(ConvertModel(doc).ok());
  EXPECT_EQ(ModelText(doc), "PSR-S650");
  EXPECT_EQ(doc.image.Bytes(), BlankTemplate());
}

// Voice One also sets byte 80, which lies among the five bytes conversion rewrites and must
// survive. Kinds 12 and 11 convert only towards A2000, 10 and 8 only towards S650, and 7 in
// neither direction, so one file serves both.
test::TestFile WithHeaders(const std::string& model) {
  test::TestFile f;
  f.model = model;
  f.voices = {{"One", 1, 2, 3, {{56, 9}, {78, 9}, {79, 9}, {80, 9}, {81, 9}, {82, 9}}}, {"Two", 4, 5, 6}};
  const auto b = test::AddBlock(f, 16, 1);
  f.waves = {{{{{b}, 12, 100, 200, 150}, {{b}, 11}}}, {{{{b}, 10, 24, 24, 40}, {{b}, 8}, {{b}, 7, 1, 2, 3}}}};
  f.entries = {{1, 2, 3, {0, 1}}, {4, 5, 6, {1}}};
  return f;
}

// Every byte of the file except the ones conversion owns stays as it was; the length and
// the index never change.
TEST(ConvertModel, ConvertsVoicesHeadersAndNothingElse) {
  Document doc = test::BuildDocument(WithHeaders("PSR-S650"));
  const Document before = doc;
  ASSERT_TRUE(ConvertModel(doc).ok());
  EXPECT_EQ(ModelText(doc), "PSR-A2000");
  EXPECT_EQ(doc.index, before.index);
  ASSERT_EQ(doc.image.Length(), before.image.Length());

  // The same file built as a PSR-A2000 file holds the target's voice bytes and EVHD/VPRM.
  test::TestFile converted = WithHeaders("PSR-A2000");
  converted.voices[0].bytes = {{80, 9}};
  converted.waves = {{{{{0}, 10, 1600, 3216, 2400}, {{0}, 8}}}, {{{{0}, 10, 24, 24, 40}, {{0}, 8}, {{0}, 7, 1, 2, 3}}}};
  EXPECT_EQ(doc.image.Bytes(), test::BuildFile(converted));
  EXPECT_EQ(doc.image.At(doc.index.EvhdEnd), EvhdChecksum(doc.image, doc.index.EvhdPos, doc.index.EvhdEnd));
}

TEST(ConvertModel, A2000ToS650RoundsAndTwiceRestoresKindsAndNames) {
  Document doc = test::BuildDocument(WithHeaders("PSR-A2000"));
  const Document before = doc;
  ASSERT_TRUE(ConvertModel(doc).ok());
  EXPECT_EQ(ModelText(doc), "PSR-S650");
  test::TestFile expect = WithHeaders("PSR-S650");
  expect.voices[0].bytes = {{80, 9}};
  // 100, 200, 150 stay (already PSR-S650 kinds); kind 10: 24 -> 2, 24 -> 0, 40 -> 2.
  expect.waves = {{{{{0}, 12, 100, 200, 150}, {{0}, 11}}}, {{{{0}, 12, 2, 0, 2}, {{0}, 11}, {{0}, 7, 1, 2, 3}}}};
  EXPECT_EQ(doc.image.Bytes(), test::BuildFile(expect));

  ASSERT_TRUE(ConvertModel(doc).ok());
  EXPECT_EQ(ModelText(doc), "PSR-A2000");
  // The whole image can't be compared: a kind 10 value of 24 becomes 2 and returns as 32, and the
  // headers that began as kinds 12 and 11 end as 10 and 8. Position 17 is the ninth name byte, '0'
  // in PSR-A2000 but zero after PSR-S650.
  for (Pos p : {Pos{9}, Pos{17}, doc.index.EvhdEnd, doc.index.VprmData() + 13, doc.index.VprmData() + 14}) {
    EXPECT_EQ(doc.image.At(p), before.image.At(p)) << p;
  }
}

TEST(ConvertModel, AnyOtherModelTextBecomesS650) {
  test::TestFile f = WithHeaders("PSR-A2000");
  Document doc = test::BuildDocument(f);
  // A model name from another keyboard, longer than the nine bytes conversion writes.
  const std::string other = "DGX-670 keyboard";
  doc.image.Write(doc.index.EvhdPos + 8, std::span(reinterpret_cast<const Byte*>(other.data()), other.size()));
  ASSERT_EQ(ModelText(doc), "DGX-670 keyboard");
  // The nine bytes are the eight characters of PSR-S650 and a zero. That zero replaces the 'k' of
  // "keyboard", so the name ends there although "eyboard" stays behind it.
  ASSERT_TRUE(ConvertModel(doc).ok());
  EXPECT_EQ(ModelText(doc), "PSR-S650");
  const auto reparsed = ParseFile(doc.image);
  EXPECT_EQ(reparsed.model, "PSR-S650");
  EXPECT_EQ(doc.image.At(9 + 9), 'e');  // bytes behind the nine written are kept
  EXPECT_EQ(doc.image.At(doc.index.EvhdEnd), EvhdChecksum(doc.image, doc.index.EvhdPos, doc.index.EvhdEnd));
  EXPECT_EQ(doc.image.At(doc.index.VprmData() + 13), '0');
}

TEST(ConvertModel, RefusesADamagedStructureAndChangesNothing) {
  test::TestFile f = WithHeaders("PSR-S650");
  f.entries[1].waves = {5};  // no wave 5
  Document doc = test::BuildDocument(f);
  const Document before = doc;
  const Status status = ConvertModel(doc);
  ASSERT_FALSE(status.ok());
  EXPECT_NE(status.message().find("does not exist"), std::string::npos) << status.message();
  // Fails if the name, a voice or a header was already converted when the bad entry was met and
  // stayed that way.
  EXPECT_EQ(doc, before);
}

}  // namespace
}  // namespace quorvan
