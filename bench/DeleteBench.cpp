// Deleting a voice from the 60 MiB file and from the PSR-S650 file near its limit, beside
// one memcpy of the whole image in the same iterations. Each file is a large file (1000
// voices, 999 entries, 8000 waves of 5 headers, 40000 headers, blocks shared between
// headers) with one change: entry 1, played by voice 2, plays 20 waves that no other entry
// plays (its own run and waves handed over from the runs of the entries behind it), and
// every wave is played by some entry. Deleting voice 2 therefore removes its entry and
// exactly those 20 waves, with their 100 headers and the blocks only they use; the voice
// stands near the start, so nearly the whole image moves.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>

#include "Baselines.h"
#include "HeapPeak.h"
#include "LargeFile.h"
#include "SideBySide.h"
#include "format/WaveSection.h"
#include "ops/DeleteVoice.h"

namespace quorvan::bench {
namespace {

constexpr std::size_t kVoice = 2;  // plays entry 1
constexpr std::size_t kWaves = 20;

test::TestFile FileWithTwentyWaveEntry(const LargeFileShape& shape) {
  test::TestFile f = LargeTestFile(shape);
  std::vector<int> players(f.waves.size(), 0);
  for (const auto& e : f.entries) {
    for (const auto w : e.waves) ++players[w];
  }
  auto& target = f.entries[kVoice - 1];
  std::size_t alone = static_cast<std::size_t>(
      std::count_if(target.waves.begin(), target.waves.end(), [&](std::uint16_t w) { return players[w] == 1; }));
  for (std::size_t e = kVoice; alone < kWaves && e < f.entries.size(); ++e) {
    auto& from = f.entries[e].waves;
    for (auto it = from.begin(); alone < kWaves && from.size() > 1 && it != from.end();) {
      if (players[*it] != 1) {
        ++it;
        continue;
      }
      target.waves.push_back(*it);
      it = from.erase(it);
      ++alone;
    }
  }
  for (std::size_t w = 0; w < f.waves.size(); ++w) {
    if (players[w] == 0) f.entries.back().waves.push_back(static_cast<std::uint16_t>(w));
  }
  return f;
}

const Document& File(ShapeOf shape) {
  static std::map<ShapeOf, Document> docs;
  auto [at, fresh] = docs.try_emplace(shape);
  if (fresh) at->second = test::BuildDocument(FileWithTwentyWaveEntry(shape()));
  return at->second;
}

// The baseline alone: one memcpy of the whole image into a buffer that is already in memory.
void BM_MemcpyImage(benchmark::State& state, ShapeOf shape) {
  const auto& bytes = File(shape).image.Bytes();
  ImageMemcpy memcpy(bytes);
  for (auto _ : state) memcpy();
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
  state.counters["MiB"] = static_cast<double>(bytes.size()) / 1048576.0;
}
BENCHMARK_CAPTURE(BM_MemcpyImage, a2000_60MiB, SixtyMiB)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MemcpyImage, s650_16MiB, S650NearLimit)->Unit(benchmark::kMillisecond);

// The delete on a fresh copy of the file each time (the copy is not timed), beside a memcpy
// of the image. Counters: the waves removed, the heap the delete takes beyond the document
// it works on, x_memcpy.
void BM_DeleteVoice(benchmark::State& state, ShapeOf shape) {
  const Document& file = File(shape);
  const std::uint32_t wavesBefore = ReadWaveSection(file.image, file.index).waveCount;
  Document doc;
  ImageMemcpy memcpy(file.image.Bytes());
  SideBySide timing;
  std::size_t extra = 0;
  for (auto _ : state) {
    doc = file;
    timing.Baseline("memcpy", memcpy);
    ResetHeapPeak();
    const std::size_t before = HeapLive();
    timing.Operation([&] {
      if (!DeleteVoice(doc, kVoice).ok()) state.SkipWithError("the delete was refused");
    });
    extra = std::max(extra, HeapPeak() - before);
    timing.EndIteration(state);
  }
  timing.Report(state);
  state.counters["waves_removed"] = wavesBefore - ReadWaveSection(doc.image, doc.index).waveCount;
  state.counters["extra_heap_MiB"] = static_cast<double>(extra) / 1048576.0;
  state.counters["MiB"] = static_cast<double>(file.image.Length()) / 1048576.0;
}
BENCHMARK_CAPTURE(BM_DeleteVoice, a2000_60MiB, SixtyMiB)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK_CAPTURE(BM_DeleteVoice, s650_16MiB, S650NearLimit)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
}  // namespace quorvan::bench
