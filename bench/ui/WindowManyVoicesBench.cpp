// Commands over many voices in the main window, as the user waits for them (the selection,
// the command, the rows, the history step and the window painted), beside the same command
// of the core on a copy of the pane's document in the same iterations (baseline "core");
// then undo and redo of the step in the window, each until the window is painted.
// copy: the first 999 voices of the 64 MiB file (the left pane) into the blank PSR-A2000
// file (the right pane); delete: voices 1 to 900 of the 64 MiB file.
#include <benchmark/benchmark.h>

#include <numeric>
#include <vector>

#include <QApplication>

#include "LargeFile.h"
#include "PaneList.h"
#include "PaneView.h"
#include "QtDialogs.h"
#include "Quorvan.h"
#include "SideBySide.h"
#include "ops/ManyVoices.h"

namespace quorvan::bench {
namespace {

void BM_WindowManyVoices64MiB(benchmark::State& state) {
  const bool copy = state.range(0) == 0;
  const std::size_t voices = copy ? 999 : 900;
  state.SetLabel(copy ? "copy 999 into blank" : "delete 900");
  ui::QtDialogs dialogs;  // no message is shown: the commands are taken
  ui::Quorvan window(dialogs, LargeFilePath(SixtyFourMiB).parent_path());
  window.show();
  window.OpenFile(0, QString::fromStdString(LargeFilePath(SixtyFourMiB).string()));
  window.OpenFile(1, QString::fromStdString(BlankA2000Path().string()));
  const int p = copy ? 1 : 0;  // the pane the command changes
  const auto settle = [&window] {
    QApplication::processEvents();
    window.repaint();
  };
  settle();
  std::vector<int> rows(voices);
  std::iota(rows.begin(), rows.end(), 0);
  std::vector<std::size_t> numbers(voices);
  std::iota(numbers.begin(), numbers.end(), std::size_t{1});
  const int rowsAfter = window.View(p).voiceList->count() + (copy ? 1 : -1) * static_cast<int>(voices);

  Document doc;
  doc.image.Reserve(window.PaneDocument(p).image.Bytes().capacity());
  SideBySide timing;
  double undo = 0, redo = 0;
  for (auto _ : state) {
    doc = window.PaneDocument(p);
    timing.Baseline("core", [&] {
      const Status status = copy ? CopyVoices(window.PaneDocument(0), numbers, doc) : DeleteVoices(doc, numbers);
      if (!status.ok()) state.SkipWithError("the core refused the command");
    });
    timing.Operation([&] {
      window.View(0).voiceList->setFocus();
      window.View(0).voiceList->SelectRows(rows, 0);
      copy ? window.Copy() : window.Delete();
      settle();
    });
    if (window.View(p).voiceList->count() != rowsAfter || window.History().UndoSteps() != 1) {
      state.SkipWithError("the window did not take the command as one step");
    }
    undo += Seconds([&] {
      window.Undo();
      settle();
    });
    redo += Seconds([&] {
      window.Redo();
      settle();
    });
    window.Undo();  // the pane as opened, outside the time
    settle();
    timing.EndIteration(state);
  }
  timing.Report(state);
  const double n = static_cast<double>(state.iterations());
  state.counters["undo_ms"] = undo * 1e3 / n;
  state.counters["redo_ms"] = redo * 1e3 / n;
  state.counters["undo_x_step"] = undo / timing.OperationSeconds();
  state.counters["redo_x_step"] = redo / timing.OperationSeconds();
}
BENCHMARK(BM_WindowManyVoices64MiB)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

}  // namespace
}  // namespace quorvan::bench
