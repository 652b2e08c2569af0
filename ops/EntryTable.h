#pragma once
// Adding a parameter entry to the VPRM chunk.
#include <cstddef>
#include <cstdint>
#include <span>

#include "format/Document.h"
#include "format/ImageBuilder.h"

namespace quorvan {

// Appends `entry` behind the last parameter entry (in front of the WaveSection) and gives it
// a new slot at the end of the entry offset table: every slot moves back by 4, so each
// stored offset grows by 4, and VPRM size and VprmEntriesEnd grow by the entry's length + 4.
// The VPRM chunk keeps its frame: exactly its 0 to 3 zero fill bytes follow the data.
// The image is rebuilt in one pass. The caller checks that fewer than 999 entries exist.
void AppendEntry(Document& doc, std::span<const Byte> entry);

// The same edit for `count` entries appended one after the other, as pieces of a larger
// rebuild: adds to `out` the VPRM chunk of `doc` from its ID up to its WaveSection, with
// `count` zero slots in front of the entry offset table and `entries` (their bytes back to
// back) behind the last entry.
void AddEntriesWithAppended(ImageBuilder& out, const Document& doc, std::span<const Byte> entries, std::size_t count);

// For an image assembled with those pieces: records the appended entries (of `sizes`) in
// `index`, whose VprmPos already names the new VPRM chunk and whose VprmSize is still the old
// size, and writes the grown offset table, VPRM size and VprmEntriesEnd: the same as
// appending them one by one.
void RecordAppendedEntries(FileImage& image, FileIndex& index, std::span<const std::uint32_t> sizes);

}  // namespace quorvan
