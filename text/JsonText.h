#pragma once
// Text as JSON string values, for output that scripts read. The values are plain ASCII: every
// character outside printable ASCII is written as a \u escape, so the line can carry no
// terminal sequence and no line end of its own.
#include <string>
#include <string_view>

namespace quorvan {

// UTF-8 text as a quoted JSON string. A byte that is not part of a well-formed UTF-8
// character becomes U+FFFD (so a path that is not UTF-8 needs its bytes given besides).
std::string JsonString(std::string_view utf8);

// Text of one byte per character (Latin-1, as voice names are) as a quoted JSON string: byte
// 0xE9 is "\u00e9".
std::string JsonLatin1String(std::string_view latin1);

// Whether every byte of `text` is part of a well-formed UTF-8 character.
bool IsWellFormedUtf8(std::string_view text);

}  // namespace quorvan
