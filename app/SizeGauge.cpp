#include "SizeGauge.h"

#include "format/Codecs.h"
#include "format/Model.h"

namespace quorvan {

SizeGauge ComputeSizeGauge(std::uint64_t length, Model model) {
  constexpr std::int64_t kMiB = 1048576;
  // Hundredths of a MB, exactly: (length + 0.05 MiB) x 100 / MiB.
  const std::int64_t hundredths = DivideRoundHalfEven(static_cast<std::int64_t>(length) * 100 + 5 * kMiB, kMiB);
  return {hundredths, length >= SizeLimit(model)};
}

}  // namespace quorvan
