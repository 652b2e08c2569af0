#pragma once
// The size gauge under a pane: the file's length in MB and whether it is past the limit.
#include <cstdint>
#include <string>
#include <string_view>

#include "format/Model.h"

namespace quorvan {

struct SizeGauge {
  std::string text;  // e.g. "5.17 MB"
  bool tooBig;       // at or above the model's SizeLimit: shown red, and saving is refused
};

// x = length / 1048576 + 0.05, rounded to two places (a half to the even digit), written
// without trailing zeros and with `decimalSeparator` (the user's), then " MB".
SizeGauge ComputeSizeGauge(std::uint64_t length, Model model, std::string_view decimalSeparator);

}  // namespace quorvan
