#pragma once
// The plain-text list of a pane's voices with their codes, as the voice list window shows it.
#include <string>
#include <string_view>

#include "format/Document.h"

namespace quorvan {

// The file name line, an empty line, "MSB-LSB-PC   Voice name", 23 "=", then one line per
// voice: MSB, LSB and PC (program byte + 1) as three-digit numbers joined by "-", two
// blanks, the name as `nameText` writes it (the file's Latin-1 bytes when null). Every line
// ends with `lineEnd` (CR LF in the window).
std::string VoiceListText(std::string_view fileName, const Document& doc, std::string_view lineEnd = "\r\n",
                          std::string (*nameText)(std::string_view latin1) = nullptr);

}  // namespace quorvan
