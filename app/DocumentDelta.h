#pragma once
// One side of an edit, kept against the other: two states of a pane's document share their
// first and last bytes, so only the bytes between them, the index and the model text are
// kept. A rename keeps a few bytes this way; an edit that moves the wave data keeps the span
// from the first to the last byte that differs.
#include <cstddef>
#include <string>
#include <vector>

#include "format/Document.h"

namespace quorvan {

struct DocumentDelta {
  std::size_t prefix = 0;    // bytes both states share at the start
  std::size_t suffix = 0;    // and at the end, not overlapping the prefix in either
  std::vector<Byte> middle;  // the kept state's bytes between them
  PaneIndex index;           // the kept state's index and model text
  std::string model;

  // The memory the kept state takes.
  std::size_t Bytes() const;
};

// How to get back to `kept` from `shown`.
DocumentDelta Difference(const Document& kept, const Document& shown);

// True when the two documents are equal: their bytes, index and model text.
bool Unchanged(const Document& a, const Document& b);

// Puts the kept state into `shown`, and the state `shown` held into `delta`, so that the same
// call leads back. `shown` must be the document the delta was taken against.
void SwapSides(Document& shown, DocumentDelta& delta);

}  // namespace quorvan
