/*
 * Appends the rows to one string as CSV; the name alone goes through CellText and the quoting,
 * since the other fields hold only digits or nothing.
 */
#include "VoiceTableCsv.h"

namespace quorvan {
namespace {

void AppendField(std::string& out, std::string_view field) {
  if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
    out += field;
    return;
  }
  out += '"';
  for (const char c : field) {
    // The name Pad "B" is written as "Pad ""B""".
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

}  // namespace

std::string VoiceTableCsv(std::span<const VoiceRow> rows) {
  std::string out = "\xEF\xBB\xBFNumber,MSB,LSB,PC,Name,Frees (bytes),Same sound as\r\n";
  for (const VoiceRow& row : rows) {
    out += std::to_string(row.number) + ',' + std::to_string(row.msb) + ',' + std::to_string(row.lsb) + ',' +
           std::to_string(row.pc) + ',';
    AppendField(out, CellText(row.name));
    out += ',' + std::to_string(row.frees) + ',';
    // 0 means that no other voice sounds the same, and leaves the field empty rather than showing
    // a voice 0.
    if (row.sameAs != 0) out += std::to_string(row.sameAs);
    out += "\r\n";
  }
  return out;
}

}  // namespace quorvan
