#pragma once
// The window's history of edits, over both panes: every edit of a pane is one step that can be
// undone and redone. A step keeps the pane's document on its other side (as a DocumentDelta)
// and the list row selected on each side. The steps together stay within a memory budget: the
// oldest go first. The history also knows, per pane, whether its document differs from the
// state it was last opened, started or saved in.
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>

#include "DocumentDelta.h"

namespace quorvan {

inline constexpr std::size_t kHistoryBudget = std::size_t{512} << 20;

class EditHistory {
 public:
  explicit EditHistory(std::size_t budget = kHistoryBudget) : budget_(budget) {}

  // Before an edit of a pane: keeps a copy of its document, to compare with afterwards.
  void Begin(const Document& doc);
  // After the edit of pane p begun last: when the document changed, records a step with the
  // rows selected before and after, drops the steps that could be redone, and returns true.
  bool Commit(int p, const Document& doc, int rowBefore, int rowAfter);

  // The pane whose step an undo or a redo would take back or do again.
  std::optional<int> UndoPane() const;
  std::optional<int> RedoPane() const;
  // Puts that pane's document (`doc`) back as before (after) the step; returns the row to select.
  int Undo(Document& doc);
  int Redo(Document& doc);

  // A file was opened into pane p: its steps go, and its document counts as saved.
  void Opened(int p);
  void Saved(int p);
  // True when pane p holds edits that were not saved.
  bool Unsaved(int p) const { return current_[p] != saved_[p]; }

  std::size_t UndoSteps() const { return undo_.size(); }
  std::size_t RedoSteps() const { return redo_.size(); }
  // The memory the steps take; the copy Begin takes (one document) comes on top.
  std::size_t Bytes() const { return bytes_; }

 private:
  struct Step {
    int pane = 0;
    std::uint64_t before = 0, after = 0;  // the pane's state before and after the edit
    int rowBefore = -1, rowAfter = -1;
    DocumentDelta other;  // the pane's document on the side of the step not shown
  };
  int Move(std::deque<Step>& from, std::deque<Step>& to, Document& doc, bool undo);
  std::deque<Step>::iterator Drop(std::deque<Step>& steps, std::deque<Step>::iterator step);
  void KeepWithinBudget();

  std::size_t budget_;
  std::size_t bytes_ = 0;
  std::deque<Step> undo_;  // back: the step an undo takes back
  std::deque<Step> redo_;  // back: the step a redo does again
  Document begun_;
  std::uint64_t lastState_ = 0;
  std::array<std::uint64_t, 2> current_{}, saved_{};
};

}  // namespace quorvan
