#include "SameSounds.h"

#include <unordered_map>

namespace quorvan {

std::vector<std::size_t> SameSoundsIn(const SoundFile& a, const SoundFile& b) {
  std::unordered_map<SoundFingerprint, std::vector<std::size_t>, SoundFingerprintHash> voicesOf;  // b's voices by fingerprint, rising
  for (std::size_t m = 1; m <= b.VoiceCount(); ++m) {
    if (b.Print(m)) voicesOf[*b.Print(m)].push_back(m);
  }
  std::vector<std::size_t> same(a.VoiceCount(), 0);
  SoundComparison comparison(a, b);
  for (std::size_t n = 1; n <= a.VoiceCount(); ++n) {
    if (!a.Print(n)) continue;
    const auto candidates = voicesOf.find(*a.Print(n));
    if (candidates == voicesOf.end()) continue;
    for (const std::size_t m : candidates->second) {
      if (comparison.Same(n, m)) {
        same[n - 1] = m;
        break;
      }
    }
  }
  return same;
}

std::vector<std::size_t> MissingVoices(const SoundFile& a, const SoundFile& b) {
  const std::vector<std::size_t> same = SameSoundsIn(a, b);
  std::vector<std::size_t> missing;
  for (std::size_t n = 1; n <= same.size(); ++n) {
    if (same[n - 1] == 0) missing.push_back(n);
  }
  return missing;
}

}  // namespace quorvan
