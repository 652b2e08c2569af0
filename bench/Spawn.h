#pragma once
// Starting programs from a benchmark: spawned directly, no shell, so that every program and
// its baseline is started the same way.
#include <filesystem>
#include <string>
#include <vector>

namespace quorvan::bench {

// The program `name` in the folder of the running benchmark (quorvan-cli, quorvan-peak-rss).
std::filesystem::path BesideThisProgram(const char* name);

// Runs `args` (the program first, looked up on PATH) with its standard output into `out`
// (truncated), or /dev/null when `out` is empty; true when it exits 0.
bool Run(std::vector<std::string> args, const std::string& out = {});

}  // namespace quorvan::bench
