#pragma once
// A sound's fingerprint as the store keys it: 16 bytes, its high half first, so that the
// keys sort as the fingerprints' hex digits do; and as those 32 hex digits.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "library/SoundHash.h"

namespace quorvan {

using SoundKey = std::array<unsigned char, 16>;

SoundKey KeyOf(const SoundFingerprint& print);
// Nullopt unless `key` has 16 bytes.
std::optional<SoundFingerprint> PrintOfKey(std::span<const unsigned char> key);

// The fingerprint as 32 lower-case hex digits and back (either case); nullopt for other text.
std::string PrintHex(const SoundFingerprint& print);
std::optional<SoundFingerprint> PrintFromHex(std::string_view hex);

}  // namespace quorvan
