// The main window opening a 64 MiB file: from the open call to the filled voice list, with
// the window painted once afterwards. Runs on the offscreen platform unless another is set.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include <QApplication>

#include "LargeFile.h"
#include "PaneList.h"
#include "PaneView.h"
#include "QtDialogs.h"
#include "Quorvan.h"

namespace quorvan::bench {
namespace {

void BM_WindowOpen64MiB(benchmark::State& state) {
  const std::filesystem::path& file = LargeFilePath(SixtyFourMiB);
  ui::QtDialogs dialogs;  // no dialog is shown: the file opens cleanly
  ui::Quorvan window(dialogs, QString::fromStdString(file.parent_path().string()));
  window.show();
  QApplication::processEvents();
  const QString path = QString::fromStdString(file.string());
  for (auto _ : state) {
    window.OpenFile(0, path);
    window.repaint();
    if (window.View(0).List1->count() != 1000) state.SkipWithError("the list is not filled");
  }
}
BENCHMARK(BM_WindowOpen64MiB)->Unit(benchmark::kMillisecond)->UseRealTime();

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
