#pragma once
#include "format/Document.h"
#include "format/Status.h"

namespace quorvan {

// Toggles the keyboard model of the whole file: a file showing "PSR-S650" becomes a
// PSR-A2000 file, any other becomes a PSR-S650 file. The length never changes.
Status ConvertModel(Document& doc);

}  // namespace quorvan
