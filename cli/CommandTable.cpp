#include "Command.h"

namespace quorvan::cli {

// The groups. A new group is a *Commands.cpp file defining its function, declared here
// and named in the list below.
std::span<const Command> FileCommands();     // new, info, list, check, convert
std::span<const Command> VoiceCommands();    // delete, copy, extract, rename, move
std::span<const Command> EditorCommands();   // codes, show, set
std::span<const Command> SizesCommands();    // sizes
std::span<const Command> LibraryCommands();  // find, repeats, missing
std::span<const Command> TagCommands();      // tag, note, tags

std::vector<Command> AllCommands() {
  std::vector<Command> all;
  for (auto group : {FileCommands, VoiceCommands, EditorCommands, SizesCommands, LibraryCommands, TagCommands}) {
    const auto commands = group();
    all.insert(all.end(), commands.begin(), commands.end());
  }
  return all;
}

}  // namespace quorvan::cli
