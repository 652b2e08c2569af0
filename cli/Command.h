#pragma once
// The command table of quorvan-cli. Each group of commands lives in its own file and lists
// its commands; CommandTable.cpp names the groups.
#include <cstddef>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quorvan::cli {

enum Exit : int { kOk = 0, kRefused = 1, kUsage = 2 };

// One command line, split into operands, the output file of -o, --NAME VALUE options and
// --NAME flags.
struct Invocation {
  std::vector<std::string> operands;
  std::optional<std::string> out;
  std::vector<std::pair<std::string, std::string>> options;
  std::vector<std::string> flags;

  bool Flag(std::string_view name) const {
    for (const std::string& flag : flags) {
      if (flag == name) return true;
    }
    return false;
  }

  // Every value of a repeatable option, in the order given.
  std::vector<std::string> Options(std::string_view name) const {
    std::vector<std::string> values;
    for (const auto& [key, value] : options) {
      if (key == name) values.push_back(value);
    }
    return values;
  }

  std::optional<std::string> Option(std::string_view name) const {
    for (const auto& [key, value] : options) {
      if (key == name) return value;
    }
    return std::nullopt;
  }
};

struct Command {
  std::string_view name;
  std::string_view usage;    // operands as the help shows them, e.g. "FILE N -o OUT"
  std::string_view summary;  // one line
  std::size_t minOperands;
  std::size_t maxOperands;
  bool writes;                                // needs -o OUT
  std::span<const std::string_view> options;  // accepted --NAME VALUE options
  std::span<const std::string_view> flags;    // accepted --NAME flags, which take no value
  int (*run)(const Invocation&);
  std::span<const std::string_view> repeatable = {};  // options that may be given more than once
};

// Bad usage: the command's usage line goes to stderr and the exit code is 2.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A refusal found before the command reads anything: the message goes to stderr and the
// exit code is 1.
struct Refusal : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Every command, in help order.
std::vector<Command> AllCommands();

}  // namespace quorvan::cli
