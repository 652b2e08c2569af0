#include "SizeText.h"

#include "format/Model.h"

namespace quorvan {

std::string GroupedBytes(std::uint64_t bytes) {
  const std::string digits = std::to_string(bytes);
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

std::string GaugeTip(std::uint64_t length, Model model) {
  return GroupedBytes(length) + " of " + GroupedBytes(SizeLimit(model) - 1) + " bytes";
}

std::string RowSizeTip(std::uint64_t freed, std::uint64_t unplayed) {
  std::string tip = "Deleting this voice alone frees " + GroupedBytes(freed) + " bytes.";
  if (unplayed > 0) {
    tip += "\nOf them, " + GroupedBytes(unplayed) +
           " bytes are waves that no voice plays: the first delete that removes a parameter entry removes them, so "
           "they are counted in the figure of every voice whose delete removes its entry.";
  }
  return tip;
}

std::string ShortSize(std::uint64_t bytes, std::string_view decimalSeparator) {
  constexpr std::uint64_t kKB = 1024, kMB = 1048576;
  if (bytes < kKB) return std::to_string(bytes) + " B";
  const std::uint64_t kb = (bytes + kKB / 2) / kKB;
  if (kb < kKB) return std::to_string(kb) + " KB";
  const std::uint64_t hundredths = (bytes * 100 + kMB / 2) / kMB;
  const std::string cents = std::to_string(hundredths % 100);
  return std::to_string(hundredths / 100) + std::string(decimalSeparator) + (cents.size() < 2 ? "0" : "") + cents + " MB";
}

}  // namespace quorvan
