// Copying voices into a 60 MiB PSR-A2000 file and into a PSR-S650 file near its limit,
// beside one memcpy of the target image in the same iterations: the copy rebuilds the
// target once, so it should stay within a few memcpys. When the target's storage has no
// room for the grown file, the copy must write the whole file into new storage, and the
// fresh pages fault in; the second baseline, the target copied into a new buffer (and that
// buffer freed, as the copy frees the old storage), shows that cost.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "Baselines.h"
#include "HeapPeak.h"
#include "LargeFile.h"
#include "SideBySide.h"
#include "format/ImageBuilder.h"
#include "ops/CopyVoice.h"
#include "tests/support/FileBuilder.h"

namespace quorvan::bench {
namespace {

constexpr std::size_t kRoom = 100;

// The file of that shape with room for 100 more voices and entries.
const Document& Target(ShapeOf shape) {
  static std::map<ShapeOf, Document> docs;
  auto [at, fresh] = docs.try_emplace(shape);
  if (fresh) at->second = test::ParseDocument(BuildLargeFile(WithRoomFor(shape(), kRoom)));
  return at->second;
}

// Voices of the target's model that each play 20 waves of 5 headers (19 waves of their
// own and a shared one). With the target's block length every block is found in the
// target; with another length none is, and all are appended.
const Document& TwentyWaveSource(ShapeOf target, bool reused) {
  static std::map<std::pair<ShapeOf, bool>, Document> docs;
  auto [at, fresh] = docs.try_emplace({target, reused});
  if (fresh) {
    LargeFileShape shape;
    shape.model = target().model;
    shape.voices = 101;
    shape.entries = 100;
    shape.waves = 1900;
    shape.headersPerWave = 5;
    shape.blocks = 2500;
    shape.blockBytes = target().blockBytes + (reused ? 0 : 100);
    at->second = test::ParseDocument(BuildLargeFile(shape));
  }
  return at->second;
}

// The baselines alone.
void BM_MemcpyTargetImage(benchmark::State& state, ShapeOf shape) {
  const auto& bytes = Target(shape).image.Bytes();
  ImageMemcpy memcpy(bytes);
  for (auto _ : state) memcpy();
  state.counters["MiB"] = static_cast<double>(bytes.size()) / 1048576.0;
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK_CAPTURE(BM_MemcpyTargetImage, a2000_60MiB, SixtyMiB)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same bytes into a fresh buffer, as a rebuild without room must write them, and the
// buffer freed again.
void CopyIntoNewBuffer(const ImageBytes& bytes) {
  ImageBytes copy(bytes);
  benchmark::DoNotOptimize(copy.data());
}

void BM_CopyTargetImageIntoNewBuffer(benchmark::State& state, ShapeOf shape) {
  const auto& bytes = Target(shape).image.Bytes();
  for (auto _ : state) CopyIntoNewBuffer(bytes);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK_CAPTURE(BM_CopyTargetImageIntoNewBuffer, a2000_60MiB, SixtyMiB)->Unit(benchmark::kMillisecond)->UseRealTime();

// The target's bytes in storage of exactly their size, or with the room that loading a file
// or an earlier copy into the pane leaves (GrowthRoom).
void Reset(Document& target, const Document& original, bool room) {
  if (!room) target = Document{};
  if (room && target.image.Length() == 0) {
    std::vector<Byte> bytes;
    bytes.reserve(original.image.Length() + GrowthRoom(original.image.Length()));
    bytes.assign(original.image.Bytes().begin(), original.image.Bytes().end());
    target.image = FileImage(std::move(bytes));
  }
  target = original;  // keeps the storage it has when that is large enough
}

// Runs the benchmark's iterations, each copying voices 1..count of `source` into a fresh
// target, beside the baselines (memcpy, and with `newBuffer` the copy into a new buffer);
// leaves the last target. Reports the most heap the copies took on top of source and
// target, against the target.
SideBySide TimeCopies(benchmark::State& state, ShapeOf shape, const Document& source, std::size_t count, bool room,
                      Document& target) {
  const Document& original = Target(shape);
  ImageMemcpy memcpy(original.image.Bytes());
  SideBySide timing;
  std::size_t extra = 0;
  for (auto _ : state) {
    Reset(target, original, room);
    timing.Baseline("memcpy", memcpy);
    if (!room) timing.Baseline("new_buffer", [&] { CopyIntoNewBuffer(original.image.Bytes()); });
    ResetHeapPeak();
    const std::size_t before = HeapLive();
    timing.Operation([&] {
      for (std::size_t n = 1; n <= count; ++n) {
        if (!CopyVoice(source, n, target).ok()) state.SkipWithError("a copy was refused");
      }
    });
    extra = std::max(extra, HeapPeak() - before);
    timing.EndIteration(state);
  }
  timing.Report(state);
  state.counters["extra_heap_x_target"] = static_cast<double>(extra) / static_cast<double>(original.image.Length());
  state.counters["MiB"] = static_cast<double>(original.image.Length()) / 1048576.0;
  return timing;
}

// One voice of 20 waves of 5 headers into the large file. First arg 1: every block is
// found in the target, 0: every block is appended. Second arg 1: the target's storage has
// room and the copy moves the bytes within it, 0: the copy writes new storage.
void BM_CopyTwentyWaveVoice(benchmark::State& state, ShapeOf shape) {
  const Document& source = TwentyWaveSource(shape, state.range(0) == 1);
  Document target;
  TimeCopies(state, shape, source, 1, state.range(1) == 1, target);
  state.counters["added_KiB"] = static_cast<double>(target.image.Length() - Target(shape).image.Length()) / 1024.0;
}
BENCHMARK_CAPTURE(BM_CopyTwentyWaveVoice, a2000_60MiB, SixtyMiB)
    ->ArgsProduct({{1, 0}, {1, 0}})
    ->ArgNames({"reused", "room"})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK_CAPTURE(BM_CopyTwentyWaveVoice, s650_16MiB, S650NearLimit)
    ->ArgsProduct({{1, 0}, {1, 0}})
    ->ArgNames({"reused", "room"})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

// Voices 1..N of one large file copied one after another into another of the same shape
// with room for them, which has the room that loading gives it. Linear in N: per_voice_ms
// and per_voice_x_memcpy stay the same from 10 to 100 voices.
void BM_CopyVoicesInARow(benchmark::State& state, ShapeOf shape) {
  const std::size_t count = static_cast<std::size_t>(state.range(0));
  Document target;
  const SideBySide timing = TimeCopies(state, shape, LargeDocument(shape), count, true, target);
  const double copies = static_cast<double>(state.iterations() * count);
  state.counters["per_voice_ms"] = timing.OperationSeconds() * 1e3 / copies;
  state.counters["per_voice_x_memcpy"] = timing.Ratio("memcpy") / static_cast<double>(count);
}
BENCHMARK_CAPTURE(BM_CopyVoicesInARow, a2000_60MiB, SixtyMiB)
    ->Arg(10)
    ->Arg(50)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(2);
BENCHMARK_CAPTURE(BM_CopyVoicesInARow, s650_16MiB, S650NearLimit)
    ->Arg(10)
    ->Arg(50)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

}  // namespace
}  // namespace quorvan::bench
