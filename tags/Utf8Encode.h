#pragma once
// A code point written as UTF-8.
#include <string>

namespace quorvan {

// Appends `c` (at most U+10FFFF, no surrogate) to `out` in UTF-8.
void AppendUtf8(std::string& out, char32_t c);

}  // namespace quorvan
