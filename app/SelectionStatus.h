#pragma once
// The status line of the main window: what the active pane's selection would cost.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "format/Model.h"

namespace quorvan {

struct SelectionFigures {
  std::size_t voices = 0;                 // selected in the active pane
  std::size_t freed = 0;                  // what deleting them frees
  std::optional<std::size_t> added;       // what copying them adds to the other pane
  std::string refusal;                    // without `added`: why the copy would be refused
  bool addedPending = false;              // `added` is still being worked out
  std::uint64_t otherLength = 0;          // the other pane's file now
  Model otherModel = Model::S650;         // and its model, for its limit
  std::string_view otherSide = "right";   // "left" or "right"
  std::size_t unplayed = 0;               // bytes of the active pane's waves that no entry plays
};

struct StatusLine {
  std::string text;
  bool tooBig = false;  // the other file would be at or above its limit: shown red
};

// "2 voices selected: Delete frees 1.24 MB. Copy adds 36 KB, right file then 15.02 MB."
// With "too big to save" and `tooBig` when the copy would take the other file to its limit,
// "Copy is refused: ..." when it would be refused, and a sentence on the unplayed waves when
// the pane has any ("Unplayed waves: 2.10 MB."; kUnplayedNote says what they are); "Copy
// adds ..." while the copy's figure is being worked out. "No voice
// selected." (and the unplayed waves) without a selection.
inline constexpr const char* kUnplayedNote =
    "Unplayed waves: waves that no voice plays. The first delete that removes a parameter entry removes them too.";

// What the figure of the other file after a copy counts, beside the gauge that shows it.
inline constexpr const char* kThenNote =
    "Sizes count KB of 1,024 and MB of 1,048,576 bytes. The file's size after the copy is its exact length; its "
    "size gauge shows that length plus 0.05 MB.";

StatusLine SelectionStatus(const SelectionFigures& figures, std::string_view decimalSeparator = ".");

// Its sentence on the copy alone: "Copy adds 36 KB, right file then 15.02 MB." (with "too big
// to save" and `tooBig` at the other file's limit), "Copy is refused: ...", or "Copy adds ..."
// while the figure is being worked out. The library window shows it for each pane.
StatusLine CopyStatus(const SelectionFigures& figures, std::string_view decimalSeparator = ".");

}  // namespace quorvan
