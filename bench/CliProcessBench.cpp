// Whole commands of quorvan-cli, process start to exit, beside what moving their bytes
// costs from the shell, in the same iterations (SideBySide): a command that only reads
// beside `cat FILE >/dev/null`; one that writes beside `cat FILE >OUT && sync OUT`; a copy
// beside `cat SRC BIG >OUT && sync OUT`. Every program is started the same way (spawned
// directly, no shell). The files sit in the page cache.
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

std::size_t Bytes(const std::vector<std::string>& files) {
  std::size_t n = 0;
  for (const auto& f : files) n += std::filesystem::file_size(f);
  return n;
}

// A command that only reads FILE (the 64 MiB file), beside `cat FILE >/dev/null`.
void BM_CliRead(benchmark::State& state, std::vector<std::string> command) {
  const std::string file = LargeFilePath(SixtyFourMiB).string();
  command.insert(command.begin() + 1, file);
  SideBySide timing;
  for (auto _ : state) {
    timing.Baseline("cat", [&] {
      if (!Run({"cat", file})) state.SkipWithError("cat failed");
    });
    timing.Operation([&] {
      if (!Run(Cli(command))) state.SkipWithError("the command failed");
    });
    timing.EndIteration(state);
  }
  timing.Report(state);
}
BENCHMARK_CAPTURE(BM_CliRead, info, {"info"})->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(1);
BENCHMARK_CAPTURE(BM_CliRead, list, {"list"})->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(1);
BENCHMARK_CAPTURE(BM_CliRead, check, {"check"})->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(1);
BENCHMARK_CAPTURE(BM_CliRead, show, {"show", "500"})->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(1);

// A command that writes OUT from the files named first, beside `cat FILES >OUT && sync OUT`
// (the output files of both are replaced in every iteration).
void TimeWrite(benchmark::State& state, const std::vector<std::string>& files,
               const std::vector<std::string>& command) {
  const std::string out = files.back() + ".out";
  const std::string plain = files.back() + ".plain";
  std::vector<std::string> cat = {"cat"};
  cat.insert(cat.end(), files.begin(), files.end());
  std::vector<std::string> cli = Cli(command);
  cli.insert(cli.end(), {"-o", out});
  SideBySide timing;
  for (auto _ : state) {
    timing.Baseline("cat_sync", [&] {
      if (!Run(cat, plain) || !Run({"sync", plain})) state.SkipWithError("cat or sync failed");
    });
    timing.Operation([&] {
      if (!Run(cli)) state.SkipWithError("the command failed");
    });
    timing.EndIteration(state);
  }
  timing.Report(state);
  state.counters["MiB"] = static_cast<double>(Bytes(files)) / 1048576.0;
  std::error_code ec;
  std::filesystem::remove(out, ec);
  std::filesystem::remove(plain, ec);
}

// A command that changes FILE (the 64 MiB file): the command's name, then its arguments
// behind FILE.
void BM_CliWrite(benchmark::State& state, std::vector<std::string> command) {
  const std::string file = LargeFilePath(SixtyFourMiB).string();
  command.insert(command.begin() + 1, file);
  TimeWrite(state, {file}, command);
}
BENCHMARK_CAPTURE(BM_CliWrite, delete, {"delete", "1"})->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2);
BENCHMARK_CAPTURE(BM_CliWrite, rename, {"rename", "500", "Renamed"})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->MinTime(2);
BENCHMARK_CAPTURE(BM_CliWrite, move, {"move", "1", "1000"})->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2);
BENCHMARK_CAPTURE(BM_CliWrite, codes, {"codes", "500", "0", "0", "1"})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->MinTime(2);
BENCHMARK_CAPTURE(BM_CliWrite, set, {"set", "500", "MainVolume=100"})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->MinTime(2);

void BM_CliConvert(benchmark::State& state) {
  const std::string file = LargeFilePath(A2000FifteenMiB).string();
  TimeWrite(state, {file}, {"convert", file});
}
BENCHMARK(BM_CliConvert)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2);

void BM_CliCopy(benchmark::State& state) {
  const std::string source = LargeFilePath(EightMiB).string();
  const std::string target = LargeFilePath(SixtyMiBWithRoom).string();
  TimeWrite(state, {source, target}, {"copy", source, "1,2,3,4,5", target});
}
BENCHMARK(BM_CliCopy)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2);

}  // namespace
}  // namespace quorvan::bench
