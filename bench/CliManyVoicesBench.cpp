// Commands of quorvan-cli over many voices of the 64 MiB file, process start to exit, beside
// what moving their bytes costs from the shell in the same iterations (SideBySide): reading
// the source once and writing and flushing the result (`cat SRC >/dev/null`, then
// `cat RESULT >PLAIN && sync PLAIN`, the result made by the command before the timing); a
// command that is refused beside reading the source once.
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

// `command` writes OUT (behind "-o"); timed beside reading `source` and writing its result.
void TimeMany(benchmark::State& state, const std::string& source, std::vector<std::string> command) {
  const std::string out = source + ".many";
  const std::string plain = source + ".many-plain";
  command.insert(command.end(), {"-o", out});
  const std::vector<std::string> cli = Cli(command);
  if (!Run(cli)) state.SkipWithError("the command failed");
  const std::string result = source + ".many-result";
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
  state.counters["result_MiB"] = static_cast<double>(std::filesystem::file_size(result)) / 1048576.0;
  std::error_code ec;
  for (const auto& f : {out, plain, result}) std::filesystem::remove(f, ec);
}

// The first N voices of the 64 MiB file into the blank PSR-A2000 file.
void BM_CliCopyMany(benchmark::State& state) {
  const std::string source = LargeFilePath(SixtyFourMiB).string();
  TimeMany(state, source,
           {"copy", source, FirstVoices(static_cast<std::size_t>(state.range(0))), BlankA2000Path().string()});
}
BENCHMARK(BM_CliCopyMany)
    ->Arg(1)
    ->Arg(100)
    ->Arg(250)
    ->Arg(500)
    ->Arg(800)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->MinTime(1);

// Voices 1 to 900 of the 64 MiB file.
void BM_CliDeleteMany(benchmark::State& state) {
  const std::string file = LargeFilePath(SixtyFourMiB).string();
  TimeMany(state, file, {"delete", file, FirstVoices(900)});
}
BENCHMARK(BM_CliDeleteMany)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(1);

// All 1000 voices into the blank file: the last finds the target holding 999 entries, so
// the command is refused (exit 1) and writes nothing.
void BM_CliCopyRefused(benchmark::State& state) {
  const std::string source = LargeFilePath(SixtyFourMiB).string();
  const std::string out = source + ".refused";
  const std::vector<std::string> cli = Cli({"copy", source, FirstVoices(1000), BlankA2000Path().string(), "-o", out});
  SideBySide timing;
  for (auto _ : state) {
    timing.Baseline("cat", [&] {
      if (!Run({"cat", source})) state.SkipWithError("cat failed");
    });
    timing.Operation([&] {
      if (Run(cli)) state.SkipWithError("the copy was not refused");
    });
    timing.EndIteration(state);
  }
  timing.Report(state);
  if (std::filesystem::exists(out)) state.SkipWithError("a refused copy wrote its output");
}
BENCHMARK(BM_CliCopyRefused)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(1);

}  // namespace
}  // namespace quorvan::bench
