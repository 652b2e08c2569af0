/*
 * Checks the parts of a model conversion one at a time: scaling a sample header, writing a voice's
 * fixed bytes, and telling the model from a text or a document's image. The two writing helpers
 * run on arrays with known filler that are compared whole, so a write outside the expected bytes
 * fails as well.
 */
#include <gtest/gtest.h>

#include <array>

#include "format/Document.h"
#include "ops/ConvertModel.h"

namespace quorvan {
namespace {

struct Values {
  Byte kind;
  std::uint32_t v32, v36, v40;
};

// The filler i * 7 + 3 gives neighbouring bytes different values, so comparing whole headers also
// exposes a shifted or stray write.
std::array<Byte, kSampleHeaderSize> Header(const Values& v) {
  std::array<Byte, kSampleHeaderSize> h;
  for (std::size_t i = 0; i < h.size(); ++i) h[i] = static_cast<Byte>(i * 7 + 3);
  StoreBE32(h, 32, v.v32);
  StoreBE32(h, 36, v.v36);
  StoreBE32(h, 40, v.v40);
  h[kHeaderKind] = v.kind;
  return h;
}

TEST(ConvertSampleHeader, ScalesAndRoundsHalfToEven) {
  struct Case {
    Model from, to;
    Values in, out;
  };
  // Towards A2000, offset 36 gains 1 before it is scaled: (200 + 1) * 16 = 3216, while offset 32
  // gives 100 * 16 = 1600. Kinds 11 and 8 swap but keep their three values.
  const Case cases[] = {
      {Model::S650, Model::A2000, {12, 100, 200, 150}, {10, 1600, 3216, 2400}},
      {Model::A2000, Model::S650, {10, 1600, 3216, 2400}, {12, 100, 200, 150}},
      // 1.5 -> 2, 2.5 -> 2, 3.5 -> 4; offset 36: 24 / 16 - 1 = 0.5 -> 0, 0 / 16 - 1 = -1.
      {Model::A2000, Model::S650, {10, 24, 24, 40}, {12, 2, 0, 2}},
      {Model::A2000, Model::S650, {10, 56, 0, 56}, {12, 4, 0xFFFFFFFF, 4}},
      // 40 / 16 - 1 = 1.5 -> 2; 8 / 16 = 0.5 -> 0; the largest value rounds up without wrapping.
      {Model::A2000, Model::S650, {10, 8, 40, 0xFFFFFFFF}, {12, 0, 2, 0x10000000}},
      // Results are kept modulo 2^32.
      {Model::S650, Model::A2000, {12, 0x10000000, 0xFFFFFFFF, 0x10000001}, {10, 0, 0, 16}},
      {Model::S650, Model::A2000, {11, 5, 6, 7}, {8, 5, 6, 7}},
      {Model::A2000, Model::S650, {8, 5, 6, 7}, {11, 5, 6, 7}},
  };
  for (const auto& c : cases) {
    auto h = Header(c.in);
    ConvertSampleHeader(h, c.from, c.to);
    EXPECT_EQ(h, Header(c.out)) << int{c.in.kind} << " " << c.in.v32 << " " << c.in.v36 << " " << c.in.v40;
  }
}

TEST(ConvertSampleHeader, LeavesOtherKindsAndSameModelAlone) {
  struct Case {
    Model from, to;
    Byte kind;
  };
  // Kinds 8 and 10 are what a conversion to A2000 produces, so meeting them there must change
  // nothing; 11 and 12 are the same towards S650. The last row holds kinds that would convert if
  // the models differed.
  const Case cases[] = {
      {Model::S650, Model::A2000, 8},  {Model::S650, Model::A2000, 10},  {Model::S650, Model::A2000, 0},
      {Model::A2000, Model::S650, 11}, {Model::A2000, Model::S650, 12},  {Model::A2000, Model::S650, 255},
      {Model::S650, Model::S650, 12},  {Model::A2000, Model::A2000, 10},
  };
  for (const auto& c : cases) {
    const auto before = Header({c.kind, 24, 24, 24});
    auto h = before;
    ConvertSampleHeader(h, c.from, c.to);
    EXPECT_EQ(h, before) << int{c.kind};
  }
}

TEST(WriteVoiceModelBytes, WritesTheFixedValuesOfTheTarget) {
  std::array<Byte, kVoiceChunkSize> voice;
  voice.fill(0x77);
  WriteVoiceModelBytes(voice, Model::A2000);
  auto expect = voice;
  // Refilling keeps the expectation independent of the result just copied. Byte 80, between the
  // written ones, must still hold 0x77.
  expect.fill(0x77);
  expect[56] = 1, expect[78] = 4, expect[79] = 16, expect[81] = 6, expect[82] = 16;
  EXPECT_EQ(voice, expect);
  WriteVoiceModelBytes(voice, Model::S650);
  expect[56] = 0, expect[78] = 64, expect[79] = 0, expect[81] = 0, expect[82] = 0;
  EXPECT_EQ(voice, expect);
}

TEST(ModelOf, OnlyTheExactS650TextIsS650) {
  EXPECT_EQ(ModelOf("PSR-S650"), Model::S650);
  for (const char* other : {"PSR-A2000", "psr-s650", "PSR-S650 ", "", "DGX-650"}) {
    EXPECT_EQ(ModelOf(other), Model::A2000) << other;
  }
}

TEST(IsModelName, OnlyTheTwoExactNames) {
  EXPECT_TRUE(IsModelName("PSR-S650"));
  EXPECT_TRUE(IsModelName("PSR-A2000"));
  EXPECT_EQ(NamedModel("PSR-S650"), Model::S650);
  EXPECT_EQ(NamedModel("PSR-A2000"), Model::A2000);
  // ModelOf counts a text such as DGX-650 as A2000; NamedModel is what tells it from a real A2000
  // name.
  for (const char* other : {"psr-a2000", "PSR-S650 ", "S650", "", "DGX-650"}) {
    EXPECT_FALSE(IsModelName(other)) << other;
    EXPECT_EQ(NamedModel(other), std::nullopt) << other;
  }
}

// A document's model is what its model field says, read from the image itself.
TEST(ModelOf, ADocumentReadsItsModelField) {
  struct Case {
    std::string field;
    Model model;
    std::optional<Model> named;
  };
  const Case cases[] = {{"PSR-S650", Model::S650, Model::S650},
                        {"PSR-A2000", Model::A2000, Model::A2000},
                        {"DGX-670 keyboard", Model::A2000, std::nullopt}};
  for (const Case& c : cases) {
    // No parse runs here: EvhdPos alone is enough to locate the field. The image's zeros end the
    // two shorter names, while the third takes up 16 bytes.
    Document doc{FileImage(std::vector<Byte>(40)), FileIndex{}};
    doc.index.EvhdPos = 1;
    doc.image.Write(doc.index.EvhdData(), std::span(reinterpret_cast<const Byte*>(c.field.data()), c.field.size()));
    EXPECT_EQ(ModelText(doc), c.field);
    EXPECT_EQ(ModelOf(doc), c.model) << c.field;
    EXPECT_EQ(NamedModel(doc), c.named) << c.field;
  }
}

}  // namespace
}  // namespace quorvan
