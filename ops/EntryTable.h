#pragma once
// Adding a parameter entry to the VPRM chunk.
#include <span>

#include "format/Document.h"

namespace quorvan {

// Appends `entry` behind the last parameter entry (in front of the WaveSection) and gives it
// a new slot at the end of the entry offset table: every slot moves back by 4, so each
// stored offset grows by 4, and VPRM size and VprmEntriesEnd grow by the entry's length + 4.
// The VPRM chunk keeps its frame: exactly its 0 to 3 zero fill bytes follow the data.
// The image is rebuilt in one pass. The caller checks that fewer than 999 entries exist.
void AppendEntry(Document& doc, std::span<const Byte> entry);

}  // namespace quorvan
