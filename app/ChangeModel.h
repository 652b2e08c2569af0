#pragma once
// The Change button of a pane: toggles the keyboard model of the file it shows.
#include "Pane.h"
#include "format/Status.h"

namespace quorvan {

inline constexpr const char* kNothingToConvert = "Nothing to convert.";

// "Nothing to convert." while PanePath is empty (after a cancelled open dialog); otherwise
// ConvertModel on the pane's document.
Status ChangeModel(Pane& pane);

}  // namespace quorvan
