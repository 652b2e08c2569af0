#include "ManyVoices.h"

#include <algorithm>
#include <string>
#include <vector>

#include "CopyRun.h"
#include "CopyTablePlan.h"
#include "CopyVoice.h"
#include "DeleteVoice.h"
#include "history/Checkpoint.h"
#include "text/EscapedText.h"
#include "format/ParseFile.h"

namespace quorvan {
namespace {

// "Voice 7 (Grand Piano): " in front of the refusal of voice n of `doc`, with its name as
// text; without the name when there is no voice n.
Status NamedRefusal(const Document& doc, std::size_t n, const Status& refusal) {
  if (n >= 1 && n <= doc.index.VoiceCount()) {
    return Status::Fail(Said(MessageId::VoiceNamed,
                             {Number(n), Text(EscapedNameUtf8(VoiceName(doc.image, doc.index, n))), refusal.said()}));
  }
  return Status::Fail(Said(MessageId::VoiceNumbered, {Number(n), refusal.said()}));
}

bool Cancelled(const VoiceProgress& progress, std::size_t done, std::size_t total) {
  return progress && !progress(done, total);
}

// Runs `one` for every number on `doc` as one command. `named` is the document whose voices
// the numbers name (it may be `doc`), read for the refusal text once `doc` is put back.
Status ForEachVoice(Document& doc, const Document& named, std::span<const std::size_t> numbers,
                    const VoiceProgress& progress, const std::function<Status(Document&, std::size_t)>& one) {
  if (numbers.size() == 1) {  // one edit is all or nothing by itself
    if (Cancelled(progress, 0, 1)) return Status::Fail(StatusCode::Cancelled, Said(MessageId::Cancelled));
    return one(doc, numbers[0]);
  }
  Checkpoint checkpoint(doc);
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    if (Cancelled(progress, i, numbers.size())) {
      checkpoint.RollBack();
      return Status::Fail(StatusCode::Cancelled, Said(MessageId::Cancelled));
    }
    if (Status status = one(doc, numbers[i]); !status.ok()) {
      checkpoint.RollBack();
      return NamedRefusal(named, numbers[i], status);
    }
  }
  return Status::Ok();
}

// The refusal of the copies of `numbers` that the tables settle, told as CopyVoices tells it:
// the voices up to the one refused are told, while a cancel still wins over the refusal.
Status TableRefusalTold(const Document& source, std::span<const std::size_t> numbers, const TableRefusal& refused,
                        const VoiceProgress& progress) {
  for (std::size_t i = 0; i <= refused.at; ++i) {
    if (Cancelled(progress, i, numbers.size())) return Status::Fail(StatusCode::Cancelled, Said(MessageId::Cancelled));
  }
  return NamedRefusal(source, numbers[refused.at], refused.refusal);
}

}  // namespace

Status DeleteVoices(Document& doc, std::span<const std::size_t> numbers, const VoiceProgress& progress) {
  std::vector<std::size_t> highestFirst(numbers.begin(), numbers.end());
  std::sort(highestFirst.begin(), highestFirst.end(), std::greater<>());
  if (const auto twice = std::adjacent_find(highestFirst.begin(), highestFirst.end()); twice != highestFirst.end()) {
    return Status::Fail(Said(MessageId::NamedTwice, {Number(*twice)}));
  }
  const auto oneByOne = [](Document& work, std::size_t n) { return DeleteVoice(work, n); };
  if (highestFirst.size() < 2) return ForEachVoice(doc, doc, highestFirst, progress, oneByOne);
  // One by one, the highest goes first: a refusal meets it, or a voice 0 at the end.
  for (const std::size_t n : {highestFirst.front(), highestFirst.back()}) {
    if (Status refused = DeleteRefusal(doc, n); !refused.ok()) return NamedRefusal(doc, n, refused);
  }
  // The one pass has no steps between voices: the voices are told up front, while a cancel
  // still changes nothing.
  for (std::size_t i = 0; i < highestFirst.size(); ++i) {
    if (Cancelled(progress, i, highestFirst.size()))
      return Status::Fail(StatusCode::Cancelled, Said(MessageId::Cancelled));
  }
  if (DeleteVoicesAtOnce(doc, highestFirst)) return Status::Ok();
  return ForEachVoice(doc, doc, highestFirst, {}, oneByOne);
}

std::optional<Status> CopyVoicesRefusedByTables(const Document& source, std::span<const std::size_t> numbers,
                                                const Document& target, const VoiceProgress& progress) {
  if (numbers.size() < 2) return std::nullopt;
  const auto refused = CopyRefusalByTables(source, numbers, target);
  if (!refused) return std::nullopt;
  return TableRefusalTold(source, numbers, *refused, progress);
}

Status CopyVoices(const Document& source, std::span<const std::size_t> numbers, Document& target,
                  const VoiceProgress& progress, const LengthCheck& lengthCheck, const KnownHeaderLists& known) {
  if (numbers.size() == 1) {
    return ForEachVoice(target, source, numbers, progress,
                        [&](Document& work, std::size_t n) { return CopyVoice(source, n, work); });
  }
  if (numbers.empty()) return Status::Ok();
  CopyRun run(source, target, known);
  // A refusal the tables settle comes before a block of the source is looked at.
  if (const auto refused = run.RefusedByTables(numbers)) return TableRefusalTold(source, numbers, *refused, progress);
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    if (Cancelled(progress, i, numbers.size())) return Status::Fail(StatusCode::Cancelled, Said(MessageId::Cancelled));
    if (Status planned = run.Add(numbers[i]); !planned.ok()) return NamedRefusal(source, numbers[i], planned);
  }
  if (lengthCheck) {
    if (Status fits = lengthCheck(run.Length()); !fits.ok()) return fits;
  }
  run.LayInto(target);
  return Status::Ok();
}

}  // namespace quorvan
