#pragma once
#include <cstddef>

#include "format/Document.h"
#include "format/Status.h"

namespace quorvan {

// Copies voice n (from 1) of `source` into `target` as its last voice, with its own
// parameter entry and the waves, sample headers and wave data it needs, converted to the
// target's model. The source is only read. All or nothing.
Status CopyVoice(const Document& source, std::size_t n, Document& target);

}  // namespace quorvan
