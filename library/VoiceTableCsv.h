#pragma once
// The voice table as CSV (RFC 4180) for spreadsheet programs: UTF-8 with a byte order mark
// (so that those on Windows read the accents), CR LF line ends, a header row.
#include <span>
#include <string>

#include "VoiceTable.h"

namespace quorvan {

// Columns Number, MSB, LSB, PC, Name, Frees (bytes), Same sound as (a voice number, or
// empty). A field holding a comma, a double quote, a CR or an LF is quoted, its quotes
// doubled.
std::string VoiceTableCsv(std::span<const VoiceRow> rows);

}  // namespace quorvan
