#pragma once
// Starts a built program with arguments given as UTF-8 text, as a user's shell would, and
// catches what it prints.
#include <string>
#include <vector>

namespace quorvan::test {

struct ProgramResult {
  int exit = -1;  // -1 when the program did not end by itself
  std::string out, err;
};

// Runs `program` with `args` and waits for it to end.
ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& args);

}  // namespace quorvan::test
