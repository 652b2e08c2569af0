/*
 * Pins the size gauge's two results at their edges: the figure, which is a file's length in MiB
 * plus 0.05, counted in hundredths, and the flag that says a model's limit is reached.
 */
#include <gtest/gtest.h>

#include "app/SizeGauge.h"

namespace quorvan {
namespace {

TEST(SizeGauge, HundredthsRoundHalfToEven) {
  struct Case {
    std::uint64_t length;
    std::int64_t hundredths;
  };
  // 17.5 going to 18 would fit rounding half up as well; 42.5 going to 42 is the row that shows
  // halves go to the even neighbour.
  const Case cases[] = {
      {200, 5},
      {1048576, 105},
      {5366336, 517},
      {0, 5},
      {52429, 10},    // 0.05 + 0.0500002 = 0.1000002
      {996148, 100},  // 0.95 + 0.05 = 1.0000
      {16777215, 1605},
      {16777216, 1605},
      // Exact halves of a hundredth: 131072 bytes give 17.5 hundredths (to 18), 393216 give
      // 42.5 (to 42); 65536 give 11.25 (to 11).
      {131072, 18},
      {393216, 42},
      {65536, 11},
      {67108864, 6405},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ComputeSizeGauge(c.length, Model::A2000).hundredths, c.hundredths) << c.length;
  }
}

TEST(SizeGauge, RedAtTheModelsLimit) {
  struct Case {
    std::uint64_t length;
    const char* model;
    bool tooBig;
  };
  // The limit itself already counts as too big: 16777216 bytes for the PSR-S650, 67108864 for the
  // other two.
  const Case cases[] = {
      {16777215, "PSR-S650", false},  {16777216, "PSR-S650", true},  {16777216, "PSR-A2000", false},
      {67108863, "PSR-A2000", false}, {67108864, "PSR-A2000", true}, {16777216, "DGX-650", false},
      {67108864, "DGX-650", true},    {200, "PSR-S650", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ComputeSizeGauge(c.length, ModelOf(c.model)).tooBig, c.tooBig) << c.length << " " << c.model;
  }
}

}  // namespace
}  // namespace quorvan
