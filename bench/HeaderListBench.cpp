// The list of every sample header with its blocks' lengths, which delete and copy build on
// their target first: 40000 headers, whatever the file's size.
#include <benchmark/benchmark.h>

#include "LargeFile.h"
#include "ops/HeaderList.h"

namespace quorvan::bench {
namespace {

void BM_BuildHeaderList(benchmark::State& state, ShapeOf shape) {
  const Document& doc = LargeDocument(shape);
  for (auto _ : state) {
    const HeaderList list = BuildHeaderList(doc.image, doc.index);
    benchmark::DoNotOptimize(list.blocks.data());
  }
}
BENCHMARK_CAPTURE(BM_BuildHeaderList, s650_16MiB, S650NearLimit)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quorvan::bench
