// missing and extract on the 64 MiB file, process start to exit, beside what moving their
// bytes costs from the shell in the same iterations (SideBySide): missing beside `cat` of both
// files to /dev/null; extract of 800 voices beside `cat SRC >/dev/null`, then
// `cat RESULT >PLAIN && sync PLAIN` (the result made by the command before the timing).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "LargeFile.h"
#include "SideBySide.h"
#include "Spawn.h"

namespace quorvan::bench {
namespace {

std::vector<std::string> Cli(std::vector<std::string> args) {
  args.insert(args.begin(), BesideThisProgram("quorvan-cli").string());
  return args;
}

// The 64 MiB file against `target`: a copy of itself (every sound present, each voice
// confirmed byte for byte) or the 60 MiB file (blocks of other lengths: no sound in common).
void BM_CliMissing(benchmark::State& state, bool itself) {
  const std::string source = LargeFilePath(SixtyFourMiB).string();
  std::string target = LargeFilePath(SixtyMiB).string();
  if (itself) {
    target = source + ".again";
    std::filesystem::copy_file(source, target, std::filesystem::copy_options::overwrite_existing);
  }
  const std::vector<std::string> cli = Cli({"missing", source, target});
  SideBySide timing;
  for (auto _ : state) {
    timing.Baseline("cat", [&] {
      if (!Run({"cat", source, target})) state.SkipWithError("cat failed");
    });
    timing.Operation([&] {
      if (!Run(cli)) state.SkipWithError("the command failed");
    });
    timing.EndIteration(state);
  }
  timing.Report(state);
  if (itself) std::filesystem::remove(target);
}
BENCHMARK_CAPTURE(BM_CliMissing, against_itself, true)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(1);
BENCHMARK_CAPTURE(BM_CliMissing, against_60MiB, false)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(1);

void BM_CliExtractMany(benchmark::State& state) {
  const std::string source = LargeFilePath(SixtyFourMiB).string();
  const std::string out = source + ".extract";
  const std::string plain = source + ".extract-plain";
  const std::string result = source + ".extract-result";
  const std::vector<std::string> cli = Cli({"extract", source, FirstVoices(800), "-o", out});
  if (!Run(cli)) state.SkipWithError("the command failed");
  std::filesystem::copy_file(out, result, std::filesystem::copy_options::overwrite_existing);
  SideBySide timing;
  for (auto _ : state) {
    timing.Baseline("read_write", [&] {
      if (!Run({"cat", source}) || !Run({"cat", result}, plain) || !Run({"sync", plain})) {
        state.SkipWithError("cat or sync failed");
      }
    });
    timing.Operation([&] {
      if (!Run(cli)) state.SkipWithError("the command failed");
    });
    timing.EndIteration(state);
  }
  timing.Report(state);
  std::error_code ec;
  for (const auto& f : {out, plain, result}) std::filesystem::remove(f, ec);
}
BENCHMARK(BM_CliExtractMany)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(1);

}  // namespace
}  // namespace quorvan::bench
