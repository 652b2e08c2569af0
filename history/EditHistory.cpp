/*
 * Keeps undo and redo as two stacks of steps, each holding the journal and index that lead to its
 * other side. Begin attaches the journal of begun_ to a document; Commit turns it into an undo
 * step, or Abort rolls it back. One Move serves undo and redo alike by exchanging the two sides.
 */
#include "EditHistory.h"

#include <stdexcept>
#include <utility>

namespace quorvan {

std::size_t EditHistory::Side::Bytes() const {
  return sizeof(Step) + changes.Bytes() + index.VoicePos.capacity() * sizeof(Pos) +
         (index.VoiceSize.capacity() + index.VprmEntryOffset.capacity() + index.VprmEntrySize.capacity()) *
             sizeof(std::uint32_t);
}

std::size_t EditHistory::Step::Bytes() const {
  return other.Bytes() + (rowsBefore.rows.capacity() + rowsAfter.rows.capacity()) * sizeof(int);
}

void EditHistory::Begin(Document& doc) {
  if (doc.image.Journal() != nullptr)
    throw std::logic_error("EditHistory: a step begun on a document already recorded");
  begun_.index = doc.index;
  doc.image.Attach(&begun_.changes);
}

bool EditHistory::Commit(int p, Document& doc, RowSelection before, RowSelection after) {
  doc.image.Attach(nullptr);
  if (begun_.changes.Empty() && doc.index == begun_.index) return false;
  // With current_[p] at 4 and lastState_ at 6, the step leads from state 4 to 7. Numbers of undone
  // states are not used again, so a new edit cannot pass for the saved state.
  Step step{p, current_[p], ++lastState_, std::move(before), std::move(after), std::exchange(begun_, Side{})};
  step.other.changes.Shrink();
  while (!redo_.empty()) Drop(redo_, redo_.end() - 1);
  bytes_ += step.Bytes();
  undo_.push_back(std::move(step));
  current_[p] = lastState_;
  // A step larger than the whole budget is itself dropped here, so a true result does not promise
  // that an undo is available.
  KeepWithinBudget();
  return true;
}

void EditHistory::Abort(Document& doc) {
  doc.image.Attach(nullptr);
  begun_.changes.RollBack(doc.image);
  doc.index = std::move(begun_.index);
  begun_ = Side{};
}

std::optional<int> EditHistory::UndoPane() const {
  if (undo_.empty()) return std::nullopt;
  return undo_.back().pane;
}

std::optional<int> EditHistory::RedoPane() const {
  if (redo_.empty()) return std::nullopt;
  return redo_.back().pane;
}

RowSelection EditHistory::Undo(Document& doc) { return Move(undo_, redo_, doc, true); }
RowSelection EditHistory::Redo(Document& doc) { return Move(redo_, undo_, doc, false); }

// The step's records, rolled back, give the records that lead back again.
RowSelection EditHistory::Move(std::deque<Step>& from, std::deque<Step>& to, Document& doc, bool undo) {
  Step step = std::move(from.back());
  from.pop_back();
  // Replacing the records changes the step's size, so it leaves the total at its old size and
  // enters again at its new one.
  bytes_ -= step.Bytes();
  ImageJournal back;
  step.other.changes.RollBack(doc.image, &back);
  back.Shrink();
  step.other.changes = std::move(back);
  std::swap(doc.index, step.other.index);
  bytes_ += step.Bytes();
  current_[step.pane] = undo ? step.before : step.after;
  RowSelection rows = undo ? step.rowsBefore : step.rowsAfter;
  to.push_back(std::move(step));
  KeepWithinBudget();
  return rows;
}

void EditHistory::Opened(int p) {
  for (auto* steps : {&undo_, &redo_}) {
    for (auto it = steps->begin(); it != steps->end();) it = it->pane == p ? Drop(*steps, it) : it + 1;
  }
  // The same fresh number in both makes Unsaved false, and no earlier State of the pane equals it.
  current_[p] = saved_[p] = ++lastState_;
}

std::deque<EditHistory::Step>::iterator EditHistory::Drop(std::deque<Step>& steps, std::deque<Step>::iterator step) {
  bytes_ -= step->Bytes();
  return steps.erase(step);
}

void EditHistory::Saved(int p) { saved_[p] = current_[p]; }

// The oldest undo steps go first; then the redo steps farthest ahead, but never the step
// just taken back.
void EditHistory::KeepWithinBudget() {
  while (bytes_ > budget_ && !undo_.empty()) Drop(undo_, undo_.begin());
  while (bytes_ > budget_ && redo_.size() > 1) Drop(redo_, redo_.begin());
}

}  // namespace quorvan
