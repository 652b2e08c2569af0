/*
 * Spreads the grouping of byte runs over threads that share no mutable state: each Slice writes
 * only its own EqualRuns and groupOf. The caller's `groups` is touched only afterwards, on the
 * calling thread, slice by slice.
 */
#include "GroupInParallel.h"

#include <algorithm>
#include <system_error>
#include <thread>

namespace quorvan {
namespace {

// Runs a slice takes at least: fewer are compared sooner than a thread starts.
constexpr std::size_t kSliceRuns = 2048;
constexpr unsigned kMostThreads = 8;

struct Slice {
  std::span<const std::span<const Byte>> runs;
  EqualRuns groups;
  std::vector<std::uint32_t> groupOf;  // per run of the slice

  void Group() {
    groupOf.reserve(runs.size());
    for (const auto& run : runs) groupOf.push_back(static_cast<std::uint32_t>(groups.Group(run)));
  }
};

}  // namespace

std::vector<std::uint32_t> GroupInParallel(EqualRuns& groups, std::span<const std::span<const Byte>> runs) {
  const unsigned cores = std::max(std::thread::hardware_concurrency(), 1u);
  // 5000 runs give 2 slices if there are 2 cores or more; under 2048 the quotient is 0 and is
  // raised to 1.
  const std::size_t count = std::clamp<std::size_t>(runs.size() / kSliceRuns, 1, std::min(cores, kMostThreads));
  std::vector<Slice> slices(count);
  for (std::size_t s = 0; s < count; ++s) {
    const std::size_t from = runs.size() * s / count, to = runs.size() * (s + 1) / count;
    slices[s].runs = runs.subspan(from, to - from);
  }
  {
    // Leaving this block joins the workers, so every slice is complete before the merge reads it.
    std::vector<std::jthread> workers;
    std::size_t started = 1;  // slice 0 is this thread's
    try {
      // `started` rises only after a thread has launched, so after a failure it names the first
      // slice left without one.
      for (; started < count; ++started) workers.emplace_back([&slice = slices[started]] { slice.Group(); });
    } catch (const std::system_error&) {  // the slices without a thread are grouped here
    }
    slices[0].Group();
    for (std::size_t s = started; s < count; ++s) slices[s].Group();
  }
  std::vector<std::uint32_t> groupOf;
  groupOf.reserve(runs.size());
  for (const Slice& slice : slices) {
    // Maps a slice's own group numbers to those in `groups`.
    std::vector<std::uint32_t> joined(slice.groups.Count());
    for (std::size_t g = 0; g < joined.size(); ++g) {
      joined[g] = static_cast<std::uint32_t>(groups.Group(slice.groups.First(g)));
    }
    for (const std::uint32_t g : slice.groupOf) groupOf.push_back(joined[g]);
  }
  return groupOf;
}

}  // namespace quorvan
