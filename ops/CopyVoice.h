#pragma once
#include <cstddef>

#include "format/Document.h"
#include "format/Status.h"

namespace quorvan {

// Copies voice n (from 1) of `source` into `target` as its last voice, with its own
// parameter entry and the waves, sample headers and wave data it needs, converted to the
// target's model; a clash of codes gives the copy the lowest free program number from 0.
// The target is rebuilt once, in place when its storage has room. The source is only read.
// All or nothing: refused with the reason, the target unchanged, when n names no voice,
// either file fails the structure check, the target holds 1000 voices or 999 entries, no
// source entry has the voice's codes, no program number 0..255 is free, or the target would
// need more than 32768 waves or a sample header index above 65535.
Status CopyVoice(const Document& source, std::size_t n, Document& target);

}  // namespace quorvan
