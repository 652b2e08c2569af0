/*
 * Matches voices to parameter entries by their three code bytes, numbering both from 1. The first
 * entry with the given codes wins, so a later duplicate is never returned.
 */
#include "BankCodes.h"

#include <unordered_map>

namespace quorvan {

bool OtherVoiceCarries(const FileImage& image, const FileIndex& index, std::size_t n, const BankCodes& codes) {
  for (std::size_t k = 1; k <= index.VoiceCount(); ++k) {
    if (k != n && VoiceBankCodes(image, index, k) == codes) return true;
  }
  return false;
}

std::optional<std::size_t> FirstEntryCarrying(const FileImage& image, const FileIndex& index, const BankCodes& codes) {
  for (std::size_t i = 1; i <= index.VprmEntryCount(); ++i) {
    if (EntryBankCodes(image, index, i) == codes) return i;
  }
  return std::nullopt;
}

std::vector<std::size_t> EntryOfEachVoice(const FileImage& image, const FileIndex& index) {
  // Codes 1, 2, 3 pack to 0x010203, so different codes never share a key.
  auto key = [](const BankCodes& c) { return std::uint32_t{c[0]} << 16 | std::uint32_t{c[1]} << 8 | c[2]; };
  std::unordered_map<std::uint32_t, std::size_t> first;
  // try_emplace leaves an existing key alone: entries 2 and 5 with equal codes give 2, as in
  // FirstEntryCarrying.
  for (std::size_t i = 1; i <= index.VprmEntryCount(); ++i) first.try_emplace(key(EntryBankCodes(image, index, i)), i);
  std::vector<std::size_t> out;
  out.reserve(index.VoiceCount());
  for (std::size_t n = 1; n <= index.VoiceCount(); ++n) {
    const auto at = first.find(key(VoiceBankCodes(image, index, n)));
    out.push_back(at == first.end() ? 0 : at->second);
  }
  return out;
}

}  // namespace quorvan
