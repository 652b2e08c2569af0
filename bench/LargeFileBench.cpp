// Building the large files, and a check that they have the promised shape.
#include <benchmark/benchmark.h>

#include "LargeFile.h"
#include "format/Model.h"
#include "format/StructureCheck.h"
#include "format/WaveSection.h"
#include "tests/support/FileBuilder.h"

namespace quorvan::bench {
namespace {

void BM_BuildLargeFile(benchmark::State& state, ShapeOf shapeOf) {
  const LargeFileShape shape = shapeOf();
  std::size_t length = 0;
  for (auto _ : state) {
    auto bytes = BuildLargeFile(shape);
    length = bytes.size();
    benchmark::DoNotOptimize(bytes.data());
  }
  const Document doc = test::ParseDocument(BuildLargeFile(shape));
  const WaveSection section = ReadWaveSection(doc.image, doc.index);
  if (!CheckStructure(doc.image, doc.index).empty() || ModelText(doc) != shape.model ||
      doc.index.VoiceCount() != shape.voices || doc.index.VprmEntryCount() != shape.entries ||
      section.waveCount != shape.waves || section.headerCount != shape.waves * shape.headersPerWave ||
      length >= SizeLimit(ModelOf(doc))) {
    state.SkipWithError("the large file does not have the promised shape");
  }
  state.counters["MiB"] = static_cast<double>(length) / 1048576.0;
  state.counters["below_limit"] = static_cast<double>(SizeLimit(ModelOf(doc)) - length);
}
BENCHMARK_CAPTURE(BM_BuildLargeFile, a2000_60MiB, SixtyMiB)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_BuildLargeFile, a2000_64MiB, SixtyFourMiB)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_BuildLargeFile, s650_16MiB, S650NearLimit)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace quorvan::bench
