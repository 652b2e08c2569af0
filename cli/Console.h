#pragma once
// The process's side of the command line: its arguments as UTF-8 text and standard output
// and error that pass bytes through unchanged, on every platform.
#include <string>
#include <vector>

namespace quorvan::cli {

// The arguments after the program's name, as UTF-8.
std::vector<std::string> Arguments(int argc, char** argv);

// An operand that is text rather than a file name (a voice name, a search text) as UTF-8:
// from the locale's encoding (LC_ALL, LC_CTYPE, LANG) on POSIX, where a file name stays the
// bytes it is; on Windows as Arguments gave it. Bytes that are not text in that encoding stay
// as they are.
std::string TypedText(const std::string& operand);

// stdout and stderr write "\n" as it is, never as CR LF.
void UseBinaryOutput();

}  // namespace quorvan::cli
