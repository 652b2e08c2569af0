#include "EditHistory.h"

#include <algorithm>

namespace quorvan {

void EditHistory::Begin(const Document& doc) { begun_ = doc; }  // reuses the copy's storage

bool EditHistory::Commit(int p, const Document& doc, int rowBefore, int rowAfter) {
  if (Unchanged(begun_, doc)) return false;
  Step step{p, current_[p], ++lastState_, rowBefore, rowAfter, Difference(begun_, doc)};
  for (const Step& dropped : redo_) bytes_ -= dropped.other.Bytes();
  redo_.clear();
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
    const auto gone = std::remove_if(steps->begin(), steps->end(), [&](const Step& s) { return s.pane == p; });
    for (auto it = gone; it != steps->end(); ++it) bytes_ -= it->other.Bytes();
    steps->erase(gone, steps->end());
  }
  current_[p] = saved_[p] = ++lastState_;
}

void EditHistory::Saved(int p) { saved_[p] = current_[p]; }

// The oldest undo steps go first; then the redo steps farthest ahead, but never the step
// just taken back.
void EditHistory::KeepWithinBudget() {
  while (bytes_ > budget_ && !undo_.empty()) {
    bytes_ -= undo_.front().other.Bytes();
    undo_.pop_front();
  }
  while (bytes_ > budget_ && redo_.size() > 1) {
    bytes_ -= redo_.front().other.Bytes();
    redo_.pop_front();
  }
}

}  // namespace quorvan
