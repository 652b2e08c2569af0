#pragma once
// Byte counts as the window shows them.
#include <cstdint>
#include <string>
#include <string_view>

#include "format/Model.h"

namespace quorvan {

// All digits, grouped by three with commas: "15,442,672".
std::string GroupedBytes(std::uint64_t bytes);

// The size gauge's tooltip: the exact length and the largest length a save accepts for the
// model, "15,442,672 of 16,777,215 bytes".
std::string GaugeTip(std::uint64_t length, Model model);

// What the size gauge counts, for its tooltip beside GaugeTip.
inline constexpr const char* kGaugeNote = "The gauge shows the length in MB of 1,048,576 bytes, plus 0.05 MB.";

// The tooltip of a voice's row size: what deleting the voice alone frees, exactly, and when
// that figure holds the `unplayed` bytes of waves that no voice plays (the delete takes a
// parameter entry), that they are counted in every such row.
std::string RowSizeTip(std::uint64_t freed, std::uint64_t unplayed);

// A size read at a glance: bytes below 1 KB ("104 B"), whole KB below 1 MB ("36 KB"), MB
// with two decimals above ("1.24 MB"); KB and MB of 1024 and 1048576 bytes, as the gauge
// counts, rounded to the nearest, `decimalSeparator` the user's.
std::string ShortSize(std::uint64_t bytes, std::string_view decimalSeparator = ".");

}  // namespace quorvan
