#pragma once
// The voice list written to a file: the voice table as CSV, or as an HTML page when the
// file's name ends in .html or .htm (in any case).
#include <string>
#include <string_view>

#include "VoiceTablePage.h"
#include "format/Document.h"

namespace quorvan {

enum class VoiceListFormat { Csv, Html };

VoiceListFormat VoiceListFormatOf(std::string_view fileName);

// The bytes of the export of `doc` (which passes the structure check and holds every byte)
// in `format`; the page's heading from `heading`.
std::string VoiceListExport(const Document& doc, VoiceListFormat format, const VoicePageHeading& heading);

}  // namespace quorvan
