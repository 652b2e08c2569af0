#pragma once
// Converting the keyboard model of the file a pane shows.
#include "Pane.h"
#include "format/Status.h"

namespace quorvan {

// "Nothing to convert." while PanePath is empty (after a cancelled open dialog); otherwise
// ConvertModel on the pane's document.
Status ConvertPaneModel(Pane& pane);

}  // namespace quorvan
