#pragma once
#include <cstddef>
#include <string_view>

#include "format/Document.h"
#include "format/Status.h"

namespace quorvan {

// Renames voice n (from 1) to the answer of the rename box: blanks around it removed, at
// most 16 characters, zero-filled. An empty result changes nothing. Sets `changed`.
Status RenameVoice(Document& doc, std::size_t n, std::string_view answer, bool& changed);

// Moves voice `from` to place `to` (both from 1), as dragging it in the list does.
Status MoveVoice(Document& doc, std::size_t from, std::size_t to);

}  // namespace quorvan
