// What each voice costs: sizes.
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <system_error>
#include <thread>

#include "Command.h"
#include "KeptMemory.h"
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
  KeepFreedMemory();  // the figures are worked out in buffers freed as the command ends
  // The target is read, checked and listed on a thread beside while the file's own figures
  // are worked out; the refusals are told in the order of the operands.
  Pane file, target;
  std::string targetRefusal;
  std::optional<FreedSizes> targetSizes;
  std::exception_ptr failure;
  const auto readTarget = [&] {
    try {
      targetRefusal = Loaded(call.operands[1], target, WaveData::Map);
      if (targetRefusal.empty()) targetSizes.emplace(target.doc);
    } catch (...) {
      failure = std::current_exception();
    }
  };
  std::optional<FreedSizes> freed;
  std::string refusal;
  {
    std::optional<std::jthread> beside;
    if (call.operands.size() == 2) {
      try {
        beside.emplace(readTarget);
      } catch (const std::system_error&) {
      }
    }
    refusal = Loaded(call.operands[0], file, WaveData::Map);
    if (refusal.empty()) {
      freed.emplace(file.doc);
      refusal = freed->Refusal();
    }
    if (call.operands.size() == 2 && !beside) readTarget();
  }
  if (!refusal.empty()) return Refuse(refusal);
  if (failure) std::rethrow_exception(failure);
  if (!targetRefusal.empty()) return Refuse(targetRefusal);
  const std::vector<std::size_t>& perVoice = freed->PerVoice();
  const std::vector<Added> added = targetSizes ? AddedSizes(*freed, *targetSizes).PerVoice() : std::vector<Added>();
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
    {"sizes", "FILE [TARGET]", "per voice: the bytes deleting it frees, and copying it into TARGET adds", 1, 2, false, {},
     {}, Sizes},
};

}  // namespace

std::span<const Command> SizesCommands() { return kCommands; }

}  // namespace quorvan::cli
