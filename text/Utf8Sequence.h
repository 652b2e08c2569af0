#pragma once
// Where UTF-8 text is taken apart byte by byte: how long the character at a place is.
#include <cstddef>
#include <string_view>

namespace quorvan {

// The length (1 to 4) of the well-formed UTF-8 character that begins at `at`, or 0 when the
// bytes there are not one: a stray continuation byte, a sequence cut short, an overlong
// form, a surrogate or a value above U+10FFFF.
std::size_t Utf8SequenceAt(std::string_view text, std::size_t at);

}  // namespace quorvan
