#pragma once
// Delete and copy of several voices as one command: the same bytes as doing it voice by voice,
// all or nothing, planned whole before anything moves and built in one pass, with a progress
// report between the voices planned that may cancel.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "format/Document.h"
#include "format/Status.h"

namespace quorvan {

struct HeaderList;

// The HeaderLists of a copy's two files as they stand, for a caller that keeps them (of files
// that passed the structure check, as the lists of FreedSizes are): a copy of several voices
// then neither checks the files nor reads their headers again. Null: the copy makes its own.
struct KnownHeaderLists {
  const HeaderList* source = nullptr;
  const HeaderList* target = nullptr;
};

// Told before each voice how many of `total` are done; returns false to cancel the command.
using VoiceProgress = std::function<bool(std::size_t done, std::size_t total)>;

// A cancelled command returns StatusCode::Cancelled (MessageId::Cancelled); the document is unchanged.

// Deletes the voices `numbers` (from 1, as listed before the command, any order), the highest
// number first, each as DeleteVoice does. A refusal of one voice of several names it:
// "Voice 7 (Grand Piano): " and DeleteVoice's text; with one voice the text alone. A number
// named twice is refused before anything changes. Several voices are refused before anything
// moves and then cut out in one pass (DeleteVoicesAtOnce), the same bytes.
Status DeleteVoices(Document& doc, std::span<const std::size_t> numbers, const VoiceProgress& progress = {});

// A refusal of a command by the length of its result (Save's size limit, say): told the
// length the file would have, returns the refusal or Ok.
using LengthCheck = std::function<Status(std::uint64_t length)>;

// CopyVoices' refusal of several voices when the files' tables settle it (CopyRefusalByTables),
// found without looking at the source's wave data, which may be left in its file; the
// progress told up to the voice refused, as CopyVoices tells it. None when the copy's blocks
// may decide, or nothing refuses it.
std::optional<Status> CopyVoicesRefusedByTables(const Document& source, std::span<const std::size_t> numbers,
                                                const Document& target, const VoiceProgress& progress = {});

// Copies the voices `numbers` of `source` (from 1, repeats allowed) into `target` in the order
// given, each as CopyVoice does against the target as the copies before it left it. Refusals
// name the voice as DeleteVoices does. Several voices are all planned first (the progress is
// told before each), so that a refusal, `lengthCheck`'s included, comes before anything
// moves; then the target is rebuilt once. A refusal the tables settle comes before the
// source's wave data is looked at.
Status CopyVoices(const Document& source, std::span<const std::size_t> numbers, Document& target,
                  const VoiceProgress& progress = {}, const LengthCheck& lengthCheck = {},
                  const KnownHeaderLists& known = {});

}  // namespace quorvan
