#pragma once
// The process's side of the command line: its arguments as UTF-8 text and standard output
// and error that pass bytes through unchanged, on every platform.
#include <string>
#include <vector>

namespace quorvan::cli {

// The arguments after the program's name, as UTF-8.
std::vector<std::string> Arguments(int argc, char** argv);

// stdout and stderr write "\n" as it is, never as CR LF.
void UseBinaryOutput();

}  // namespace quorvan::cli
