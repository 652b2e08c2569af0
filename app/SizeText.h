#pragma once
// Byte counts as the exported pages write them.
#include <cstdint>
#include <string>

namespace quorvan {

// All digits, grouped by three with commas: "15,442,672".
std::string GroupedBytes(std::uint64_t bytes);

}  // namespace quorvan
