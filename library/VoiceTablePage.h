#pragma once
// The voice table as one HTML page ready to print: the file's name, model, size and date
// on top, then a table of the voices.
#include <cstdint>
#include <span>
#include <string>

#include "VoiceTable.h"

namespace quorvan {

struct VoicePageHeading {
  std::string fileName;  // UTF-8 (a byte that is not part of a well-formed character shows as U+FFFD)
  std::string model;
  std::uint64_t bytes = 0;
  std::string date;  // as the caller writes it
};

// The page, UTF-8, every text escaped for HTML.
std::string VoiceTablePage(const VoicePageHeading& heading, std::span<const VoiceRow> rows);

}  // namespace quorvan
