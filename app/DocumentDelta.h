#pragma once
// One side of an edit, kept against the other. Two states of a pane's document usually share
// their first and last bytes: then only the bytes between them are kept, with the index and
// the model text (a rename keeps a few bytes). When most bytes differ, as when an edit moves
// the wave data, the kept document is held whole, and going back is a swap.
#include <cstddef>

#include "format/Document.h"

namespace quorvan {

struct DocumentDelta {
  bool whole = false;
  std::size_t prefix = 0;  // not whole: the bytes both states share at the start
  std::size_t suffix = 0;  // and at the end, not overlapping the prefix in either
  // The kept state: whole, or its index and model text with only the bytes between the
  // shared start and end as its image.
  Document kept;

  // The memory the kept state takes.
  std::size_t Bytes() const;
};

// How to get back to `kept` from `shown`. `kept` keeps its bytes unless the delta takes it
// whole.
DocumentDelta Difference(Document&& kept, const Document& shown);

// True when the two documents are equal: their bytes, index and model text.
bool Unchanged(const Document& a, const Document& b);

// Puts the kept state into `shown`, and the state `shown` held into `delta`, so that the same
// call leads back. `shown` must be the document the delta was taken against.
void SwapSides(Document& shown, DocumentDelta& delta);

}  // namespace quorvan
