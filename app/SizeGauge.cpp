#include "SizeGauge.h"

#include "format/Codecs.h"
#include "format/Model.h"

namespace quorvan {

SizeGauge ComputeSizeGauge(std::uint64_t length, Model model, std::string_view decimalSeparator) {
  constexpr std::int64_t kMiB = 1048576;
  // Hundredths of a MB, exactly: (length + 0.05 MiB) x 100 / MiB.
  const std::int64_t hundredths = DivideRoundHalfEven(static_cast<std::int64_t>(length) * 100 + 5 * kMiB, kMiB);
  std::string text = std::to_string(hundredths / 100);
  int fraction = static_cast<int>(hundredths % 100);
  if (fraction != 0) {
    text += decimalSeparator;
    text += static_cast<char>('0' + fraction / 10);
    if (fraction % 10 != 0) text += static_cast<char>('0' + fraction % 10);
  }
  return {text + " MB", length >= SizeLimit(model)};
}

}  // namespace quorvan
