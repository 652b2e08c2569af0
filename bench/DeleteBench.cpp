// Deleting a voice from the 60 MiB file, against one memcpy of the whole image in the same
// run. The file is the large file (PSR-A2000, 1000 voices, 999 entries, 8000 waves of 5
// headers, 40000 headers, blocks shared between headers) with one change: entry 1, played
// by voice 2, plays 20 waves that no other entry plays (its own run and waves handed over
// from the runs of the entries behind it), and every wave is played by some entry. Deleting
// voice 2 therefore removes its entry and exactly those 20 waves, with their 100 headers and
// the blocks only they use; the voice stands near the start, so nearly the whole image moves.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>

#include "HeapPeak.h"
#include "LargeFile.h"
#include "format/WaveSection.h"
#include "ops/DeleteVoice.h"

namespace quorvan::bench {
namespace {

constexpr std::size_t kVoice = 2;  // plays entry 1
constexpr std::size_t kWaves = 20;

test::TestFile FileWithTwentyWaveEntry() {
  test::TestFile f = LargeTestFile(SixtyMiB());
  std::vector<int> players(f.waves.size(), 0);
  for (const auto& e : f.entries) {
    for (const auto w : e.waves) ++players[w];
  }
  auto& target = f.entries[kVoice - 1];
  std::size_t alone = static_cast<std::size_t>(std::count_if(target.waves.begin(), target.waves.end(),
                                                             [&](std::uint16_t w) { return players[w] == 1; }));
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

const Document& File() {
  static const Document doc = test::BuildDocument(FileWithTwentyWaveEntry());
  return doc;
}

double Milliseconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The baseline: one memcpy of the whole image into a buffer that is already in memory.
void BM_MemcpyImage(benchmark::State& state) {
  const auto& bytes = File().image.Bytes();
  std::vector<Byte> copy(bytes.size(), 1);
  for (auto _ : state) {
    std::memcpy(copy.data(), bytes.data(), bytes.size());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
  state.counters["MiB"] = static_cast<double>(bytes.size()) / 1048576.0;
}
BENCHMARK(BM_MemcpyImage)->Unit(benchmark::kMillisecond);

// The delete on a fresh copy of the file each time (the copy is not timed). Counters: the
// waves removed, the heap the delete takes beyond the document it works on, and the ratio to
// a memcpy of the image timed between the deletes.
void BM_DeleteVoice(benchmark::State& state) {
  const Document& file = File();
  const std::uint32_t wavesBefore = ReadWaveSection(file.image, file.index).waveCount;
  Document doc;
  std::vector<Byte> copy(file.image.Length(), 1);
  std::chrono::steady_clock::duration memcpyTime{}, deleteTime{};
  std::size_t extra = 0;
  for (auto _ : state) {
    state.PauseTiming();
    doc = file;
    const auto c0 = std::chrono::steady_clock::now();
    std::memcpy(copy.data(), file.image.Bytes().data(), copy.size());
    benchmark::ClobberMemory();
    memcpyTime += std::chrono::steady_clock::now() - c0;
    ResetHeapPeak();
    const std::size_t before = HeapLive();
    state.ResumeTiming();

    const auto d0 = std::chrono::steady_clock::now();
    if (!DeleteVoice(doc, kVoice).ok()) state.SkipWithError("the delete was refused");
    deleteTime += std::chrono::steady_clock::now() - d0;

    state.PauseTiming();
    extra = std::max(extra, HeapPeak() - before);
    state.ResumeTiming();
  }
  state.counters["waves_removed"] = wavesBefore - ReadWaveSection(doc.image, doc.index).waveCount;
  state.counters["extra_heap_MiB"] = static_cast<double>(extra) / 1048576.0;
  state.counters["x_memcpy"] = Milliseconds(deleteTime) / Milliseconds(memcpyTime);
  state.counters["MiB"] = static_cast<double>(file.image.Length()) / 1048576.0;
}
BENCHMARK(BM_DeleteVoice)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvan::bench
