// The voice library on the command line: find.
#include <iostream>

#include "Command.h"
#include "Support.h"
#include "app/Utf8Path.h"
#include "library/ScanFolder.h"
#include "library/VoiceSearch.h"

namespace quorvan::cli {
namespace {

int Find(const Invocation& call) {
  const std::string& folder = call.operands[0];
  const VoiceSearch search(call.operands.size() > 1 ? call.operands[1] : std::string());
  ScanEvents events;
  events.listed = [&](LibraryFile&& file) {
    const bool pathMatches = search.PathMatches(file);
    std::string lines;
    for (const LibraryVoice& voice : file.voices) {
      if (!search.Matches(voice, pathMatches)) continue;
      lines += file.relative + '\t' + std::to_string(voice.number) + '\t' + voice.codes + '\t' + voice.name + '\t' +
               std::to_string(voice.freed) + '\n';
    }
    std::cout << lines;
  };
  events.unreadable = [](const ScanProblem& problem) { std::cerr << problem.relative << ": " << problem.reason << '\n'; };
  const ScanResult result = ScanFolder(Utf8Path(folder), events);
  if (!result.folderError.empty()) return Refuse(folder + ": " + result.folderError);
  return kOk;
}

const Command kCommands[] = {
    {"find", "FOLDER [TEXT]",
     "the voices of every YEP file under FOLDER, or those whose name or file contains TEXT or whose codes begin with it",
     1, 2, false, {}, Find},
};

}  // namespace

std::span<const Command> LibraryCommands() { return kCommands; }

}  // namespace quorvan::cli
