/*
 * Decodes the blank file's hexadecimal text into a new vector on each call, so callers can change
 * their copy freely.
 */
#include "BlankTemplate.h"

#include <stdexcept>

namespace quorvan {

const std::string_view kBlankTemplateHex =
    "45564844000000505053522D53363530000000000000000000000000000000000000000000000000"
    "00010000457870616E73696F6E20566F69636520456469746F72205665722E312E302E3600000000"
    "00000000000000D14950495400000038544954320000000054434F4D000000040D0A0D0A54444154"
    "0000000054434E54000000020D0A0000434F4D4D000000060D0A0D0A0D0A00005657445400000000"
    "5650524D00000020455850414E53494F4E20464F5230320000000018000000000000000800000008";

std::vector<Byte> BlankTemplate() {
  std::vector<Byte> bytes;
  bytes.reserve(kBlankTemplateHex.size() / 2);
  // Takes whole pairs only; a leftover last digit would be dropped without an error.
  for (std::size_t i = 0; i + 1 < kBlankTemplateHex.size(); i += 2) {
    const auto value = HexValue(kBlankTemplateHex.substr(i, 2));
    // HexValue refuses lower-case digits too, so the constant must stay upper-case.
    if (!value) throw std::logic_error("blank template holds a non-hexadecimal digit");
    bytes.push_back(static_cast<Byte>(*value));
  }
  return bytes;
}

}  // namespace quorvan
