#pragma once
// Grouping many runs of bytes by their bytes on several threads: for the blocks of a large
// copy, whose comparisons read most of a file.
#include <cstdint>
#include <span>
#include <vector>

#include "BlockReuse.h"

namespace quorvan {

// The group in `groups` of each of `runs` (EqualRuns::Group of each), in the order of the
// runs. The runs are grouped in slices on threads of their own, each slice by itself, and the
// slices' groups then joined in `groups`, so that each run is compared once with the first of
// its slice's group and each slice's group once with the first of its group in `groups`.
// With few runs, or where the system gives no thread, on this thread alone.
std::vector<std::uint32_t> GroupInParallel(EqualRuns& groups, std::span<const std::span<const Byte>> runs);

}  // namespace quorvan
