#pragma once
// The process's side of the command line: its arguments as UTF-8 text, and standard output
// and error. Redirected to a file or a pipe, they pass the bytes through unchanged, each
// "\n" as it is, on every platform.
#include <string>
#include <string_view>
#include <vector>

namespace quorvan::cli {

// The arguments after the program's name, as UTF-8.
std::vector<std::string> Arguments(int argc, char** argv);

// An operand that is text rather than a file name (a voice name, a search text) as UTF-8:
// from the locale's encoding (LC_ALL, LC_CTYPE, LANG) on POSIX, where a file name stays the
// bytes it is; on Windows as Arguments gave it. Bytes that are not text in that encoding stay
// as they are.
std::string TypedText(const std::string& operand);

// Sets up stdout and stderr before anything is written. On Windows, one that is a console
// takes the UTF-8 written to it as Unicode text with CR LF line ends.
void SetUpOutput();

// A voice name (Latin-1) escaped as stdout takes it: its Latin-1 bytes, or UTF-8 where
// stdout is a console that shows Unicode text.
std::string OutputName(std::string_view latin1);

}  // namespace quorvan::cli
