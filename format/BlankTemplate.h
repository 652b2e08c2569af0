#pragma once
// The 200-byte blank file: a PSR-S650 file with no voices, the document before any file is
// read.
#include <string_view>
#include <vector>

#include "Codecs.h"

namespace quorvan {

// The blank file as 400 upper-case hexadecimal digits, two per byte.
extern const std::string_view kBlankTemplateHex;

// The decoded blank file.
std::vector<Byte> BlankTemplate();

}  // namespace quorvan
