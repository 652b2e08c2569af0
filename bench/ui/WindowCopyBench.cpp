// 100 voices selected in the left list and copied into the 64 MiB PSR-A2000 file of the right
// pane, as the user waits for it (the selection, the copy, the new rows, the history step,
// the progress dialog and the painted window), beside the same copies through the core alone
// in the same iterations (SideBySide, baseline "core").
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

constexpr std::size_t kVoices = 100;

// The 64 MiB layout with room for the 100 voices and their entries.
LargeFileShape Target() { return WithRoomFor(SixtyFourMiB(), kVoices); }

// 101 voices of 19 waves of 5 headers each (and one shared wave), whose wave data blocks
// are all found in the target.
LargeFileShape Source() {
  LargeFileShape shape;
  shape.voices = kVoices + 1;
  shape.entries = kVoices;
  shape.waves = 1900;
  shape.headersPerWave = 5;
  shape.blocks = 2500;
  shape.blockBytes = SixtyFourMiB().blockBytes;
  return shape;
}

void BM_WindowCopy100Voices64MiB(benchmark::State& state) {
  const std::filesystem::path& target = LargeFilePath(Target);
  ui::QtDialogs dialogs;  // no message is shown: every copy is taken
  ui::Quorvan window(dialogs, target.parent_path());
  window.show();
  window.OpenFile(0, QString::fromStdString(LargeFilePath(Source).string()));
  window.OpenFile(1, QString::fromStdString(target.string()));
  QApplication::processEvents();
  ui::PaneList* list = window.View(0).voiceList;
  std::vector<int> rows(kVoices);
  std::iota(rows.begin(), rows.end(), 0);
  std::vector<std::size_t> numbers(kVoices);
  std::iota(numbers.begin(), numbers.end(), std::size_t{1});
  const Document targetDoc = window.PaneDocument(1);
  SideBySide run;
  for (auto _ : state) {
    Document doc;  // the target as the window holds it, storage room included
    doc.image.Reserve(targetDoc.image.Bytes().capacity());
    doc = targetDoc;
    run.Baseline("core", [&] {
      if (!CopyVoices(window.PaneDocument(0), numbers, doc).ok()) state.SkipWithError("the core refused a copy");
    });
    run.Operation([&] {
      list->setFocus();
      list->SelectRows(rows, 0);
      window.Copy();
      window.repaint();
    });
    if (window.View(1).voiceList->count() != static_cast<int>(900 + kVoices) || window.History().UndoSteps() != 1) {
      state.SkipWithError("the window did not copy the voices as one step");
    }
    window.Undo();  // the target as opened again, outside the time
    run.EndIteration(state);
  }
  run.Report(state);
}
BENCHMARK(BM_WindowCopy100Voices64MiB)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

}  // namespace
}  // namespace quorvan::bench
