/*
 * Picks the export format from the ending of the file name, and builds the voice rows once for
 * whichever writer, HTML page or CSV, that format calls for.
 */
#include "VoiceListExport.h"

#include "VoiceTable.h"
#include "VoiceTableCsv.h"

namespace quorvan {
namespace {

bool EndsWithoutCase(std::string_view text, std::string_view ending) {
  if (text.size() < ending.size()) return false;
  for (std::size_t i = 0; i < ending.size(); ++i) {
    // Only the text is lowered, and only its ASCII letters, so `ending` must come in lower case:
    // "LIST.HTM" matches ".htm".
    char c = text[text.size() - ending.size() + i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    if (c != ending[i]) return false;
  }
  return true;
}

}  // namespace

VoiceListFormat VoiceListFormatOf(std::string_view fileName) {
  return EndsWithoutCase(fileName, ".html") || EndsWithoutCase(fileName, ".htm") ? VoiceListFormat::Html
                                                                                 : VoiceListFormat::Csv;
}

std::string VoiceListExport(const Document& doc, VoiceListFormat format, const VoicePageHeading& heading) {
  const std::vector<VoiceRow> rows = VoiceTable(doc);
  return format == VoiceListFormat::Html ? VoiceTablePage(heading, rows) : VoiceTableCsv(rows);
}

}  // namespace quorvan
