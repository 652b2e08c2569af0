// Edits, undo and redo in the main window on a 64 MiB file, as the user waits for them (the
// window painted after each), beside the same edit of the core alone on a copy of the pane's
// document, in the same iterations.
#include <benchmark/benchmark.h>

#include <functional>

#include <QApplication>
#include <QListWidgetItem>

#include "Dialogs.h"
#include "LargeFile.h"
#include "PaneList.h"
#include "PaneView.h"
#include "Quorvan.h"
#include "SideBySide.h"
#include "ops/ConvertModel.h"
#include "ops/CopyVoice.h"
#include "ops/DeleteVoice.h"
#include "ops/RenameMove.h"

namespace quorvan::bench {
namespace {

// Answers the rename box; any other dialog means the edit went wrong.
class BenchDialogs final : public ui::Dialogs {
 public:
  bool asked = false;
  void Message(QWidget*, const QString&, ui::MessageIcon, const QString&) override { asked = true; }
  bool AskYesNo(QWidget*, const QString&, const QString&, ui::MessageIcon, ui::Answer) override { return asked = true; }
  ui::SaveChoice AskSaveChanges(QWidget*, const QString&, const QString&) override {
    asked = true;
    return ui::SaveChoice::Cancel;
  }
  QString VoiceName(QWidget*, const QString&, const QString&, const QString& proposed) override {
    return proposed == QStringLiteral("Renamed") ? QStringLiteral("Named again") : QStringLiteral("Renamed");
  }
  std::optional<QString> OpenName(QWidget*, const QString&) override { return std::nullopt; }
  std::optional<QString> SaveName(QWidget*, const QString&) override { return std::nullopt; }
  std::optional<QString> FolderName(QWidget*, const QString&) override { return std::nullopt; }
  std::optional<QString> Tags(QWidget*, const QString&, const QStringList&) override { return std::nullopt; }
};

// The 64 MiB file with room for 100 more voices, and a voice of 20 waves of 5 headers to copy.
LargeFileShape WithRoom() { return WithRoomFor(SixtyFourMiB(), 100); }
LargeFileShape TwentyWaves() {
  LargeFileShape shape;
  shape.voices = 2;
  shape.entries = 1;
  shape.waves = 20;
  shape.blocks = 100;
  return shape;
}

QString PathOf(ShapeOf shape) { return QString::fromStdString(LargeFilePath(shape).string()); }

enum Kind { kDelete, kCopy, kRename, kConvert };
const char* const kKindNames[] = {"delete", "copy", "rename", "convert"};

// The large file in the pane the edit changes (the right one for a copy, from the small file
// in the left). Each iteration: a row of that pane's list changed and the window settled
// (the baseline "refresh"), the core's edit on a copy of the pane's document (the baseline
// "core"), the edit in the window (the operation), then undo and redo in the window, and one
// more undo (not timed) for the next iteration. Each ends with the window settled: the
// events that the change left (a list's delayed layout, the updates it posted) run, and the
// window is painted; so no part leaves work behind for the next one.
void BM_WindowEdit64MiB(benchmark::State& state) {
  const auto kind = static_cast<Kind>(state.range(0));
  state.SetLabel(kKindNames[kind]);
  const int p = kind == kCopy ? 1 : 0;
  BenchDialogs dialogs;
  ui::Quorvan window(dialogs, LargeFilePath(WithRoom).parent_path());
  window.show();
  window.OpenFile(p, PathOf(WithRoom));
  if (kind == kCopy) window.OpenFile(0, PathOf(TwentyWaves));
  window.View(0).voiceList->SelectIndex(1);
  QApplication::processEvents();

  const std::function<void()> inWindow[] = {[&] { window.Delete(); }, [&] { window.Copy(); }, [&] { window.Rename(); },
                                            [&] { window.Change(0); }};
  const std::function<Status(Document&)> core[] = {[](Document& d) { return DeleteVoice(d, 2); },
                                                   [&](Document& d) { return CopyVoice(window.PaneDocument(0), 2, d); },
                                                   [](Document& d) {
                                                     bool changed = false;
                                                     return RenameVoice(d, 2, "Renamed", changed);
                                                   },
                                                   [](Document& d) { return ConvertModel(d); }};

  const auto settle = [&window] {
    QApplication::processEvents();
    window.repaint();
  };
  Document copy;
  copy.image.Reserve(window.PaneDocument(p).image.Bytes().capacity());
  SideBySide timing;
  double undo = 0, redo = 0;
  std::size_t step = 0;
  for (auto _ : state) {
    copy = window.PaneDocument(p);
    QListWidgetItem* row0 = window.View(p).voiceList->item(0);
    const QString text0 = row0->text();
    timing.Baseline("refresh", [&] {
      row0->setText(text0 + QStringLiteral(" "));
      settle();
    });
    row0->setText(text0);
    settle();
    timing.Baseline("core", [&] {
      if (!core[kind](copy).ok()) state.SkipWithError("the core refused the edit");
    });
    timing.Operation([&] {
      window.View(0).voiceList->SelectIndex(1);
      inWindow[kind]();
      settle();
    });
    step = window.History().Bytes();
    if (dialogs.asked || window.History().UndoSteps() != 1) state.SkipWithError("the edit did not happen");
    undo += Seconds([&] {
      window.Undo();
      settle();
    });
    redo += Seconds([&] {
      window.Redo();
      settle();
    });
    window.Undo();
    settle();
    timing.EndIteration(state);
  }
  timing.Report(state);
  state.counters["x_core_plus_refresh"] = 1 / (1 / timing.Ratio("core") + 1 / timing.Ratio("refresh"));
  const double n = static_cast<double>(state.iterations());
  state.counters["undo_ms"] = undo * 1e3 / n;
  state.counters["redo_ms"] = redo * 1e3 / n;
  state.counters["step_MiB"] = static_cast<double>(step) / 1048576.0;
}
BENCHMARK(BM_WindowEdit64MiB)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

}  // namespace
}  // namespace quorvan::bench
