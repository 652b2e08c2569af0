#pragma once
// The figures of the main window's status line: what the active pane's selection would cost.
#include <cstddef>
#include <cstdint>
#include <optional>

#include "format/Message.h"
#include "format/Model.h"

namespace quorvan {

struct SelectionFigures {
  std::size_t voices = 0;            // selected in the active pane
  std::size_t freed = 0;             // what deleting them frees
  std::optional<std::size_t> added;  // what copying them adds to the other pane
  Message refusal;                   // without `added`: why the copy would be refused
  bool addedPending = false;         // `added` is still being worked out
  std::uint64_t otherLength = 0;     // the other pane's file now
  Model otherModel = Model::S650;    // and its model, for its limit
  int otherPane = 1;                 // 0: the left file's, 1: the right file's
  std::size_t unplayed = 0;          // bytes of the active pane's waves that no entry plays
};

// The other file's length after the copy: `added` worked out and shown.
inline std::uint64_t LengthAfterCopy(const SelectionFigures& f) { return f.otherLength + f.added.value_or(0); }

// Whether the copy would take the other file to its limit or past it: the status line is red.
bool CopyTooBig(const SelectionFigures& figures);

}  // namespace quorvan
