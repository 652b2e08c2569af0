#pragma once
// Fixed-width text fields: one byte per character, zero bytes behind the text.
#include <span>
#include <string>
#include <string_view>

#include "Codecs.h"

namespace quorvan {

// The field as shown: leading and trailing blanks removed, then cut before the first zero
// byte (blanks in front of that zero byte stay). Bytes map one to one to chars.
std::string FieldText(std::span<const Byte> field);

// Text of one byte per character (Latin-1) as UTF-8, for messages.
std::string Latin1ToUtf8(std::string_view text);

// `text` without its leading and trailing blanks (' ' only).
std::string_view TrimBlanks(std::string_view text);

}  // namespace quorvan
