// Saving the largest files as the window does after the save dialog: the size check, then
// WritePaneFile (temporary file beside the target, write, fsync, rename, fsync of the
// folder), beside a plain write of the same bytes to another file in the same folder
// (open with truncation, write, fsync, close) in the same iterations. Both replace a file
// that exists, as a save after "overwrite? Yes" does.
#include <benchmark/benchmark.h>

#include "Baselines.h"
#include "LargeFile.h"
#include "SideBySide.h"
#include "files/FileLock.h"
#include "app/OpenFile.h"
#include "app/SaveFile.h"

namespace quorvan::bench {
namespace {

void BM_Save(benchmark::State& state, ShapeOf shape) {
  Pane pane;
  pane.PanePath = LargeFilePath(shape).string();
  if (!LoadPaneFile(pane).ok()) state.SkipWithError("the large file does not open");
  const std::filesystem::path plain = pane.PanePath + ".plain";
  SideBySide timing;
  for (auto _ : state) {
    timing.Baseline("write", [&] {
      if (!PlainWrite(plain, pane.doc.image.Bytes())) state.SkipWithError("the plain write failed");
    });
    timing.Operation([&] {
      if (!PrepareSave(pane).ok() || !WritePaneFile(pane).ok()) state.SkipWithError("the save failed");
    });
    timing.EndIteration(state);
  }
  timing.Report(state);
  state.counters["MiB"] = static_cast<double>(pane.doc.image.Length()) / 1048576.0;
  std::error_code ec;
  std::filesystem::remove(plain, ec);
  std::filesystem::remove(pane.SavePath, ec);
}
BENCHMARK_CAPTURE(BM_Save, a2000_64MiB, SixtyFourMiB)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2);
BENCHMARK_CAPTURE(BM_Save, s650_16MiB, S650NearLimit)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2);

// What the writers' lock adds to every save and every command that writes: taking the lock
// of an existing file (open, lock, the path's identity again) and releasing it.
void BM_SaveLock(benchmark::State& state) {
  const std::filesystem::path file = LargeFilePath(S650NearLimit);
  for (auto _ : state) {
    const FileLock lock = FileLock::Acquire(file);
    if (!lock.Held()) state.SkipWithError("the file was not locked");
  }
}
BENCHMARK(BM_SaveLock)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quorvan::bench
