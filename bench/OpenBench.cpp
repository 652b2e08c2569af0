// Opening a 64 MiB file: read and parse, against a plain read of the same bytes. The parse
// walks only chunk headers and the entry table, so the two should stay close.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "LargeFile.h"
#include "app/OpenFile.h"
#include "format/ParsePane.h"

namespace quorvan::bench {
namespace {

const std::filesystem::path& File() {
  static const LargeFileOnDisk file(SixtyFourMiB(), "open-64MiB");
  return file.path();
}

// The plain read: the file's bytes into a buffer of its size, nothing else.
void BM_PlainRead(benchmark::State& state) {
  const auto size = std::filesystem::file_size(File());
  for (auto _ : state) {
    std::vector<Byte> bytes(size);
    std::FILE* in = std::fopen(File().c_str(), "rb");
    const std::size_t got = std::fread(bytes.data(), 1, bytes.size(), in);
    std::fclose(in);
    if (got != size) state.SkipWithError("short read");
    benchmark::DoNotOptimize(bytes.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond)->UseRealTime();

// What opening a file in a pane costs: LoadPaneFile reads it whole and parses it.
void BM_OpenAndParse(benchmark::State& state) {
  const auto size = std::filesystem::file_size(File());
  for (auto _ : state) {
    Pane pane;
    pane.PanePath = File().string();
    if (!LoadPaneFile(pane).ok()) state.SkipWithError("the large file does not parse");
    benchmark::DoNotOptimize(pane.doc.index.VoicePos.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}
BENCHMARK(BM_OpenAndParse)->Unit(benchmark::kMillisecond)->UseRealTime();

// The parse alone, on the bytes in memory.
void BM_ParseOnly(benchmark::State& state) {
  std::vector<Byte> bytes;
  if (ReadWholeFile(File(), bytes)) state.SkipWithError("cannot read the large file");
  const FileImage image(std::move(bytes));
  for (auto _ : state) {
    ParseResult parsed = ParsePane(image);
    if (!parsed.index) state.SkipWithError("the large file does not parse");
    benchmark::DoNotOptimize(parsed.index->VoicePos.data());
  }
}
BENCHMARK(BM_ParseOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quorvan::bench
