// Opening the largest files: read, parse and the deep structure check, beside a plain read
// of the same file in the same iterations. The window's open reads and parses; delete, copy,
// conversion and the codes editor run the check before they touch a file, so the check is
// counted as part of what opening a file costs. The files sit in the page cache, so the read
// is a copy out of memory, the hardest baseline to stay close to.
#include <benchmark/benchmark.h>

#include <vector>

#include "Baselines.h"
#include "LargeFile.h"
#include "SideBySide.h"
#include "app/OpenFile.h"
#include "format/ParseFile.h"
#include "format/StructureCheck.h"

namespace quorvan::bench {
namespace {

// The plain read alone.
void BM_PlainRead(benchmark::State& state, ShapeOf shape) {
  const auto& file = LargeFilePath(shape);
  for (auto _ : state) {
    if (PlainRead(file).empty()) state.SkipWithError("short read");
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * std::filesystem::file_size(file)));
}
BENCHMARK_CAPTURE(BM_PlainRead, a2000_64MiB, SixtyFourMiB)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_PlainRead, s650_16MiB, S650NearLimit)->Unit(benchmark::kMillisecond)->UseRealTime();

// LoadPaneFile (read whole, parse) and CheckStructure; counter x_read.
void BM_Open(benchmark::State& state, ShapeOf shape) {
  const auto& file = LargeFilePath(shape);
  SideBySide timing;
  for (auto _ : state) {
    std::vector<Byte> read;  // both results are freed outside the timing
    timing.Baseline("read", [&] { read = PlainRead(file); });
    if (read.empty()) state.SkipWithError("short read");
    Pane pane;
    pane.PanePath = file.string();
    timing.Operation([&] {
      if (!LoadPaneFile(pane).ok() || !CheckStructure(pane.doc.image, pane.doc.index).empty()) {
        state.SkipWithError("the large file does not open cleanly");
      }
    });
    timing.EndIteration(state);
  }
  timing.Report(state);
  state.counters["MiB"] = static_cast<double>(std::filesystem::file_size(file)) / 1048576.0;
}
BENCHMARK_CAPTURE(BM_Open, a2000_64MiB, SixtyFourMiB)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK_CAPTURE(BM_Open, s650_16MiB, S650NearLimit)->Unit(benchmark::kMillisecond)->UseManualTime();

// The parse and the check alone, on the bytes in memory.
void BM_ParseOnly(benchmark::State& state, ShapeOf shape) {
  const FileImage& image = LargeDocument(shape).image;
  for (auto _ : state) {
    ParseResult parsed = ParseFile(image);
    if (!parsed.index) state.SkipWithError("the large file does not parse");
    benchmark::DoNotOptimize(parsed.index->VoicePos.data());
  }
}
BENCHMARK_CAPTURE(BM_ParseOnly, a2000_64MiB, SixtyFourMiB)->Unit(benchmark::kMicrosecond);

void BM_CheckStructureOnly(benchmark::State& state, ShapeOf shape) {
  const Document& doc = LargeDocument(shape);
  for (auto _ : state) {
    if (!CheckStructure(doc.image, doc.index).empty()) state.SkipWithError("the large file is not sound");
  }
}
BENCHMARK_CAPTURE(BM_CheckStructureOnly, a2000_64MiB, SixtyFourMiB)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quorvan::bench
