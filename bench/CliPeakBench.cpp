// Peak memory of `quorvan-cli copy` into a 60 MiB file, from another 60 MiB file or from an
// 8 MiB one: the command run as a child process (through quorvan-peak-rss, which reports the child's peak resident set
// size), its peak against the two files' sizes (x_files). Copying holds both files and
// grows the target in place, so the peak should stay close to the two files.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "LargeFile.h"
#include "Spawn.h"

namespace quorvan::bench {
namespace {

constexpr std::size_t kRoom = 100;  // voices the target has room for

// The path in single quotes and a blank, for the shell.
std::string Quoted(const std::filesystem::path& p) {
  std::string quoted(1, '\'');
  quoted += p.string();
  quoted += "' ";
  return quoted;
}

// Runs the copy; the child's peak in KiB, or -1 when it failed.
long CopyPeakKiB(const std::filesystem::path& source, std::size_t count, const std::filesystem::path& target,
                 const std::filesystem::path& out) {
  const std::string command = Quoted(BesideThisProgram("quorvan-peak-rss")) + Quoted(BesideThisProgram("quorvan-cli")) +
                              "copy " + Quoted(source) + FirstVoices(count) + " " + Quoted(target) + "-o " +
                              Quoted(out);
  std::FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return -1;
  long kib = -1;
  if (std::fscanf(pipe, "peak_rss_kib %ld", &kib) != 1) kib = -1;
  return pclose(pipe) == 0 ? kib : -1;
}

// The first `count` voices of the source into the target: the 60 MiB file with room, or
// the blank PSR-A2000 file.
void BM_CliCopyPeakMemory(benchmark::State& state, ShapeOf sourceShape, bool intoBlank) {
  const std::size_t count = static_cast<std::size_t>(state.range(0));
  const auto& source = LargeFilePath(sourceShape);
  const auto& target = intoBlank ? BlankA2000Path() : LargeFilePath(SixtyMiBWithRoom);
  const std::filesystem::path out = target.string() + ".copied";
  long peak = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const long kib = CopyPeakKiB(source, count, target, out);
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    if (kib < 0) state.SkipWithError("quorvan-cli copy failed");
    peak = std::max(peak, kib);
  }
  const double files = static_cast<double>(std::filesystem::file_size(source) + std::filesystem::file_size(target));
  state.counters["peak_MiB"] = static_cast<double>(peak) / 1024.0;
  state.counters["files_MiB"] = files / 1048576.0;
  state.counters["x_files"] = static_cast<double>(peak) * 1024.0 / files;
  std::error_code ec;
  std::filesystem::remove(out, ec);
}
BENCHMARK_CAPTURE(BM_CliCopyPeakMemory, from_60MiB, SixtyMiB, false)
    ->Arg(1)
    ->Arg(kRoom)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(2);
BENCHMARK_CAPTURE(BM_CliCopyPeakMemory, from_8MiB, EightMiB, false)
    ->Arg(5)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(2);
BENCHMARK_CAPTURE(BM_CliCopyPeakMemory, from_64MiB_into_blank, SixtyFourMiB, true)
    ->Arg(800)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(2);

}  // namespace
}  // namespace quorvan::bench
