// Converting the large files between the models, beside one memcpy of the image in the same
// iterations. The conversion changes bytes in place (the model name, five bytes per voice,
// the kind and three values of every sample header), so it should cost a fraction of a
// memcpy. Each iteration converts once; the direction alternates, so both directions count.
#include <benchmark/benchmark.h>

#include "Baselines.h"
#include "HeapPeak.h"
#include "LargeFile.h"
#include "SideBySide.h"
#include "ops/ConvertModel.h"

namespace quorvan::bench {
namespace {

void BM_ConvertModel(benchmark::State& state, ShapeOf shape) {
  Document doc = LargeDocument(shape);
  ImageMemcpy memcpy(doc.image.Bytes());
  SideBySide timing;
  std::size_t extra = 0;
  for (auto _ : state) {
    timing.Baseline("memcpy", memcpy);
    ResetHeapPeak();
    const std::size_t before = HeapLive();
    timing.Operation([&] {
      if (!ConvertModel(doc).ok()) state.SkipWithError("the conversion was refused");
    });
    extra = std::max(extra, HeapPeak() - before);
    timing.EndIteration(state);
  }
  if (state.iterations() % 2 == 0 && doc.image != LargeDocument(shape).image) {
    state.SkipWithError("converting twice does not give the file back");
  }
  timing.Report(state);
  state.counters["extra_heap_MiB"] = static_cast<double>(extra) / 1048576.0;
  state.counters["MiB"] = static_cast<double>(doc.image.Length()) / 1048576.0;
}
BENCHMARK_CAPTURE(BM_ConvertModel, a2000_60MiB, SixtyMiB)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK_CAPTURE(BM_ConvertModel, s650_16MiB, S650NearLimit)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
}  // namespace quorvan::bench
