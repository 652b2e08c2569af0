#pragma once
// How a harness reads its input: a few parameter bytes in front, then the file (or files).
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "format/Codecs.h"

namespace quorvan::fuzz {

inline constexpr std::size_t kParamBytes = 8;

struct FuzzInput {
  std::array<Byte, kParamBytes> params{};  // zero where the input is shorter
  std::span<const Byte> rest;

  std::uint16_t Param16(std::size_t i) const { return static_cast<std::uint16_t>(params[i] << 8 | params[i + 1]); }
};

inline FuzzInput SplitInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput in;
  const std::size_t n = size < kParamBytes ? size : kParamBytes;
  for (std::size_t i = 0; i < n; ++i) in.params[i] = data[i];
  in.rest = std::span<const Byte>(data + n, size - n);
  return in;
}

// Two files in one input: the first `firstLength` bytes of `rest` (or all of them), then the rest.
inline std::array<std::span<const Byte>, 2> SplitFiles(std::span<const Byte> rest, std::size_t firstLength) {
  if (firstLength > rest.size()) firstLength = rest.size();
  return {rest.first(firstLength), rest.subspan(firstLength)};
}

}  // namespace quorvan::fuzz
