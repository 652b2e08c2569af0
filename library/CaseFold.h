#pragma once
// Letters without case, as the library matches them: text folded over all of Unicode (full
// case folding, so "Ü" and "ü" are alike and "ß" is "ss"), from the two encodings the library
// meets: voice names, one byte per character (Latin-1), and paths, UTF-8. A byte that is not
// part of valid UTF-8 stands for itself: it is alike only to the same byte.
#include <string>
#include <string_view>

namespace quorvan {

enum class TextEncoding { Latin1, Utf8 };

// The folded code points of `text`, into `out` (replacing what it held).
void FoldCase(std::string_view text, TextEncoding encoding, std::u32string& out);
std::u32string FoldCase(std::string_view text, TextEncoding encoding);

// Whether `text`, folded, contains `foldedPart` (a FoldCase result).
bool ContainsFolded(std::string_view text, TextEncoding encoding, std::u32string_view foldedPart);

}  // namespace quorvan
