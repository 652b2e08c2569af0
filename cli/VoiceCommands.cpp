// Commands on voices: delete, copy, extract, rename, move.
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <system_error>
#include <thread>

#include "Command.h"
#include "KeptMemory.h"
#include "Support.h"
#include "TypedName.h"
#include "app/SaveFile.h"
#include "system/CannotBeRead.h"
#include "app/Startup.h"
#include "text/EscapedText.h"
#include "format/Model.h"
#include "ops/ManyVoices.h"
#include "ops/RenameMove.h"

namespace quorvan::cli {
namespace {

// A thread that drops `doc`; none (and `doc` dropped here) where the system gives no thread.
std::optional<std::jthread> ReleasedMeanwhile(Document&& doc) {
  try {
    return std::jthread([held = std::move(doc)]() mutable { held = Document(); });
  } catch (const std::system_error&) {
    return std::nullopt;
  }
}

// "3,1,2" -> {3, 1, 2}.
std::vector<std::size_t> NumberList(const std::string& text) {
  std::vector<std::size_t> numbers;
  std::stringstream items(text);
  std::string item;
  while (std::getline(items, item, ',')) numbers.push_back(VoiceNumber(item, "N"));
  if (numbers.empty() || text.back() == ',') throw UsageError("N must be a list of numbers: \"" + text + "\"");
  return numbers;
}

int Delete(const Invocation& call) {
  const std::vector<std::size_t> numbers = NumberList(call.operands[1]);
  std::vector<std::size_t> sorted = numbers;
  std::sort(sorted.begin(), sorted.end());
  if (const auto twice = std::adjacent_find(sorted.begin(), sorted.end()); twice != sorted.end()) {
    throw UsageError("voice " + std::to_string(*twice) + " is named twice");
  }
  Pane pane;
  if (!Load(call.operands[0], pane, WaveData::Skip)) return kRefused;
  const Status deleted = DeleteVoices(pane.doc, numbers);
  return Finish(deleted, pane, *call.out);
}

// Copies the voices `numbers` of SRC (operand 0) into the target that `targetFor` loads or
// makes once SRC is loaded (false after it printed why it refused), then writes OUT.
int CopyInto(const Invocation& call, const std::vector<std::size_t>& numbers,
             const std::function<bool(const Document& source, Pane& target)>& targetFor) {
  KeepFreedMemory();  // a copy of many voices plans into buffers it frees as it builds the result
  Pane source, target;
  // The source is mapped, so that only the pages of the blocks copied or compared are read;
  // the target's wave data is looked at only where a copied block may match one of its own.
  if (!Load(call.operands[0], source, WaveData::Map) || !targetFor(source.doc, target)) return kRefused;
  // A result past Save's size limit is refused before a byte of it is built.
  const Model model = ModelOf(target.doc);
  const LengthCheck fits = [&model](std::uint64_t length) { return CheckSizeLimit(model, length); };
  const bool mapped = source.doc.image.Unread().empty();  // or a file without wave data
  if (!mapped) {
    // Not mapped (a small file, or no mappings here): the copied blocks come out of the
    // source's memory, read whole once the tables do not refuse the copy.
    if (std::optional<Status> refused = CopyVoicesRefusedByTables(source.doc, numbers, target.doc)) {
      return Finish(*refused, target, *call.out);
    }
    if (!Load(call.operands[0], source, WaveData::Read)) return kRefused;
  }
  const Status copied = CopyVoices(source.doc, numbers, target.doc, {}, fits);
  // A mapped file shows what another program writes into it meanwhile: a copy out of a file
  // that changed is refused.
  if (const std::error_code e = copied.ok() && mapped ? ReadFileIntact(source.doc) : std::error_code()) {
    return Refuse(EscapedPath(call.operands[0]) + ": " + CannotBeRead(e));
  }
  // The source's memory (most of it the pages of its mapping) goes back on a thread of its
  // own while the result is written and flushed.
  const std::optional<std::jthread> released = ReleasedMeanwhile(std::move(source.doc));
  return Finish(copied, target, *call.out);
}

int Copy(const Invocation& call) {
  const std::vector<std::size_t> numbers = NumberList(call.operands[1]);
  const std::string& dst = call.operands[2];
  return CopyInto(call, numbers, [&dst](const Document&, Pane& target) { return Load(dst, target, WaveData::Skip); });
}

// The voices copied into a blank file of the model --model names, or of SRC's model: the
// bytes of `new` followed by `copy`.
int Extract(const Invocation& call) {
  const std::vector<std::size_t> numbers = NumberList(call.operands[1]);
  const std::optional<std::string> model = call.Option("model");
  if (model && !IsModelName(*model)) throw UsageError("--model must be PSR-S650 or PSR-A2000: \"" + *model + "\"");
  return CopyInto(call, numbers, [&model](const Document& source, Pane& target) {
    target = BlankPane(model ? ModelOf(*model) : ModelOf(source));
    return true;
  });
}

int Rename(const Invocation& call) {
  const std::size_t n = VoiceNumber(call.operands[1], "N");
  const std::string name = TypedVoiceName(call.operands[2]);
  Pane pane;
  if (!LoadSound(call.operands[0], pane)) return kRefused;
  bool changed = false;
  const Status renamed = RenameVoice(pane.doc, n, name, changed);
  return Finish(renamed, pane, *call.out);
}

int Move(const Invocation& call) {
  const std::size_t from = VoiceNumber(call.operands[1], "FROM");
  const std::size_t to = VoiceNumber(call.operands[2], "TO");
  Pane pane;
  if (!LoadSound(call.operands[0], pane)) return kRefused;
  const Status moved = MoveVoice(pane.doc, from, to);
  return Finish(moved, pane, *call.out);
}

constexpr std::string_view kModelOption[] = {"model"};

const Command kCommands[] = {
    {"delete",
     "FILE N[,N2,...] -o OUT",
     "delete those voices with what no other voice uses",
     2,
     2,
     true,
     {},
     {},
     Delete},
    {"copy", "SRC N[,N2,...] DST -o OUT", "copy voices of SRC, in that order, into DST", 3, 3, true, {}, {}, Copy},
    {"extract",
     "SRC N[,N2,...] [--model PSR-S650|PSR-A2000] -o OUT",
     "copy voices of SRC, in that order, into a blank file of SRC's model (or of --model's): the bytes of new"
     " followed by copy",
     2,
     2,
     true,
     kModelOption,
     {},
     Extract},
    {"rename",
     "FILE N NAME -o OUT",
     "rename voice N: NAME in Latin-1 letters, typed in the locale's encoding, its first 16 kept (a blank name changes nothing)",
     3,
     3,
     true,
     {},
     {},
     Rename},
    {"move", "FILE FROM TO -o OUT", "move voice FROM to place TO", 3, 3, true, {}, {}, Move},
};

}  // namespace

std::span<const Command> VoiceCommands() { return kCommands; }

}  // namespace quorvan::cli
