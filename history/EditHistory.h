#pragma once
// The window's history of edits, over both panes: every edit of a pane is one step that can be
// undone and redone. While a step is open, the image of the pane records what the edit
// changes (an ImageJournal); the step keeps those records, the pane's index and model text
// on its other side, and the list rows selected on each side. Undo rolls the records back and
// records on the way how to redo them, so a step costs about what its edit changed, going
// either way. The steps together stay within a memory budget: the oldest go first. The
// history also knows, per pane, whether its document differs from the state it was last
// opened, started or saved in.
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "format/Document.h"
#include "format/ImageJournal.h"

namespace quorvan {

inline constexpr std::size_t kHistoryBudget = std::size_t{512} << 20;

// Rows of a pane's list (from 0, rising) and the current one among them; none: no rows and
// current -1.
struct RowSelection {
  std::vector<int> rows;
  int current = -1;
  bool operator==(const RowSelection&) const = default;
};

class EditHistory {
 public:
  explicit EditHistory(std::size_t budget = kHistoryBudget) : budget_(budget) {}
  EditHistory(const EditHistory&) = delete;
  EditHistory& operator=(const EditHistory&) = delete;

  // Before an edit of a pane: opens a step, which records the changes of `doc` until Commit
  // or Abort. `doc` stays in place until then.
  void Begin(Document& doc);
  // After the edit of pane p begun last: when the document changed, records a step with the
  // rows to select before and after it, drops the steps that could be redone, and returns true.
  bool Commit(int p, Document& doc, RowSelection before, RowSelection after);
  // Instead of Commit: puts the document back exactly as it was at Begin (a refusal or a
  // cancel half way through a command of many parts); no step is recorded.
  void Abort(Document& doc);

  // The pane whose step an undo or a redo would take back or do again.
  std::optional<int> UndoPane() const;
  std::optional<int> RedoPane() const;
  // Puts that pane's document (`doc`) back as before (after) the step; returns the rows to select.
  RowSelection Undo(Document& doc);
  RowSelection Redo(Document& doc);

  // A file was opened into pane p: its steps go, and its document counts as saved.
  void Opened(int p);
  void Saved(int p);
  // True when pane p holds edits that were not saved.
  bool Unsaved(int p) const { return current_[p] != saved_[p]; }
  // Pane p's document's state: an undo or a redo gives back the number it had in the state
  // it returns to, every other change a new one.
  std::uint64_t State(int p) const { return current_[p]; }

  std::size_t UndoSteps() const { return undo_.size(); }
  std::size_t RedoSteps() const { return redo_.size(); }
  // The memory the steps take.
  std::size_t Bytes() const { return bytes_; }

 private:
  // The pane's index and model text on the side of the step not shown, and the records that
  // lead there from the side shown.
  struct Side {
    ImageJournal changes;
    FileIndex index;
    std::string model;
    std::size_t Bytes() const;
  };
  struct Step {
    int pane = 0;
    std::uint64_t before = 0, after = 0;  // the pane's state before and after the edit
    RowSelection rowsBefore, rowsAfter;
    Side other;
    std::size_t Bytes() const;
  };
  RowSelection Move(std::deque<Step>& from, std::deque<Step>& to, Document& doc, bool undo);
  std::deque<Step>::iterator Drop(std::deque<Step>& steps, std::deque<Step>::iterator step);
  void KeepWithinBudget();

  std::size_t budget_;
  std::size_t bytes_ = 0;
  std::deque<Step> undo_;  // back: the step an undo takes back
  std::deque<Step> redo_;  // back: the step a redo does again
  Side begun_;             // the open step: its records, and the index and model at Begin
  std::uint64_t lastState_ = 0;
  std::array<std::uint64_t, 2> current_{}, saved_{};
};

}  // namespace quorvan
