#pragma once
// Voices saved as a file of their own, and the names the save dialogs propose for the
// exports of a pane.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "format/Document.h"
#include "format/Model.h"
#include "format/Status.h"

namespace quorvan {

// `out` becomes the blank file of `model` with `voices` (from 1) of `source` copied into it
// in that order, as a copy into a new file would leave it; a refusal of the copy, or a
// result past the model's size limit, leaves `out` as it was.
Status ExtractVoices(const Document& source, std::span<const std::size_t> voices, Model model, Document& out);

// The pane's path without its extension (".yep" in any case, or none), then `ending`:
// "banks/My voices.yep" with "-selection.yep" gives "banks/My voices-selection.yep".
std::string ExportName(const std::string& panePath, std::string_view ending);

}  // namespace quorvan
