// The voice library on the command line: find.
#include <iostream>

#include "Command.h"
#include "Support.h"
#include "app/JsonText.h"
#include "app/Utf8Path.h"
#include "format/EscapedText.h"
#include "library/ScanFolder.h"
#include "library/VoiceSearch.h"

namespace quorvan::cli {
namespace {

// FILE<TAB>N<TAB>CODES<TAB>NAME<TAB>FREED, the file name and the voice name escaped.
std::string TabLine(const std::string& file, const LibraryVoice& voice) {
  return file + '\t' + std::to_string(voice.number) + '\t' + voice.codes + '\t' + EscapedName(voice.name) + '\t' +
         std::to_string(voice.freed) + '\n';
}

// The same fields as one JSON object. A file name that is not UTF-8 has its bytes besides,
// in hex, since the JSON string cannot hold them.
std::string JsonLine(const std::string& file, const std::string& fileHex, const LibraryVoice& voice) {
  return "{\"file\":" + file + fileHex + ",\"number\":" + std::to_string(voice.number) + ",\"codes\":" +
         JsonString(voice.codes) + ",\"name\":" + JsonLatin1String(voice.name) + ",\"freed\":" +
         std::to_string(voice.freed) + "}\n";
}

std::string Hex(std::string_view bytes) {
  constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (const char c : bytes) {
    hex.push_back(kDigits[static_cast<unsigned char>(c) >> 4]);
    hex.push_back(kDigits[static_cast<unsigned char>(c) & 0x0F]);
  }
  return hex;
}

int Find(const Invocation& call) {
  const std::string& folder = call.operands[0];
  const VoiceSearch search(call.operands.size() > 1 ? call.operands[1] : std::string());
  const bool json = call.Flag("json");
  ScanEvents events;
  events.listed = [&](LibraryFile&& file) {
    const bool pathMatches = search.PathMatches(file);
    std::string fileText, fileHex;
    if (json) {
      fileText = JsonString(file.relative);
      if (!IsWellFormedUtf8(file.relative)) fileHex = ",\"file_hex\":\"" + Hex(file.relative) + '"';
    } else {
      fileText = EscapedPath(file.relative);
    }
    std::string lines;
    for (const LibraryVoice& voice : file.voices) {
      if (!search.Matches(voice, pathMatches)) continue;
      lines += json ? JsonLine(fileText, fileHex, voice) : TabLine(fileText, voice);
    }
    std::cout << lines;
  };
  events.unreadable = [](const ScanProblem& problem) {
    std::cerr << EscapedPath(problem.relative) << ": " << problem.reason << '\n';
  };
  const ScanResult result = ScanFolder(Utf8Path(folder), events);
  if (!result.folderError.empty()) return Refuse(EscapedPath(folder) + ": " + result.folderError);
  return kOk;
}

constexpr std::string_view kFindFlags[] = {"json"};

const Command kCommands[] = {
    {"find", "FOLDER [TEXT] [--json]",
     "the voices of every YEP file under FOLDER, or those whose name or file contains TEXT or whose codes begin with it;"
     " --json: one JSON object a line",
     1, 2, false, {}, kFindFlags, Find},
};

}  // namespace

std::span<const Command> LibraryCommands() { return kCommands; }

}  // namespace quorvan::cli
