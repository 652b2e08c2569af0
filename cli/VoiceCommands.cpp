// Commands on single voices: delete, copy, rename, move.
#include <sstream>

#include "Command.h"
#include "Support.h"
#include "ops/CopyVoice.h"
#include "ops/DeleteVoice.h"
#include "ops/RenameMove.h"

namespace quorvan::cli {
namespace {

int Delete(const Invocation& call) {
  const std::size_t n = Number(call.operands[1], "N");
  Pane pane;
  if (!Load(call.operands[0], pane, WaveData::Skip)) return kRefused;
  const Status deleted = DeleteVoice(pane.doc, n);
  return Finish(deleted, pane.doc, *call.out);
}

// "3,1,2" -> {3, 1, 2}.
std::vector<std::size_t> NumberList(const std::string& text) {
  std::vector<std::size_t> numbers;
  std::stringstream items(text);
  std::string item;
  while (std::getline(items, item, ',')) numbers.push_back(Number(item, "N"));
  if (numbers.empty() || text.back() == ',') throw UsageError("N must be a list of numbers: \"" + text + "\"");
  return numbers;
}

int Copy(const Invocation& call) {
  const std::vector<std::size_t> numbers = NumberList(call.operands[1]);
  Pane source, target;
  // The copied waves come out of the source's memory; the target's wave data is looked at
  // only where a copied block may match one of its own.
  if (!Load(call.operands[0], source, WaveData::Read) || !Load(call.operands[2], target, WaveData::Skip)) {
    return kRefused;
  }
  // Every copy goes into the one target document; a refusal of any voice writes nothing.
  for (std::size_t n : numbers) {
    if (Status copied = CopyVoice(source.doc, n, target.doc); !copied.ok()) {
      return Refuse("Voice " + std::to_string(n) + ": " + copied.message());
    }
  }
  return Finish(Status::Ok(), target.doc, *call.out);
}

int Rename(const Invocation& call) {
  const std::size_t n = Number(call.operands[1], "N");
  Pane pane;
  if (!Load(call.operands[0], pane, WaveData::Skip)) return kRefused;
  bool changed = false;
  const Status renamed = RenameVoice(pane.doc, n, call.operands[2], changed);
  return Finish(renamed, pane.doc, *call.out);
}

int Move(const Invocation& call) {
  const std::size_t from = Number(call.operands[1], "FROM");
  const std::size_t to = Number(call.operands[2], "TO");
  Pane pane;
  if (!Load(call.operands[0], pane, WaveData::Skip)) return kRefused;
  const Status moved = MoveVoice(pane.doc, from, to);
  return Finish(moved, pane.doc, *call.out);
}

const Command kCommands[] = {
    {"delete", "FILE N -o OUT", "delete voice N with what no other voice uses", 2, 2, true, {}, Delete},
    {"copy", "SRC N[,N2,...] DST -o OUT", "copy voices of SRC, in that order, into DST", 3, 3, true, {}, Copy},
    {"rename", "FILE N NAME -o OUT", "rename voice N (a blank name changes nothing)", 3, 3, true, {}, Rename},
    {"move", "FILE FROM TO -o OUT", "move voice FROM to place TO", 3, 3, true, {}, Move},
};

}  // namespace

std::span<const Command> VoiceCommands() { return kCommands; }

}  // namespace quorvan::cli
