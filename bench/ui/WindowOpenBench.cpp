// The main window opening a 64 MiB file: from the open call to the filled voice list, with
// the window painted once afterwards, beside a plain read of the file in the same iterations
// (x_read). Runs on the offscreen platform unless another is set.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include <QApplication>

#include "Baselines.h"
#include "LargeFile.h"
#include "PaneList.h"
#include "PaneView.h"
#include "QtDialogs.h"
#include "Quorvan.h"
#include "SideBySide.h"

namespace quorvan::bench {
namespace {

void BM_WindowOpen64MiB(benchmark::State& state) {
  const std::filesystem::path& file = LargeFilePath(SixtyFourMiB);
  ui::QtDialogs dialogs;  // no dialog is shown: the file opens cleanly
  ui::Quorvan window(dialogs, file.parent_path());
  window.show();
  QApplication::processEvents();
  const QString path = QString::fromStdString(file.string());
  SideBySide timing;
  for (auto _ : state) {
    std::vector<Byte> read;  // freed outside the timing
    timing.Baseline("read", [&] { read = PlainRead(file); });
    if (read.empty()) state.SkipWithError("short read");
    timing.Operation([&] {
      window.OpenFile(0, path);
      window.repaint();
    });
    if (window.View(0).voiceList->count() != 1000) state.SkipWithError("the list is not filled");
    timing.EndIteration(state);
  }
  timing.Report(state);
}
BENCHMARK(BM_WindowOpen64MiB)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
}  // namespace quorvan::bench

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
