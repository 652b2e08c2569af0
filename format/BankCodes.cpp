#include "BankCodes.h"

namespace quorvan {

bool OtherVoiceCarries(const FileImage& image, const PaneIndex& index, std::size_t n, const BankCodes& codes) {
  for (std::size_t k = 1; k <= index.VoiceCount(); ++k) {
    if (k != n && VoiceBankCodes(image, index, k) == codes) return true;
  }
  return false;
}

std::optional<std::size_t> FirstEntryCarrying(const FileImage& image, const PaneIndex& index, const BankCodes& codes) {
  for (std::size_t i = 1; i <= index.VprmEntryCount(); ++i) {
    if (EntryBankCodes(image, index, i) == codes) return i;
  }
  return std::nullopt;
}

}  // namespace quorvan
