// Copying voices into a 60 MiB PSR-A2000 file, side by side with one memcpy of the target
// image: the copy rebuilds the target once, so it should stay within a few memcpys.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <map>
#include <vector>

#include "HeapPeak.h"
#include "LargeFile.h"
#include "format/ImageBuilder.h"
#include "ops/CopyVoice.h"
#include "tests/support/FileBuilder.h"

namespace quorvan::bench {
namespace {

// The 60 MiB layout with room for 100 more voices and entries.
const Document& Target() {
  static const Document doc = [] {
    LargeFileShape shape = SixtyMiB();
    shape.voices = 900;
    shape.entries = 899;
    return test::ParseDocument(BuildLargeFile(shape));
  }();
  return doc;
}

// Voices that each play 20 waves of 5 headers (19 waves of their own and a shared one).
// With the target's block length every block is found in the target; with another length
// none is, and all are appended.
const Document& TwentyWaveSource(bool reused) {
  static std::map<bool, Document> docs;
  auto [at, fresh] = docs.try_emplace(reused);
  if (fresh) {
    LargeFileShape shape;
    shape.voices = 101;
    shape.entries = 100;
    shape.waves = 1900;
    shape.headersPerWave = 5;
    shape.blocks = 2500;
    shape.blockBytes = SixtyMiB().blockBytes + (reused ? 0 : 100);
    at->second = test::ParseDocument(BuildLargeFile(shape));
  }
  return at->second;
}

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

// The fastest of a few memcpys of the target image into a buffer already written once.
double MemcpySeconds() {
  const auto& bytes = Target().image.Bytes();
  std::vector<Byte> into(bytes.size(), 1);
  double best = 1e9;
  for (int i = 0; i < 5; ++i) {
    const auto start = std::chrono::steady_clock::now();
    std::memcpy(into.data(), bytes.data(), bytes.size());
    benchmark::ClobberMemory();
    best = std::min(best, Seconds(std::chrono::steady_clock::now() - start));
  }
  return best;
}

void BM_MemcpyTargetImage(benchmark::State& state) {
  const auto& bytes = Target().image.Bytes();
  std::vector<Byte> into(bytes.size(), 1);
  for (auto _ : state) {
    std::memcpy(into.data(), bytes.data(), bytes.size());
    benchmark::ClobberMemory();
  }
  state.counters["MiB"] = static_cast<double>(bytes.size()) / 1048576.0;
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_MemcpyTargetImage)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same bytes into a fresh buffer, as a rebuild must write them.
void BM_CopyTargetImageIntoNewBuffer(benchmark::State& state) {
  const auto& bytes = Target().image.Bytes();
  for (auto _ : state) {
    std::vector<Byte> copy(bytes);
    benchmark::DoNotOptimize(copy.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_CopyTargetImageIntoNewBuffer)->Unit(benchmark::kMillisecond)->UseRealTime();

// The target's bytes in storage of exactly their size, or with the room that loading a file
// or an earlier copy into the pane leaves (GrowthRoom).
void Reset(Document& target, bool room) {
  if (!room) target = Document{};
  if (room && target.image.Length() == 0) {
    std::vector<Byte> bytes;
    bytes.reserve(Target().image.Length() + GrowthRoom(Target().image.Length()));
    bytes.assign(Target().image.Bytes().begin(), Target().image.Bytes().end());
    target.image = FileImage(std::move(bytes));
  }
  target = Target();  // keeps the storage it has when that is large enough
}

// Runs the benchmark's iterations, each copying voices 1..count of `source` into a fresh
// target; returns the seconds spent copying per iteration and leaves the last target.
// Reports the most heap the copies took on top of source and target, against the target.
double TimeCopies(benchmark::State& state, const Document& source, std::size_t count, bool room, Document& target) {
  double copying = 0;
  std::size_t extra = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Reset(target, room);
    ResetHeapPeak();
    const std::size_t before = HeapLive();
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    for (std::size_t n = 1; n <= count; ++n) {
      if (!CopyVoice(source, n, target).ok()) state.SkipWithError("a copy was refused");
    }
    copying += Seconds(std::chrono::steady_clock::now() - start);
    extra = std::max(extra, HeapPeak() - before);
  }
  state.counters["extra_heap_x_target"] = static_cast<double>(extra) / static_cast<double>(Target().image.Length());
  return copying / static_cast<double>(state.iterations());
}

// One voice of 20 waves of 5 headers into the 60 MiB file. First arg 1: every block is
// found in the target, 0: every block is appended. Second arg 1: the target's storage has
// room and the copy moves the bytes within it, 0: the copy writes new storage.
void BM_CopyTwentyWaveVoice(benchmark::State& state) {
  const Document& source = TwentyWaveSource(state.range(0) == 1);
  const bool room = state.range(1) == 1;
  const double memcpy = MemcpySeconds();
  Document target;
  const double each = TimeCopies(state, source, 1, room, target);
  state.counters["memcpy_ms"] = memcpy * 1e3;
  state.counters["x_memcpy"] = each / memcpy;
  state.counters["added_KiB"] = static_cast<double>(target.image.Length() - Target().image.Length()) / 1024.0;
}
BENCHMARK(BM_CopyTwentyWaveVoice)
    ->ArgsProduct({{1, 0}, {1, 0}})
    ->ArgNames({"reused", "room"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Voices 1..N of one 60 MiB file copied one after another into another, which has the room
// that loading gives it; the time per voice should not grow with N.
void BM_CopyVoicesInARow(benchmark::State& state) {
  static const Document source = test::ParseDocument(BuildLargeFile(SixtyMiB()));
  const std::size_t count = static_cast<std::size_t>(state.range(0));
  Document target;
  state.counters["per_voice_ms"] = TimeCopies(state, source, count, true, target) * 1e3 / static_cast<double>(count);
}
BENCHMARK(BM_CopyVoicesInARow)->Arg(10)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

}  // namespace
}  // namespace quorvan::bench
