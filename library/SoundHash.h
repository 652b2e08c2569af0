#pragma once
// The 128-bit hash of the voice fingerprints: fast on long runs of wave data (four lanes of
// 16 bytes, each mixed by a 64 x 64 -> 128-bit multiplication), with the length and a seed
// folded in so that runs of other lengths or roles differ.
#include <compare>
#include <cstdint>
#include <span>

#include "format/Codecs.h"

namespace quorvan {

struct SoundFingerprint {
  std::uint64_t low = 0;
  std::uint64_t high = 0;

  auto operator<=>(const SoundFingerprint&) const = default;
};

// The hash of `bytes` under `seed`.
SoundFingerprint HashBytes(std::span<const Byte> bytes, std::uint64_t seed);

// For a std::unordered_map keyed by fingerprints: their low half is already well mixed.
struct SoundFingerprintHash {
  std::size_t operator()(const SoundFingerprint& f) const { return static_cast<std::size_t>(f.low); }
};

// For tests: while on, every voice with an entry gets one and the same fingerprint, and the
// library's pass finds every block, wave, entry and voice under one hash, so that only the
// comparison of bytes tells them apart.
void ForceEqualFingerprints(bool on);
bool FingerprintsForcedEqual();

}  // namespace quorvan
