#pragma once
#include <cstddef>

#include "format/Document.h"
#include "format/Status.h"

namespace quorvan {

// Removes voice n (from 1) with its parameter entry, waves, sample headers and wave data
// blocks where no other voice still uses them. All or nothing.
Status DeleteVoice(Document& doc, std::size_t n);

}  // namespace quorvan
