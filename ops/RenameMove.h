#pragma once
// Renaming a voice and moving it to another place in its file. Neither changes the length
// of the image or any size or offset field, so the PaneIndex stays valid.
#include <cstddef>
#include <string_view>

#include "format/Document.h"
#include "format/Status.h"

namespace quorvan {

// Renames voice n (from 1) to the answer of the rename box: blanks around it removed, at
// most 16 characters (one byte each), zero-filled. An empty result changes nothing.
// Sets `changed` when the name was written. Refused when n is not a voice of the file.
Status RenameVoice(Document& doc, std::size_t n, std::string_view answer, bool& changed);

// Moves voice `from` to place `to` (both from 1), as dragging it in the list does: the
// voices between the two places shift by one towards `from`, and the file's voice chunks
// follow the list. `from` equal to `to` changes nothing. Refused when either is not a
// voice of the file.
Status MoveVoice(Document& doc, std::size_t from, std::size_t to);

}  // namespace quorvan
