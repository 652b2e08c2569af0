#pragma once
// Where a sample header stands, read straight from the file's tables, for tests that look at
// a header's bytes after an edit.
#include <cstdint>

#include "format/Document.h"

namespace quorvan::test {

// The position of sample header h (from 0): the WaveSection's start plus the offset that the
// header's HeaderTable slot holds (the table begins at the section's HeaderTableOffset).
inline Pos HeaderPos(const Document& doc, std::uint32_t h) {
  const Pos section = doc.index.WaveSectionPos();
  return section + doc.image.Read32(section + doc.image.Read32(section + 4) + 4 * Pos{h});
}

}  // namespace quorvan::test
