// The edit history on a 64 MiB file: per kind of edit, the edit recorded as a step beside the
// same edit alone (in the same iterations), what the step keeps, and how long its undo and
// redo take; and how many deletes in a row stay undoable within the history's budget.
#include <benchmark/benchmark.h>

#include <functional>

#include "LargeFile.h"
#include "SideBySide.h"
#include "history/EditHistory.h"
#include "editors/VoiceCodes.h"
#include "format/ImageBuilder.h"
#include "ops/ConvertModel.h"
#include "ops/CopyVoice.h"
#include "ops/DeleteVoice.h"
#include "ops/RenameMove.h"
#include "tests/support/FileBuilder.h"

namespace quorvan::bench {
namespace {

// The 64 MiB layout with room for 100 more voices, so that a copy has room for its entry;
// its storage has the room that loading a file into a pane gives it.
const Document& Large() {
  static const Document doc = [] {
    std::vector<Byte> bytes = BuildLargeFile(WithRoomFor(SixtyFourMiB(), 100));
    bytes.reserve(bytes.size() + GrowthRoom(bytes.size()));
    return test::ParseDocument(std::move(bytes));
  }();
  return doc;
}

// A voice of 20 waves of 5 headers on codes the large file does not use.
const Document& Source() {
  static const Document doc = [] {
    LargeFileShape shape;
    shape.voices = 2;
    shape.entries = 1;
    shape.waves = 20;
    shape.blocks = 100;
    test::TestFile f = LargeTestFile(shape);
    f.entries[0].msb = 62;
    for (auto& v : f.voices) v.msb = 62;
    return test::BuildDocument(f);
  }();
  return doc;
}

const std::function<Status(Document&)> kEdits[] = {
    [](Document& d) {
      bool changed = false;
      return RenameVoice(d, 1, "Renamed", changed);
    },
    [](Document& d) { return DeleteVoice(d, 2); },
    [](Document& d) { return CopyVoice(Source(), 1, d); },
    [](Document& d) { return ConvertModel(d); },
    [](Document& d) { return MoveVoice(d, 1, d.index.VoiceCount()); },
    // The last voice shares the codes of the first: new codes give it an entry of its own.
    [](Document& d) {
      return ApplyVoiceCodes(d, d.index.VoiceCount(), {"061", "000", "001"});
    },
};
const char* const kEditNames[] = {"rename", "delete", "copy", "convert", "move", "codes"};

// Each iteration: the edit alone on one fresh copy of the file (the baseline "edit"), the same
// edit as a step of a history on another (the operation), then that step's undo and redo.
// Counters: the step's memory after the edit and after its undo, undo and redo times and
// their ratio to the edit alone.
void BM_UndoRedo64MiB(benchmark::State& state) {
  const auto kind = static_cast<std::size_t>(state.range(0));
  state.SetLabel(kEditNames[kind]);
  const Document& file = Large();
  Document plain, recorded;
  plain.image.Reserve(file.image.Bytes().capacity());
  recorded.image.Reserve(file.image.Bytes().capacity());
  SideBySide timing;
  double undo = 0, redo = 0, step = 0, undone = 0;
  for (auto _ : state) {
    plain = file;
    recorded = file;
    EditHistory history;
    timing.Baseline("edit", [&] {
      if (!kEdits[kind](plain).ok()) state.SkipWithError("the edit was refused");
    });
    timing.Operation([&] {
      history.Begin(recorded);
      if (!kEdits[kind](recorded).ok()) state.SkipWithError("the edit was refused");
      history.Commit(0, recorded, {}, {});
    });
    step = static_cast<double>(history.Bytes());
    if (history.UndoSteps() != 1 || !(recorded == plain)) state.SkipWithError("the step was not recorded");
    undo += Seconds([&] { history.Undo(recorded); });
    undone = static_cast<double>(history.Bytes());
    if (!(recorded == file)) state.SkipWithError("the undo did not give the file back");
    redo += Seconds([&] { history.Redo(recorded); });
    if (!(recorded == plain)) state.SkipWithError("the redo did not give the edit back");
    timing.EndIteration(state);
  }
  timing.Report(state);
  const double n = static_cast<double>(state.iterations());
  state.counters["step_MiB"] = step / 1048576.0;
  state.counters["step_undone_MiB"] = undone / 1048576.0;
  state.counters["undo_ms"] = undo * 1e3 / n;
  state.counters["redo_ms"] = redo * 1e3 / n;
  state.counters["undo_x_edit"] = undo * 1e3 / n / state.counters["edit_ms"];
  state.counters["redo_x_edit"] = redo * 1e3 / n / state.counters["edit_ms"];
}
// A fixed number of iterations: the untimed copies of the file dwarf a rename.
BENCHMARK(BM_UndoRedo64MiB)->DenseRange(0, 5)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

// 200 deletes of voice 2 in a row, each a step of a history with the window's budget, then
// all of them undone. Counters: the steps the budget kept, their memory, per delete the time
// and memory, and the undo time per step.
void BM_DeletesInARow64MiB(benchmark::State& state) {
  constexpr int kDeletes = 200;
  Document doc;
  doc.image.Reserve(Large().image.Bytes().capacity());
  double record = 0, undo = 0;
  std::size_t kept = 0, bytes = 0;
  for (auto _ : state) {
    doc = Large();
    EditHistory history;
    record += Seconds([&] {
      for (int i = 0; i < kDeletes; ++i) {
        history.Begin(doc);
        if (!DeleteVoice(doc, 2).ok()) state.SkipWithError("a delete was refused");
        history.Commit(0, doc, {{1}, 1}, {{1}, 1});
      }
    });
    kept = history.UndoSteps();
    bytes = history.Bytes();
    undo += Seconds([&] {
      while (history.UndoPane()) history.Undo(doc);
    });
    if (kept == kDeletes && !(doc == Large())) state.SkipWithError("the undos did not give the file back");
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["steps_kept"] = static_cast<double>(kept);
  state.counters["history_MiB"] = static_cast<double>(bytes) / 1048576.0;
  state.counters["step_MiB"] = static_cast<double>(bytes) / static_cast<double>(kept) / 1048576.0;
  state.counters["delete_ms"] = record * 1e3 / n / kDeletes;
  state.counters["undo_ms"] = undo * 1e3 / n / static_cast<double>(kept);
}
BENCHMARK(BM_DeletesInARow64MiB)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace quorvan::bench
