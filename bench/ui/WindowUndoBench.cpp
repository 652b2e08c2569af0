// Undo and redo of a delete in the main window on a 64 MiB file: the document swapped back,
// the list of 1000 voices refilled and the window painted, as the user waits for it.
#include <benchmark/benchmark.h>

#include <chrono>

#include <QApplication>

#include "LargeFile.h"
#include "PaneList.h"
#include "PaneView.h"
#include "QtDialogs.h"
#include "Quorvan.h"

namespace quorvan::bench {
namespace {

double Ms(std::chrono::steady_clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

void BM_WindowUndoRedoDelete64MiB(benchmark::State& state) {
  const std::filesystem::path& file = LargeFilePath(SixtyFourMiB);
  ui::QtDialogs dialogs;  // no dialog is shown
  ui::Quorvan window(dialogs, QString::fromStdString(file.parent_path().string()));
  window.show();
  window.OpenFile(0, QString::fromStdString(file.string()));
  window.View(0).List1->SelectIndex(1);
  const auto d0 = std::chrono::steady_clock::now();
  window.Delete();
  window.repaint();
  const double deleteMs = Ms(std::chrono::steady_clock::now() - d0);
  if (window.View(0).List1->count() != 999) state.SkipWithError("the delete did not happen");
  std::chrono::steady_clock::duration undo{}, redo{};
  for (auto _ : state) {
    const auto u0 = std::chrono::steady_clock::now();
    window.Undo();
    window.repaint();
    const auto u1 = std::chrono::steady_clock::now();
    window.Redo();
    window.repaint();
    redo += std::chrono::steady_clock::now() - u1;
    undo += u1 - u0;
  }
  if (window.View(0).List1->count() != 999 || window.History().UndoSteps() != 1) state.SkipWithError("undo/redo lost the step");
  const double n = static_cast<double>(state.iterations());
  state.counters["delete_ms"] = deleteMs;
  state.counters["undo_ms"] = Ms(undo) / n;
  state.counters["redo_ms"] = Ms(redo) / n;
  state.counters["step_MiB"] = static_cast<double>(window.History().Bytes()) / 1048576.0;
}
BENCHMARK(BM_WindowUndoRedoDelete64MiB)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace quorvan::bench
