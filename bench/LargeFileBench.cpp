// Building the large files, and a check that they have the promised shape.
#include <benchmark/benchmark.h>

#include "LargeFile.h"
#include "format/StructureCheck.h"
#include "format/WaveSection.h"
#include "tests/support/FileBuilder.h"

namespace quorvan::bench {
namespace {

void BM_BuildLargeFile(benchmark::State& state) {
  const LargeFileShape shape = SixtyMiB();
  std::size_t length = 0;
  for (auto _ : state) {
    auto bytes = BuildLargeFile(shape);
    length = bytes.size();
    benchmark::DoNotOptimize(bytes.data());
  }
  const Document doc = test::ParseDocument(BuildLargeFile(shape));
  const WaveSection section = ReadWaveSection(doc.image, doc.index);
  if (!CheckStructure(doc.image, doc.index).empty() || doc.index.VoiceCount() != 1000 ||
      doc.index.VprmEntryCount() != 999 || section.waveCount != 8000 || section.headerCount != 40000) {
    state.SkipWithError("the large file does not have the promised shape");
  }
  state.counters["MiB"] = static_cast<double>(length) / 1048576.0;
}
BENCHMARK(BM_BuildLargeFile)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace quorvan::bench
