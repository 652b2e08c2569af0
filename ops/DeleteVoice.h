#pragma once
#include <cstddef>
#include <span>

#include "format/Document.h"
#include "format/Status.h"

namespace quorvan {

// Removes voice n (from 1) with its parameter entry, waves, sample headers and wave data
// blocks where no other voice still uses them. All or nothing.
//
// Only the voice chunk goes when another voice has the same bank and program codes, or when
// no parameter entry carries them. Otherwise the first entry with the codes goes with its
// table slot, then every wave that no remaining entry plays, and every wave data block that
// only sample headers of those waves use. The remaining sample headers, the header table
// and the wave table are laid out anew, WaveRefs drop by the number of removed waves below
// them, the links of multi-header waves are rebased, and both chunk frames stay whole (exact
// size field, then 0 to 3 zero fill bytes). A file that fails the structure check is
// refused before anything changes. The image is shifted once, in place.
Status DeleteVoice(Document& doc, std::size_t n);

// DeleteVoice's refusal of voice n (no such voice, a damaged structure), or Ok.
Status DeleteRefusal(const Document& doc, std::size_t n);

// Deletes the voices `numbers` (from 1, each once, each naming a voice of `doc`, which
// passed the structure check) in one pass, with the bytes that deleting them one by one
// (the highest number first) gives. False, with nothing changed, for a file whose header
// links or layout make the steps of several entry removals differ from one: delete those
// voices one by one.
bool DeleteVoicesAtOnce(Document& doc, std::span<const std::size_t> numbers);

}  // namespace quorvan
