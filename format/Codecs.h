#pragma once
// Number codecs of the YEP format. Every number in a YEP file is big-endian.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace quorvan {

using Byte = std::uint8_t;

inline std::uint32_t ReadBE32(const Byte* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
         std::uint32_t{p[3]};
}

inline std::uint16_t ReadBE16(const Byte* p) {
  return static_cast<std::uint16_t>((p[0] << 8) | p[1]);
}

// Four bytes, most significant first, of v modulo 2^32 (so -1 gives FF FF FF FF).
inline std::array<Byte, 4> EncodeBE32(std::int64_t v) {
  const auto u = static_cast<std::uint32_t>(static_cast<std::uint64_t>(v));
  return {static_cast<Byte>(u >> 24), static_cast<Byte>(u >> 16), static_cast<Byte>(u >> 8),
          static_cast<Byte>(u)};
}

// Value of a text of upper-case hexadecimal digits; nullopt for any other character
// or a value that does not fit in 32 bits.
std::optional<std::uint32_t> HexValue(std::string_view digits);

// Nearest whole number to num / den (den > 0), an exact half going to the even neighbour.
std::int64_t DivideRoundHalfEven(std::int64_t num, std::int64_t den);

}  // namespace quorvan
