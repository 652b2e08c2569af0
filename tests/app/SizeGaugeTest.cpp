#include <gtest/gtest.h>

#include "app/SizeGauge.h"

namespace quorvan {
namespace {

TEST(SizeGauge, TextRoundsHalfToEvenWithoutTrailingZeros) {
  struct Case {
    std::uint64_t length;
    const char* separator;
    const char* text;
  };
  const Case cases[] = {
      {200, ".", "0.05 MB"},
      {1048576, ".", "1.05 MB"},
      {5366336, ".", "5.17 MB"},
      {5366336, ",", "5,17 MB"},
      {0, ".", "0.05 MB"},
      {52429, ".", "0.1 MB"},        // 0.05 + 0.0500002 = 0.1000002: one digit, no trailing zero
      {996148, ".", "1 MB"},         // 0.95 + 0.05 = 1.0000: no separator at all
      {16777215, ".", "16.05 MB"},
      {16777216, ".", "16.05 MB"},
      // Exact halves of a hundredth: 131072 bytes give 17.5 hundredths (to 18), 393216 give
      // 42.5 (to 42); 65536 give 11.25 (to 11).
      {131072, ".", "0.18 MB"},
      {393216, ".", "0.42 MB"},
      {65536, ".", "0.11 MB"},
      {67108864, ".", "64.05 MB"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ComputeSizeGauge(c.length, Model::A2000, c.separator).text, c.text) << c.length;
  }
}

TEST(SizeGauge, RedAtTheModelsLimit) {
  struct Case {
    std::uint64_t length;
    const char* model;
    bool tooBig;
  };
  const Case cases[] = {
      {16777215, "PSR-S650", false}, {16777216, "PSR-S650", true},
      {16777216, "PSR-A2000", false}, {67108863, "PSR-A2000", false}, {67108864, "PSR-A2000", true},
      {16777216, "DGX-650", false},  {67108864, "DGX-650", true},     {200, "PSR-S650", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ComputeSizeGauge(c.length, ModelOf(c.model), ".").tooBig, c.tooBig) << c.length << " " << c.model;
  }
}

}  // namespace
}  // namespace quorvan
