#pragma once
// Names and paths as they are written to a terminal, a line-based output or a message: no
// byte of a file name or a voice name can end a line, split a field or start a terminal
// sequence. A tab is written "\t", a newline "\n", a backslash "\\", and every other control
// character (C0, DEL, C1) "\xHH" with two upper-case hex digits per byte; everything else
// stays as it is. Reading "\xHH" as the byte HH gives back the original bytes.
#include <string>
#include <string_view>

namespace quorvan {

// A voice name, one byte per character (Latin-1), escaped; still Latin-1. C1 controls are
// the bytes 0x80..0x9F.
std::string EscapedName(std::string_view latin1);

// Whether a voice name (Latin-1) holds a control character: C0, DEL or C1.
bool HasControlCharacter(std::string_view latin1);

// A voice name as a message shows it: escaped as above, then UTF-8 as every message is.
std::string EscapedNameUtf8(std::string_view latin1);

// A voice name as a window shows it, in UTF-8: each C0 control character as its picture
// (U+2400..U+241F, a tab as U+2409), DEL as U+2421, a C1 control as U+FFFD, the rest as the
// Latin-1 letters they are.
std::string VisibleNameUtf8(std::string_view latin1);

// A file name or path in UTF-8, escaped; still UTF-8. Each byte that is not part of a
// well-formed UTF-8 character is written "\xHH", as is each byte of a C1 control character
// (U+0080..U+009F) and of a bidirectional embedding, override or isolate (U+202A..U+202E,
// U+2066..U+2069), which would turn the text around it. Where a backslash separates folders
// and no name can hold one (Windows), it stays as it is.
std::string EscapedPath(std::string_view utf8);

}  // namespace quorvan
