// The marks of two panes and Select Missing (SameSoundsOfBoth) on two 64 MiB files of
// 1000 voices, beside the same-sound pass of `repeats` on both files (RepeatedVoices of a
// SoundFile of each) in the same iterations (SideBySide). The
// second file holds the bytes of the first (every voice confirmed byte for byte) or is the
// 60 MiB file (no sound in common).
#include <benchmark/benchmark.h>

#include <algorithm>

#include "LargeFile.h"
#include "SideBySide.h"
#include "library/SameSounds.h"
#include "library/SoundFile.h"

namespace quorvan::bench {
namespace {

void BM_SameSoundMarks(benchmark::State& state, bool itself) {
  const Document& a = LargeDocument(SixtyFourMiB);
  const Document again = test::ParseDocument(BuildLargeFile(SixtyFourMiB()));
  const Document& b = itself ? again : LargeDocument(SixtyMiB);
  SideBySide timing;
  std::size_t marked = 0;
  for (auto _ : state) {
    timing.Baseline("repeats", [&] {
      benchmark::DoNotOptimize(RepeatedVoices(SoundFile(a)));
      benchmark::DoNotOptimize(RepeatedVoices(SoundFile(b)));
    });
    timing.Operation([&] {
      const SameSoundsBothWays marks = SameSoundsOfBoth(a, b);
      const std::vector<std::size_t>& left = marks.ofA;
      const std::vector<std::size_t>& right = marks.ofB;
      marked = left.size() + right.size() - std::count(left.begin(), left.end(), 0) -
               std::count(right.begin(), right.end(), 0);
    });
    timing.EndIteration(state);
  }
  timing.Report(state);
  state.counters["marked"] = static_cast<double>(marked);
}
BENCHMARK_CAPTURE(BM_SameSoundMarks, against_itself, true)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(1);
BENCHMARK_CAPTURE(BM_SameSoundMarks, against_60MiB, false)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(1);

}  // namespace
}  // namespace quorvan::bench
