#pragma once
// A file's voices as rows of a table, for the voice list as CSV and as an HTML page: the
// codes, the name, what deleting the voice alone frees and another voice of the file with
// the same sound.
#include <cstddef>
#include <string>
#include <vector>

#include "format/Document.h"

namespace quorvan {

struct VoiceRow {
  std::size_t number = 0;             // from 1
  unsigned msb = 0, lsb = 0, pc = 0;  // pc from 1, as the list shows it
  std::string name;                   // the file's Latin-1 bytes
  std::size_t frees = 0;              // what deleting this voice alone frees
  // The first other voice of the file that sounds the same, 0 when none does.
  std::size_t sameAs = 0;
};

// One row per voice of `doc` in list order. `doc` passes the structure check and holds
// every byte (its wave data too).
std::vector<VoiceRow> VoiceTable(const Document& doc);

// Latin-1 text as UTF-8 for a table cell: control characters other than tab, line feed and
// carriage return (C0, DEL, C1) become U+FFFD, so that no cell sends a terminal sequence.
std::string CellText(std::string_view latin1);

}  // namespace quorvan
