#include "SoundKey.h"

namespace quorvan {

SoundKey KeyOf(const SoundFingerprint& print) {
  SoundKey key;
  for (int i = 0; i < 8; ++i) {
    key[i] = static_cast<unsigned char>(print.high >> (56 - 8 * i));
    key[8 + i] = static_cast<unsigned char>(print.low >> (56 - 8 * i));
  }
  return key;
}

std::optional<SoundFingerprint> PrintOfKey(std::span<const unsigned char> key) {
  if (key.size() != 16) return std::nullopt;
  SoundFingerprint print;
  for (int i = 0; i < 8; ++i) {
    print.high = print.high << 8 | key[i];
    print.low = print.low << 8 | key[8 + i];
  }
  return print;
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
      const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
      if (digit < 0) return std::nullopt;
      value = value * 16 + static_cast<unsigned>(digit);
    }
    key[i] = static_cast<unsigned char>(value);
  }
  return PrintOfKey(key);
}

}  // namespace quorvan
