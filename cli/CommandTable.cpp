#include "Command.h"

namespace quorvan::cli {

// The groups; a new group is a file defining its function and one line here.
std::span<const Command> FileCommands();   // new, info, list, check, convert
std::span<const Command> VoiceCommands();  // delete, copy, rename, move

std::vector<Command> AllCommands() {
  std::vector<Command> all;
  for (auto group : {FileCommands, VoiceCommands}) {
    const auto commands = group();
    all.insert(all.end(), commands.begin(), commands.end());
  }
  return all;
}

std::optional<std::string> Invocation::Option(std::string_view name) const {
  for (const auto& [key, value] : options) {
    if (key == name) return value;
  }
  return std::nullopt;
}

}  // namespace quorvan::cli
