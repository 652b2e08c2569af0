// The edit history on a 64 MiB file: what one step keeps, what recording it costs (the copy
// taken before the edit and the comparison after it), and how long its undo and redo take.
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

#include "LargeFile.h"
#include "app/EditHistory.h"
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
};
const char* const kEditNames[] = {"rename", "delete", "copy", "convert"};

double Ms(std::chrono::steady_clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// One edit recorded, then undone and redone in turn; the iteration time is one undo and one
// redo. Counters: the step's memory after the edit and after its undo, the recording time.
void BM_UndoRedo64MiB(benchmark::State& state) {
  const auto kind = static_cast<std::size_t>(state.range(0));
  state.SetLabel(kEditNames[kind]);
  Document doc = Large();
  EditHistory history;
  const auto r0 = std::chrono::steady_clock::now();
  history.Begin(doc);
  if (!kEdits[kind](doc).ok() || !history.Commit(0, doc, 0, 0)) state.SkipWithError("the edit was refused");
  const double record = Ms(std::chrono::steady_clock::now() - r0);
  const double stepAfterEdit = static_cast<double>(history.Bytes());
  double stepAfterUndo = 0;
  std::chrono::steady_clock::duration undo{}, redo{};
  for (auto _ : state) {
    const auto u0 = std::chrono::steady_clock::now();
    history.Undo(doc);
    const auto u1 = std::chrono::steady_clock::now();
    stepAfterUndo = static_cast<double>(history.Bytes());
    history.Redo(doc);
    redo += std::chrono::steady_clock::now() - u1;
    undo += u1 - u0;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["image_MiB"] = static_cast<double>(doc.image.Length()) / 1048576.0;
  state.counters["step_MiB"] = stepAfterEdit / 1048576.0;
  state.counters["step_undone_MiB"] = stepAfterUndo / 1048576.0;
  state.counters["record_ms"] = record;
  state.counters["undo_ms"] = Ms(undo) / n;
  state.counters["redo_ms"] = Ms(redo) / n;
}
BENCHMARK(BM_UndoRedo64MiB)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace quorvan::bench
