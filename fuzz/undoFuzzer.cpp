// Random runs of edits, undos and redos on two panes of fuzzed files, through the window's
// history, each state checked against a kept copy. Parameters: bytes 0-2 the length of the
// first file, which the second follows; byte 3 the length of the script in front of the
// files; byte 4 the history's budget (small ones drop steps). Each script byte is one action:
// bits 0-2 what (delete, copy into the other pane, rename, move, convert, codes, undo or redo,
// a command of several parts taken back), bit 3 the pane, bits 4-7 its number.
// After every action both panes hold exactly the kept copy of their state, in step with a
// fresh parse; an undo or a redo reaches exactly the state before or after its step, as far
// as the history still keeps steps; a command taken back leaves the panes as they were.
#include <array>
#include <deque>
#include <string>

#include "FuzzInput.h"
#include "Invariants.h"
#include "history/EditHistory.h"
#include "editors/VoiceCodes.h"
#include "history/Checkpoint.h"
#include "ops/ConvertModel.h"
#include "ops/CopyVoice.h"
#include "ops/DeleteVoice.h"
#include "ops/ManyVoices.h"
#include "ops/RenameMove.h"

using namespace quorvan;
using namespace quorvan::fuzz;

namespace {

using Panes = std::array<Document, 2>;

constexpr std::size_t kBudgets[] = {kHistoryBudget, 1, 1500, 6000};

class Run {
 public:
  Run(Panes panes, std::size_t budget) : panes_(std::move(panes)), history_(budget), kept_{panes_} {}

  void Act(Byte action) {
    const int p = (action >> 3) & 1;
    const unsigned arg = action >> 4;
    switch (action & 7) {
      case 6:
        return (action & 8) ? Redo() : Undo();
      case 7:
        return TakenBack(p, arg);
      default:
        Step(p, [&](Document& doc) { return Edit(action & 7, p, arg, doc); });
    }
  }

 private:
  // One edit of pane p as one step, or none when it changed nothing or was refused.
  template <typename EditFn>
  void Step(int p, EditFn edit) {
    history_.Begin(panes_[p]);
    const Status status = edit(panes_[p]);
    const bool stepped = history_.Commit(p, panes_[p], {}, {});
    Require(status.ok() || !stepped, "a refused edit recorded a step");
    if (stepped) {
      kept_.resize(at_ + 1);
      kept_.push_back(panes_);
      ++at_;
    } else {
      Require(panes_ == kept_[at_], "an edit that recorded no step changed a pane");
    }
    Reconcile("an edit changed a pane other than its own");
  }

  Status Edit(unsigned what, int p, unsigned arg, Document& doc) {
    const std::size_t count = doc.index.VoiceCount();
    const std::size_t n = count == 0 ? 1 : arg % (count + 1) + 1;  // count + 1 is refused
    const std::size_t sources = panes_[1 - p].index.VoiceCount();
    bool changed = false;
    switch (what) {
      case 0:
        return DeleteVoice(doc, n);
      case 1:
        return CopyVoice(panes_[1 - p], sources == 0 ? 1 : arg % sources + 1, doc);
      case 2:
        return RenameVoice(doc, n, "Name " + std::to_string(arg), changed);
      case 3:
        return MoveVoice(doc, n, count == 0 ? 1 : (arg * 7 + 3) % count + 1);
      case 4:
        return ConvertModel(doc);
      default:
        return ApplyVoiceCodes(doc, n,
                               {ThreeDigitNumber(arg % 3), ThreeDigitNumber(112 + arg % 2), ThreeDigitNumber(1 + arg)});
    }
  }

  void Undo() {
    const std::optional<int> p = history_.UndoPane();
    Require(p.has_value() == (at_ > 0), "the history offers an undo where none is kept, or none where one is");
    if (!p) return;
    history_.Undo(panes_[*p]);
    --at_;
    Reconcile("an undo did not give back the state before its step");
  }

  void Redo() {
    const std::optional<int> p = history_.RedoPane();
    Require(p.has_value() == (at_ + 1 < kept_.size()),
            "the history offers a redo where none is kept, or none where one is");
    if (!p) return;
    history_.Redo(panes_[*p]);
    ++at_;
    Reconcile("a redo did not give back the state after its step");
  }

  // A command of several parts, taken back half way: the whole step (Abort), a checkpoint
  // inside a step that then goes on, a checkpoint on its own, or a step that works on a
  // copy and assigns it.
  void TakenBack(int p, unsigned arg) {
    Document& doc = panes_[p];
    // Each part goes ahead or is refused on its own, all or nothing (the commands on several
    // voices take themselves back on a refusal, inside whatever records the document).
    const auto parts = [&](Document& d) {
      const std::size_t deleted[] = {arg % 3 + 1, arg % 3 + 2};
      const std::size_t copied[] = {1, 2, 1};
      bool changed = false;
      return DeleteVoices(d, deleted).ok() + CopyVoices(panes_[1 - p], copied, d).ok() +
             RenameVoice(d, 1, "Part " + std::to_string(arg), changed).ok();
    };
    switch (arg % 4) {
      case 0:
        history_.Begin(doc);
        parts(doc);
        history_.Abort(doc);
        Require(panes_ == kept_[at_], "an aborted step left a pane changed");
        break;
      case 1:
        Step(p, [&](Document& d) {
          Checkpoint checkpoint(d);
          parts(d);
          checkpoint.RollBack();
          Require(d == kept_[at_][p], "a checkpoint inside a step did not put the pane back");
          return ConvertModel(d);
        });
        break;
      case 2: {
        Document scratch = doc;
        Checkpoint checkpoint(scratch);
        parts(scratch);
        checkpoint.RollBack();
        Require(scratch == doc, "a checkpoint of its own did not put the document back");
        break;
      }
      case 3:
        Step(p, [&](Document& d) {
          Document work = d;
          const int done = parts(work);
          d = std::move(work);
          return done > 0 ? Status::Ok() : Status::Fail(Text("every part was refused"));
        });
        break;
    }
  }

  // The history may have dropped its oldest steps, or redo steps farthest ahead, to keep
  // within its budget: the kept copies go with them. Then the panes must show the kept state.
  void Reconcile(const char* what) {
    const std::size_t undo = history_.UndoSteps();
    const std::size_t redo = history_.RedoSteps();
    Require(undo <= at_ && redo + at_ + 1 <= kept_.size(), "the history holds more steps than were taken");
    kept_.erase(kept_.begin(), kept_.begin() + static_cast<std::ptrdiff_t>(at_ - undo));
    at_ = undo;
    kept_.resize(at_ + 1 + redo);
    Require(panes_ == kept_[at_], what);
    for (const Document& d : panes_) RequireInStep(d);
  }

  Panes panes_;
  EditHistory history_;
  std::deque<Panes> kept_;  // the states the steps lead through, kept_[at_] shown
  std::size_t at_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const FuzzInput in = SplitInput(data, size);
  const std::size_t scriptLength = std::min<std::size_t>(in.params[3], in.rest.size());
  const std::span<const Byte> script = in.rest.first(scriptLength);
  const std::size_t firstLength = std::size_t{in.params[0]} << 16 | std::size_t{in.params[1]} << 8 | in.params[2];
  const auto files = SplitFiles(in.rest.subspan(scriptLength), firstLength);
  auto a = OpenFuzzed(files[0]);
  if (!a) return 0;
  auto b = OpenFuzzed(files[1]);
  if (!b) b = a;
  Run run({std::move(*a), std::move(*b)}, kBudgets[in.params[4] % 4]);
  for (const Byte action : script) run.Act(action);
  return 0;
}
