// The row sizes and the status line in the main window on the 64 MiB file (left) beside the
// PSR-S650 file near its limit (right): the figures made again after an edit of the left
// pane (both panes' freed figures, the left pane's rows, the copy figures and the status
// line), and the status line after a click on another voice.
#include <benchmark/benchmark.h>

#include <chrono>

#include <QApplication>
#include <QLabel>

#include "LargeFile.h"
#include "PaneList.h"
#include "PaneView.h"
#include "QtDialogs.h"
#include "Quorvan.h"
#include "SizesView.h"

namespace quorvan::bench {
namespace {

LargeFileShape S650WithRoom() { return WithRoomFor(S650NearLimit(), 100); }

void BM_WindowSizes64MiB(benchmark::State& state) {
  const std::filesystem::path& left = LargeFilePath(SixtyFourMiB);
  const std::filesystem::path& right = LargeFilePath(S650WithRoom);
  ui::QtDialogs dialogs;  // no dialog is shown
  ui::Quorvan window(dialogs, QString::fromStdString(left.parent_path().string()));
  window.show();
  window.OpenFile(1, QString::fromStdString(right.string()));
  window.OpenFile(0, QString::fromStdString(left.string()));
  ui::PaneList* list = window.View(0).List1;
  std::chrono::steady_clock::duration changed{}, clicked{};
  int row = 0;
  for (auto _ : state) {
    const auto c0 = std::chrono::steady_clock::now();
    window.Sizes().Changed(0);
    const auto c1 = std::chrono::steady_clock::now();
    list->SelectIndex(row = (row + 37) % list->count());  // the status line follows the selection
    clicked += std::chrono::steady_clock::now() - c1;
    changed += c1 - c0;
  }
  if (!window.Sizes().StatusLine->text().startsWith(QStringLiteral("1 voice selected"))) state.SkipWithError("no figures");
  const double n = static_cast<double>(state.iterations());
  state.counters["after_edit_ms"] = std::chrono::duration<double, std::milli>(changed).count() / n;
  state.counters["after_click_ms"] = std::chrono::duration<double, std::milli>(clicked).count() / n;
}
BENCHMARK(BM_WindowSizes64MiB)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace quorvan::bench
