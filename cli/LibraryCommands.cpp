// The voice library on the command line: find, and the voices that sound the same.
#include <iostream>
#include <unordered_map>

#include "Command.h"
#include "Support.h"
#include "app/Utf8Path.h"
#include "format/ParsePane.h"
#include "format/StructureCheck.h"
#include "library/ScanFolder.h"
#include "library/SoundFile.h"
#include "library/SoundGroups.h"
#include "library/VoiceSearch.h"

namespace quorvan::cli {
namespace {

// A file or voice name as an output field.
std::string Field(std::string_view text) { return std::string(text); }

std::string FindLine(const LibraryFile& file, const LibraryVoice& voice) {
  return Field(file.relative) + '\t' + std::to_string(voice.number) + '\t' + voice.codes + '\t' + Field(voice.name) + '\t' +
         std::to_string(voice.freed);
}

void PrintProblem(const ScanProblem& problem) { std::cerr << Field(problem.relative) << ": " << problem.reason << '\n'; }

// find --same: the whole pass first, since a voice's sixth field says whether any voice
// printed after it has its sound.
int FindSame(const std::string& folder, const VoiceSearch& search) {
  const FolderFiles found = FindYepFiles(Utf8Path(folder));
  if (!found.folderError.empty()) return Refuse(folder + ": " + found.folderError);
  for (const ScanProblem& problem : found.problems) PrintProblem(problem);
  struct Line {
    std::string text;
    std::uint32_t sound;
  };
  std::vector<Line> lines;
  std::unordered_map<std::uint32_t, std::pair<std::string, std::size_t>> groups;  // first FILE#N and members printed
  SoundEvents events;
  events.sounded = [&](SoundedFile&& sounded) {
    if (!sounded.reason.empty()) return PrintProblem({sounded.file.relative, sounded.reason, false});
    const LibraryFile& file = sounded.file;
    const bool pathMatches = search.PathMatches(file);
    for (const LibraryVoice& voice : file.voices) {
      if (!search.Matches(voice, pathMatches)) continue;
      const std::uint32_t sound = voice.sound;
      if (sound != kNoSound) {
        auto& group = groups.try_emplace(sound, Field(file.relative) + '#' + std::to_string(voice.number), 0).first->second;
        ++group.second;
      }
      lines.push_back({FindLine(file, voice), sound});
    }
  };
  GroupSounds(found.files, events);
  std::string out;
  for (const Line& line : lines) {
    const auto group = groups.find(line.sound);
    out += line.text + '\t' + (group != groups.end() && group->second.second > 1 ? group->second.first : "-") + '\n';
  }
  std::cout << out;
  return kOk;
}

int Find(const Invocation& call) {
  const std::string& folder = call.operands[0];
  const VoiceSearch search(call.operands.size() > 1 ? call.operands[1] : std::string());
  if (call.Flag("same")) return FindSame(folder, search);
  ScanEvents events;
  events.listed = [&](LibraryFile&& file) {
    const bool pathMatches = search.PathMatches(file);
    std::string lines;
    for (const LibraryVoice& voice : file.voices) {
      if (search.Matches(voice, pathMatches)) lines += FindLine(file, voice) + '\n';
    }
    std::cout << lines;
  };
  events.unreadable = PrintProblem;
  const ScanResult result = ScanFolder(Utf8Path(folder), events);
  if (!result.folderError.empty()) return Refuse(folder + ": " + result.folderError);
  return kOk;
}

int Repeats(const Invocation& call) {
  const std::string& file = call.operands[0];
  Pane pane;
  if (!Load(file, pane, WaveData::Read)) return kRefused;
  const Document& doc = pane.doc;
  if (const std::string refusal = StructureRefusal(doc.image, doc.index); !refusal.empty()) {
    return Refuse(file + ": " + refusal);
  }
  std::string out;
  for (const std::size_t n : RepeatedVoices(SoundFile(doc))) {
    out += std::to_string(n) + '\t' + Field(VoiceName(doc.image, doc.index, n)) + '\n';
  }
  std::cout << out;
  return kOk;
}

constexpr std::string_view kFindFlags[] = {"same"};

const Command kCommands[] = {
    {"find", "FOLDER [TEXT] [--same]",
     "the voices of every YEP file under FOLDER, or those whose name or file contains TEXT or whose codes begin with "
     "it; --same adds FILE#N of the first voice listed with the same sound, or - when no other has it",
     1, 2, false, {}, Find, kFindFlags},
    {"repeats", "FILE", "the voices of FILE whose sound an earlier voice of it has: N and the name, a tab between", 1, 1,
     false, {}, Repeats},
};

}  // namespace

std::span<const Command> LibraryCommands() { return kCommands; }

}  // namespace quorvan::cli
