#pragma once
// The size gauge under a pane: the file's length in MB and whether it is past the limit.
#include <cstdint>

#include "format/Model.h"

namespace quorvan {

struct SizeGauge {
  std::int64_t hundredths;  // of a MB: 517 is shown "5.17 MB", 10 "0.1 MB", 100 "1 MB"
  bool tooBig;              // at or above the model's SizeLimit: shown red, and saving is refused
};

// x = length / 1048576 + 0.05, rounded to two places (a half to the even digit).
SizeGauge ComputeSizeGauge(std::uint64_t length, Model model);

}  // namespace quorvan
