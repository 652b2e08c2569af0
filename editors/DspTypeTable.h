#pragma once
// The DSP effect types a voice can carry: 239 fixed entries in the order of the voice set
// editor's list. Each has its list text and the 16-bit code stored at VoiceSetBlock bytes
// 88 (high byte) and 89 (low byte). Codes and names are unique within the table.
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "format/Codecs.h"

namespace quorvan {

inline constexpr std::size_t kDspTypeCount = 239;

struct DspType {
  std::string_view name;  // the list text exactly, trailing blank included where it has one
  Byte msb;               // stored at byte 88
  Byte lsb;               // stored at byte 89
};

std::span<const DspType, kDspTypeCount> DspTypes();

// Index of the entry whose code is byte88 * 256 + byte89, or none.
std::optional<std::size_t> DspIndexByCode(Byte byte88, Byte byte89);

// The two code bytes (byte 88, byte 89) of entry `index`; none for any index outside
// 0..238, such as -1 for a list with nothing selected.
std::optional<std::array<Byte, 2>> DspCodeByIndex(std::ptrdiff_t index);

// Index of the entry whose name is exactly `name`, or none.
std::optional<std::size_t> DspIndexByName(std::string_view name);

}  // namespace quorvan
