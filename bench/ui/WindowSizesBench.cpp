// The row sizes and the status line in the main window on the 64 MiB file (left) beside the
// PSR-S650 file near its limit with room for 100 voices (right): the figures made again after
// an edit of the left pane (its freed figures and rows, the copy figures and the status
// line), and the status line after a click on another voice; and, with all 1000 voices
// selected, against that file (the copy refused at voice 101) and against the blank file
// (the copy figure then worked out on a thread of its own): the selection changes from one
// voice to all and back (one_voice_ms, all_voices_ms: Qt's work and the status line's), and
// the status line alone for all of them (status_ms).
#include <benchmark/benchmark.h>

#include <chrono>

#include <QApplication>
#include <QLabel>

#include "ElidedLabel.h"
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
  ui::Quorvan window(dialogs, left.parent_path());
  window.show();
  window.OpenFile(1, QString::fromStdString(right.string()));
  window.OpenFile(0, QString::fromStdString(left.string()));
  ui::PaneList* list = window.View(0).voiceList;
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
  if (!window.Sizes().StatusLine->text().startsWith(QStringLiteral("1 voice selected")))
    state.SkipWithError("no figures");
  const double n = static_cast<double>(state.iterations());
  state.counters["after_edit_ms"] = std::chrono::duration<double, std::milli>(changed).count() / n;
  state.counters["after_click_ms"] = std::chrono::duration<double, std::milli>(clicked).count() / n;
}
BENCHMARK(BM_WindowSizes64MiB)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WindowSizesSelectAll64MiB(benchmark::State& state) {
  const std::filesystem::path& left = LargeFilePath(SixtyFourMiB);
  ui::QtDialogs dialogs;
  ui::Quorvan window(dialogs, left.parent_path());
  window.show();
  if (state.range(0) == 1) window.OpenFile(1, QString::fromStdString(LargeFilePath(S650WithRoom).string()));
  window.OpenFile(0, QString::fromStdString(left.string()));
  ui::PaneList* list = window.View(0).voiceList;
  std::vector<int> all(static_cast<std::size_t>(list->count()));
  for (int row = 0; row < list->count(); ++row) all[static_cast<std::size_t>(row)] = row;
  std::chrono::steady_clock::duration one{}, every{}, status{};
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    list->SelectIndex(0);
    const auto t1 = std::chrono::steady_clock::now();
    list->SelectRows(all, 0);
    const auto t2 = std::chrono::steady_clock::now();
    window.Sizes().ShowStatus(0);
    status += std::chrono::steady_clock::now() - t2;
    every += t2 - t1;
    one += t1 - t0;
  }
  state.counters["status_ms"] =
      std::chrono::duration<double, std::milli>(status).count() / static_cast<double>(state.iterations());
  const double n = static_cast<double>(state.iterations());
  state.counters["one_voice_ms"] = std::chrono::duration<double, std::milli>(one).count() / n;
  state.counters["all_voices_ms"] = std::chrono::duration<double, std::milli>(every).count() / n;
  // The count as the window writes it, in the language of its numbers ("1,000").
  if (!window.Sizes().StatusLine->text().startsWith(QStringLiteral("%L1 voices selected").arg(1000)))
    state.SkipWithError("no figures");
  state.SetLabel(window.Sizes().StatusLine->text().left(90).toStdString());
}
BENCHMARK(BM_WindowSizesSelectAll64MiB)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace quorvan::bench
