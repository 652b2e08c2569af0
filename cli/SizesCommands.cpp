// What each voice costs: sizes.
#include <iostream>
#include <string>

#include "Command.h"
#include "Support.h"
#include "ops/VoiceSizes.h"

namespace quorvan::cli {
namespace {

// One line per voice: "N FREED", or "N FREED ADDED" with a TARGET, ADDED "-" where the
// copy would be refused.
// The freed figures need no wave data; the copy figures need the source's (the blocks it
// brings) and take the target's from its file where a block has a length the source has.
int Sizes(const Invocation& call) {
  const bool withTarget = call.operands.size() == 2;
  Pane file;
  if (!Load(call.operands[0], file, withTarget ? WaveData::Read : WaveData::Skip)) return kRefused;
  const FreedSizes freed(file.doc);
  if (!freed.Refusal().empty()) return Refuse(freed.Refusal());
  std::vector<Added> added;
  if (withTarget) {
    Pane target;
    if (!Load(call.operands[1], target, WaveData::Skip)) return kRefused;
    const FreedSizes into(target.doc);  // its structure check and header list serve the copies
    added = AddedSizes(freed, into).PerVoice();
  }
  std::string out;
  for (std::size_t n = 1; n <= freed.PerVoice().size(); ++n) {
    out += std::to_string(n) + ' ' + std::to_string(freed.PerVoice()[n - 1]);
    if (!added.empty()) out += ' ' + (added[n - 1].bytes ? std::to_string(*added[n - 1].bytes) : std::string("-"));
    out += '\n';
  }
  std::cout << out;
  return kOk;
}

const Command kCommands[] = {
    {"sizes", "FILE [TARGET]", "per voice: the bytes deleting it frees, and copying it into TARGET adds", 1, 2, false, {},
     Sizes},
};

}  // namespace

std::span<const Command> SizesCommands() { return kCommands; }

}  // namespace quorvan::cli
