// What each voice costs: sizes.
#include <exception>
#include <iostream>
#include <optional>
#include <string>

#include "Command.h"
#include "KeptMemory.h"
#include "Support.h"
#include "ops/InPieces.h"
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
  KeepFreedMemory();  // the figures are worked out in buffers freed as the command ends
  // Each file is read, checked and given its figures on a thread of its own where a second
  // one starts in time (else this one takes the target too); the refusals are told in the
  // order of the operands.
  Pane panes[2];
  std::string refusals[2];
  std::optional<FreedSizes> sizes[2];
  std::exception_ptr failures[2];
  const std::size_t files = call.operands.size();
  InPieces(files, 1, files - 1, [&] {
    return [&](std::size_t i, std::size_t) {
      try {
        refusals[i] = Loaded(call.operands[i], panes[i], WaveData::Map);
        if (!refusals[i].empty()) return;
        sizes[i].emplace(panes[i].doc);
        if (i == 0) refusals[0] = sizes[0]->Refusal();  // the target's makes every copy figure "-"
      } catch (...) {
        failures[i] = std::current_exception();
      }
    };
  });
  for (std::size_t i = 0; i < files; ++i) {
    if (failures[i]) std::rethrow_exception(failures[i]);
    if (!refusals[i].empty()) return Refuse(refusals[i]);
  }
  const FreedSizes* freed = &*sizes[0];
  const std::vector<std::size_t>& perVoice = freed->PerVoice();
  const std::vector<Added> added = files == 2 ? AddedSizes(*freed, *sizes[1]).PerVoice() : std::vector<Added>();
  // A mapped file shows what another program writes into it meanwhile: the figures of a file
  // that changed are refused.
  for (std::size_t i = 0; i < files; ++i) {
    if (const std::error_code e = ReadFileIntact(panes[i].doc)) {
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
    {"sizes", "FILE [TARGET]", "per voice: the bytes deleting it frees, and copying it into TARGET adds", 1, 2, false, {},
     {}, Sizes},
};

}  // namespace

std::span<const Command> SizesCommands() { return kCommands; }

}  // namespace quorvan::cli
