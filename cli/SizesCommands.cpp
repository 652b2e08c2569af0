// What each voice costs: sizes.
#include <iostream>
#include <string>

#include "Command.h"
#include "Support.h"
#include "system/CannotBeRead.h"
#include "text/EscapedText.h"
#include "ops/VoiceSizes.h"

namespace quorvan::cli {
namespace {

// One line per voice: "N FREED", or "N FREED ADDED" with a TARGET, ADDED "-" where the
// copy would be refused.
// Both files are mapped (or, where they cannot be, read without their wave data): the
// figures look at the tables, and the copy figures at the blocks of a length that both
// files have, nothing else.
int Sizes(const Invocation& call) {
  Pane file, target;
  if (!Load(call.operands[0], file, WaveData::Map)) return kRefused;
  const FreedSizes freed(file.doc);
  if (!freed.Refusal().empty()) return Refuse(freed.Refusal());
  const std::vector<std::size_t>& perVoice = freed.PerVoice();
  std::vector<Added> added;
  if (call.operands.size() == 2) {
    if (!Load(call.operands[1], target, WaveData::Map)) return kRefused;
    added = AddedSizes(freed, target.doc).PerVoice();
  }
  // A mapped file shows what another program writes into it meanwhile: the figures of a file
  // that changed are refused.
  const Pane* read[] = {&file, &target};
  for (std::size_t i = 0; i < call.operands.size(); ++i) {
    if (const std::error_code e = ReadFileIntact(read[i]->doc)) {
      return Refuse(EscapedPath(call.operands[i]) + ": " + CannotBeRead(e));
    }
  }
  std::string out;
  for (std::size_t n = 1; n <= perVoice.size(); ++n) {
    out += std::to_string(n) + ' ' + std::to_string(perVoice[n - 1]);
    if (!added.empty()) out += ' ' + (added[n - 1].bytes ? std::to_string(*added[n - 1].bytes) : std::string("-"));
    out += '\n';
  }
  std::cout << out;
  return kOk;
}

const Command kCommands[] = {
    {"sizes",
     "FILE [TARGET]",
     "per voice: the bytes deleting it frees, and copying it into TARGET adds",
     1,
     2,
     false,
     {},
     {},
     Sizes},
};

}  // namespace

std::span<const Command> SizesCommands() { return kCommands; }

}  // namespace quorvan::cli
