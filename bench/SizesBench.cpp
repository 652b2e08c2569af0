// The figures of what deleting and copying voices would change, on the 64 MiB file: freed
// for all 1000 voices (FreedSizes made afresh); added for all of them against a PSR-S650 file near its 16 MiB limit
// (with room for 100 voices),
// beside one memcpy of the two files in the same iterations; the figures of a selection;
// and `quorvan-cli sizes FILE TARGET` as a whole process beside `cat FILE >/dev/null`.
// Two targets: one whose blocks have other lengths than the source's (no block is hashed)
// and one whose blocks have the source's length and often its bytes (every block of both
// files is hashed and the equal ones compared).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "Baselines.h"
#include "LargeFile.h"
#include "SideBySide.h"
#include "Spawn.h"
#include "ops/VoiceSizes.h"

namespace quorvan::bench {
namespace {

constexpr std::size_t kRoom = 100;

// The PSR-S650 file near its limit with room for 100 voices: every voice can be copied
// into it alone, and the first 100 in a row.
LargeFileShape S650WithRoom() { return WithRoomFor(S650NearLimit(), kRoom); }

// The same with the 64 MiB file's block length: its blocks are hashed.
LargeFileShape S650SameBlockLength() {
  LargeFileShape shape = S650WithRoom();
  shape.blockBytes = SixtyFourMiB().blockBytes;
  shape.blocks = 6000 * S650NearLimit().blockBytes / shape.blockBytes;
  return shape;
}

// A PSR-S650 file of about 15 MiB with room for 100 voices.
LargeFileShape S650FifteenMiB() {
  LargeFileShape shape = S650WithRoom();
  shape.blocks = 5600;
  return shape;
}

void BM_FreedAllVoices(benchmark::State& state) {
  const Document& doc = LargeDocument(SixtyFourMiB);
  for (auto _ : state) {
    const FreedSizes sizes(doc);
    benchmark::DoNotOptimize(sizes.PerVoice().data());
  }
}
BENCHMARK(BM_FreedAllVoices)->Unit(benchmark::kMillisecond);

void BM_AddedAllVoices(benchmark::State& state, ShapeOf targetShape) {
  const Document& source = LargeDocument(SixtyFourMiB);
  const Document& target = LargeDocument(targetShape);
  ImageMemcpy copySource(source.image.Bytes());
  ImageMemcpy copyTarget(target.image.Bytes());
  SideBySide timing;
  std::size_t accepted = 0;
  for (auto _ : state) {
    timing.Baseline("memcpy", [&] {
      copySource();
      copyTarget();
    });
    timing.Operation([&] {
      const std::vector<Added> added = AddedPerVoice(source, target);  // both header lists included
      accepted = static_cast<std::size_t>(
          std::count_if(added.begin(), added.end(), [](const Added& a) { return a.bytes.has_value(); }));
    });
    timing.EndIteration(state);
  }
  timing.Report(state);
  state.counters["accepted"] = static_cast<double>(accepted);
}
BENCHMARK_CAPTURE(BM_AddedAllVoices, other_lengths, S650WithRoom)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK_CAPTURE(BM_AddedAllVoices, same_length, S650SameBlockLength)->Unit(benchmark::kMillisecond)->UseManualTime();

// The status line's figures for a selection of voices 1..count against the 16 MiB target,
// from the figures the window keeps for the pair of documents (made again after an edit).
void BM_SelectionFigures(benchmark::State& state, ShapeOf targetShape) {
  const Document& source = LargeDocument(SixtyFourMiB);
  const Document& target = LargeDocument(targetShape);
  const FreedSizes freed(source);
  const AddedSizes added(source, target);
  std::vector<std::size_t> voices(static_cast<std::size_t>(state.range(0)));
  for (std::size_t n = 0; n < voices.size(); ++n) voices[n] = n + 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(freed.Selection(voices));
    benchmark::DoNotOptimize(added.Selection(voices).bytes);
  }
}
BENCHMARK_CAPTURE(BM_SelectionFigures, other_lengths, S650WithRoom)
    ->Arg(1)
    ->Arg(10)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SelectionFigures, same_length, S650SameBlockLength)
    ->Arg(1)
    ->Arg(10)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond);

void BM_CliSizes(benchmark::State& state, ShapeOf targetShape) {
  const std::string file = LargeFilePath(SixtyFourMiB).string();
  const std::string target = targetShape ? LargeFilePath(targetShape).string() : std::string();
  SideBySide timing;
  for (auto _ : state) {
    timing.Baseline("cat", [&] {
      if (!Run({"cat", file})) state.SkipWithError("cat failed");
    });
    timing.Operation([&] {
      std::vector<std::string> command = {BesideThisProgram("quorvan-cli").string(), "sizes", file};
      if (!target.empty()) command.push_back(target);
      if (!Run(command)) state.SkipWithError("sizes failed");
    });
    timing.EndIteration(state);
  }
  timing.Report(state);
  if (!target.empty())
    state.counters["target_MiB"] = static_cast<double>(std::filesystem::file_size(target)) / 1048576.0;
}
BENCHMARK_CAPTURE(BM_CliSizes, no_target, nullptr)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(1);
BENCHMARK_CAPTURE(BM_CliSizes, fifteen_mib_target, S650FifteenMiB)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->MinTime(1);

}  // namespace
}  // namespace quorvan::bench
