#include "DeleteVoice.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "format/Chunk.h"
#include "format/StructureCheck.h"
#include "format/WaveSection.h"
#include "ops/CutList.h"
#include "ops/EntryRemoval.h"
#include "ops/HeaderList.h"
#include "ops/RemovalPlan.h"

namespace quorvan {
namespace {

// The index after `entries` (from 1, rising) went: each takes its slot off every offset,
// and its size off those of the entries after it.
void DropEntriesFromIndex(FileIndex& index, std::span<const std::size_t> entries) {
  const std::uint32_t slotsGone = static_cast<std::uint32_t>(4 * entries.size());
  std::uint32_t bytesGone = 0;
  std::size_t kept = 0;
  auto gone = entries.begin();
  for (std::size_t i = 1; i <= index.VprmEntryCount(); ++i) {
    if (gone != entries.end() && *gone == i) {
      bytesGone += index.VprmEntrySize[i - 1];
      ++gone;
      continue;
    }
    index.VprmEntryOffset[kept] = index.VprmEntryOffset[i - 1] - slotsGone - bytesGone;
    index.VprmEntrySize[kept] = index.VprmEntrySize[i - 1];
    ++kept;
  }
  index.VprmEntryOffset.resize(kept);
  index.VprmEntrySize.resize(kept);
  index.VprmEntriesEnd -= bytesGone + slotsGone;
}

// Deletes the voices `numbers` (from 1, rising, each naming a voice) with the entries
// `entries` (rising; may be none) and what only those used, in one pass; false, with
// nothing changed, when the entries' removal does not add up in one step.
bool CutVoices(Document& doc, std::span<const std::size_t> numbers, std::span<const std::size_t> entries) {
  FileIndex& index = doc.index;
  std::vector<Cut> voiceCuts;
  std::size_t voiceBytes = 0;
  for (const std::size_t n : numbers) {
    const std::size_t span = static_cast<std::size_t>(ChunkSpan(index.VoiceSize[n - 1]));
    voiceCuts.push_back({index.VoicePos[n - 1], span, 0});
    voiceBytes += span;
  }
  std::sort(voiceCuts.begin(), voiceCuts.end(), [](const Cut& a, const Cut& b) { return a.at < b.at; });
  std::vector<Cut> cuts;
  for (const Cut& c : voiceCuts) AddCut(cuts, c.at, c.length);
  std::optional<EntryRemovalPlan> plan;
  if (!entries.empty()) {
    const RemovalPlanner planner(doc.image, index);
    plan = PlanEntryRemoval(doc.image, index, planner, entries);
    if (!plan) return false;
    WriteEntryRemoval(*plan, planner, index, doc.image);
    cuts.insert(cuts.end(), plan->cuts.begin(), plan->cuts.end());
  }
  doc.image.CutMany(cuts);

  std::size_t kept = 0, gone = 0, cut = 0;
  for (std::size_t n = 1; n <= index.VoiceCount(); ++n) {
    if (gone < numbers.size() && numbers[gone] == n) {
      cut += static_cast<std::size_t>(ChunkSpan(index.VoiceSize[n - 1]));
      ++gone;
      continue;
    }
    index.VoicePos[kept] = index.VoicePos[n - 1] - cut;
    index.VoiceSize[kept] = index.VoiceSize[n - 1];
    ++kept;
  }
  index.VoicePos.resize(kept);
  index.VoiceSize.resize(kept);
  index.VwdtPos -= voiceBytes;
  index.VprmPos -= voiceBytes;
  if (!plan) return true;

  index.VwdtSize = plan->newVwdtSize;
  index.VprmPos -= static_cast<Pos>(plan->vwdtFrameLoss);
  index.VprmSize = plan->newVprmSize;
  DropEntriesFromIndex(index, entries);
  RelinkWaves(doc.image, ReadWaveSection(doc.image, index),
              [&](std::uint32_t wave) { return plan->keptWaveShift[wave]; });
  return true;
}

}  // namespace

Status DeleteRefusal(const Document& doc, std::size_t n) {
  if (n < 1 || n > doc.index.VoiceCount()) {
    return Status::Fail(Said(MessageId::NoVoiceToDelete, {Number(n)}));
  }
  if (std::optional<Message> damage = StructureDamage(doc.image, doc.index)) return Status::Fail(std::move(*damage));
  return Status::Ok();
}

Status DeleteVoice(Document& doc, std::size_t n) {
  if (Status refused = DeleteRefusal(doc, n); !refused.ok()) return refused;
  const FileIndex& index = doc.index;

  // Only the voice chunk goes when another voice shares its codes or no entry has them.
  const std::size_t numbers[] = {n};
  const std::size_t entry = EntryGoingWith(doc.image, index, n);
  CutVoices(doc, numbers, entry == 0 ? std::span<const std::size_t>() : std::span<const std::size_t>(&entry, 1));
  return Status::Ok();
}

bool DeleteVoicesAtOnce(Document& doc, std::span<const std::size_t> numbers) {
  std::vector<std::size_t> rising(numbers.begin(), numbers.end());
  std::sort(rising.begin(), rising.end());
  const CodesTally tally(doc.image, doc.index);
  const std::vector<std::size_t> entries = EntriesGoingWithAll(doc.image, doc.index, tally, rising);
  return CutVoices(doc, rising, entries);
}

}  // namespace quorvan
