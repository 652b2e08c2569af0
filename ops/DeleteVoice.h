#pragma once
#include <cstddef>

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

// The list row to select after deleting row `deletedRow` (from 0) when `rowsLeft` rows
// remain: the row that took its place, else the new last row; -1 when the list is empty.
int SelectedRowAfterDelete(std::size_t deletedRow, std::size_t rowsLeft);

}  // namespace quorvan
