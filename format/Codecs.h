#pragma once
// Number codecs of the YEP format. Every number in a YEP file is big-endian.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace quorvan {

using Byte = std::uint8_t;

inline std::uint32_t ReadBE32(const Byte* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | std::uint32_t{p[3]};
}

inline std::uint16_t ReadBE16(const Byte* p) { return static_cast<std::uint16_t>((p[0] << 8) | p[1]); }

// Four bytes, most significant first, of v modulo 2^32 (so -1 gives FF FF FF FF).
inline std::array<Byte, 4> EncodeBE32(std::int64_t v) {
  const auto u = static_cast<std::uint32_t>(static_cast<std::uint64_t>(v));
  return {static_cast<Byte>(u >> 24), static_cast<Byte>(u >> 16), static_cast<Byte>(u >> 8), static_cast<Byte>(u)};
}

// Two bytes, most significant first, of v modulo 2^16.
inline std::array<Byte, 2> EncodeBE16(std::uint32_t v) { return {static_cast<Byte>(v >> 8), static_cast<Byte>(v)}; }

// The encoded bytes of v added behind `out`.
inline void AppendBE16(std::vector<Byte>& out, std::uint32_t v) {
  const auto b = EncodeBE16(v);
  out.insert(out.end(), b.begin(), b.end());
}
inline void AppendBE32(std::vector<Byte>& out, std::int64_t v) {
  const auto b = EncodeBE32(v);
  out.insert(out.end(), b.begin(), b.end());
}

// The encoded bytes of v written over bytes[at] onwards; `at` + 1 (+ 3) must lie in `bytes`.
inline void StoreBE16(std::span<Byte> bytes, std::size_t at, std::uint32_t v) {
  const auto b = EncodeBE16(v);
  bytes[at] = b[0];
  bytes[at + 1] = b[1];
}
inline void StoreBE32(std::span<Byte> bytes, std::size_t at, std::int64_t v) {
  const auto b = EncodeBE32(v);
  for (std::size_t i = 0; i < 4; ++i) bytes[at + i] = b[i];
}

// Value of a text of upper-case hexadecimal digits; nullopt for any other character
// or a value that does not fit in 32 bits.
std::optional<std::uint32_t> HexValue(std::string_view digits);

// Nearest whole number to num / den (den > 0), an exact half going to the even neighbour.
// Inline, so that a constant den (the models' scale of 16) divides by shifts.
constexpr std::int64_t DivideRoundHalfEven(std::int64_t num, std::int64_t den) {
  std::int64_t q = num / den;
  std::int64_t r = num % den;
  if (r < 0) {  // make the remainder non-negative: num = q * den + r, 0 <= r < den
    r += den;
    q -= 1;
  }
  const std::int64_t twice = 2 * r;
  if (twice > den || (twice == den && (q % 2 != 0))) q += 1;
  return q;
}

}  // namespace quorvan
