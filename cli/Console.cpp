// POSIX: the arguments arrive as the bytes the user typed (UTF-8), and the streams are binary.
#include "Console.h"

namespace quorvan::cli {

std::vector<std::string> Arguments(int argc, char** argv) { return std::vector<std::string>(argv + 1, argv + argc); }

void UseBinaryOutput() {}

}  // namespace quorvan::cli
