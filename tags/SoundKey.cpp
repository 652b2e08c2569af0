/*
 * Converts a fingerprint between its two 64-bit halves, a 16-byte key and 32 hex digits. Both text
 * conversions go through the key, so the byte order is settled in KeyOf and PrintOfKey alone, and
 * these two must stay each other's inverse.
 */
#include "SoundKey.h"

#include <bit>
#include <cstring>

namespace quorvan {

SoundKey KeyOf(const SoundFingerprint& print) {
  SoundKey key;
  for (int i = 0; i < 8; ++i) {
    // The most significant byte goes first: i = 0 shifts by 56, i = 7 by 0.
    key[i] = static_cast<unsigned char>(print.high >> (56 - 8 * i));
    key[8 + i] = static_cast<unsigned char>(print.low >> (56 - 8 * i));
  }
  return key;
}

namespace {

// The eight bytes at `at` as a big-endian number.
std::uint64_t BigEndian64(const unsigned char* at) {
  std::uint64_t value;
  // Copied, since the bytes need not be aligned for a 64-bit read.
  std::memcpy(&value, at, sizeof value);
  if constexpr (std::endian::native == std::endian::little) value = __builtin_bswap64(value);
  return value;
}

}  // namespace

std::optional<SoundFingerprint> PrintOfKey(std::span<const unsigned char> key) {
  if (key.size() != 16) return std::nullopt;
  // The initializer takes the low half first, although the key holds it last.
  return SoundFingerprint{BigEndian64(key.data() + 8), BigEndian64(key.data())};
}

std::string PrintHex(const SoundFingerprint& print) {
  constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (const unsigned char b : KeyOf(print)) {
    hex.push_back(kDigits[b >> 4]);
    hex.push_back(kDigits[b & 0x0F]);
  }
  return hex;
}

std::optional<SoundFingerprint> PrintFromHex(std::string_view hex) {
  if (hex.size() != 32) return std::nullopt;
  SoundKey key;
  for (std::size_t i = 0; i < 16; ++i) {
    unsigned value = 0;
    for (const char c : hex.substr(2 * i, 2)) {
      const int digit = c >= '0' && c <= '9'   ? c - '0'
                        : c >= 'a' && c <= 'f' ? c - 'a' + 10
                        : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                               : -1;
      if (digit < 0) return std::nullopt;
      // The first digit is the upper half of the byte: "a7" gives 10 * 16 + 7 = 167.
      value = value * 16 + static_cast<unsigned>(digit);
    }
    key[i] = static_cast<unsigned char>(value);
  }
  return PrintOfKey(key);
}

}  // namespace quorvan
