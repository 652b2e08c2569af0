#include "EditHistory.h"

namespace quorvan {

// The copy reuses the storage of the last one (or of a dropped step), with the room the pane's
// storage has, so that an undo that swaps it in leaves the pane its room to grow.
void EditHistory::Begin(const Document& doc) {
  begun_.image.Reserve(doc.image.Bytes().capacity());
  begun_ = doc;
}

bool EditHistory::Commit(int p, const Document& doc, int rowBefore, int rowAfter) {
  if (Unchanged(begun_, doc)) return false;
  Step step{p, current_[p], ++lastState_, rowBefore, rowAfter, Difference(std::move(begun_), doc)};
  while (!redo_.empty()) Drop(redo_, redo_.end() - 1);
  bytes_ += step.other.Bytes();
  undo_.push_back(std::move(step));
  current_[p] = lastState_;
  KeepWithinBudget();
  return true;
}

std::optional<int> EditHistory::UndoPane() const {
  if (undo_.empty()) return std::nullopt;
  return undo_.back().pane;
}

std::optional<int> EditHistory::RedoPane() const {
  if (redo_.empty()) return std::nullopt;
  return redo_.back().pane;
}

int EditHistory::Undo(Document& doc) { return Move(undo_, redo_, doc, true); }
int EditHistory::Redo(Document& doc) { return Move(redo_, undo_, doc, false); }

int EditHistory::Move(std::deque<Step>& from, std::deque<Step>& to, Document& doc, bool undo) {
  Step step = std::move(from.back());
  from.pop_back();
  bytes_ -= step.other.Bytes();
  SwapSides(doc, step.other);
  bytes_ += step.other.Bytes();
  current_[step.pane] = undo ? step.before : step.after;
  const int row = undo ? step.rowBefore : step.rowAfter;
  to.push_back(std::move(step));
  KeepWithinBudget();
  return row;
}

void EditHistory::Opened(int p) {
  for (auto* steps : {&undo_, &redo_}) {
    for (auto it = steps->begin(); it != steps->end();) it = it->pane == p ? Drop(*steps, it) : it + 1;
  }
  // One fresh number for both makes the pane count as saved.
  current_[p] = saved_[p] = ++lastState_;
}

// A whole document that a dropped step held becomes the storage of the next copy.
std::deque<EditHistory::Step>::iterator EditHistory::Drop(std::deque<Step>& steps, std::deque<Step>::iterator step) {
  bytes_ -= step->other.Bytes();
  if (step->other.whole && begun_.image.Bytes().capacity() < step->other.kept.image.Bytes().capacity()) {
    begun_ = std::move(step->other.kept);
  }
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
