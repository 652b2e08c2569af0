#include "CopyVoice.h"

#include <string>

#include "CopyEntryWaves.h"
#include "CopyPlan.h"
#include "EntryTable.h"
#include "format/Chunk.h"
#include "format/ImageBuilder.h"
#include "format/StructureCheck.h"

namespace quorvan {

Status CopyVoice(const Document& source, std::size_t n, Document& target) {
  source.image.RequireAllRead("a copy's source");  // the copied blocks are taken from its memory
  if (std::optional<Message> damage = StructureDamage(source.image, source.index)) {
    return Status::Fail(Said(MessageId::SourceFile, {std::move(*damage)}));
  }
  if (std::optional<Message> damage = StructureDamage(target.image, target.index)) {
    return Status::Fail(Said(MessageId::TargetFile, {std::move(*damage)}));
  }
  const HeaderList list = BuildHeaderList(target.image, target.index);
  CopyPlan plan;
  if (Status planned = PlanCopy(CopySource(source), n, CopyTarget::Of(target, list), plan); !planned.ok())
    return planned;
  const EntryWaves& waves = plan.waves;

  // One rebuild: the voice chunk in front of VWDT, the blocks behind the VWDT data, the
  // entry and its slot, the grown WaveSection; whatever stands between or behind the
  // chunks moves along unchanged.
  const FileIndex& old = target.index;
  const std::uint64_t vwdtSize = std::uint64_t{old.VwdtSize} + waves.blockBytes;
  const std::uint64_t vprmSize = std::uint64_t{old.VprmSize} + plan.entry.size() + 4 + waves.SectionGrowth();
  ImageBuilder out(target.image);
  out.AddRange(target.image, 1, old.VwdtPos);
  out.Add(plan.voiceChunk);
  AddWaveData(out, target, waves);
  out.AddRange(target.image, old.VwdtPos + ChunkSpan(old.VwdtSize), old.VprmPos);
  AddEntriesWithAppended(out, target, plan.entry, 1);
  AddWaveSection(out, target, waves);
  out.AddZeros(static_cast<std::size_t>(PaddedSize(vprmSize) - vprmSize));
  out.AddRange(target.image, ChunkEnd(target.image, old.VprmPos, old.VprmSize), target.image.Length() + 1);

  FileIndex index = old;
  index.VoicePos.push_back(old.VwdtPos);
  index.VoiceSize.push_back(source.index.VoiceSize[n - 1]);
  index.VwdtPos = old.VwdtPos + plan.voiceChunk.size();
  index.VprmPos =
      old.VprmPos + plan.voiceChunk.size() + static_cast<Pos>(PaddedSize(vwdtSize) - PaddedSize(old.VwdtSize));
  out.BuildInto(target.image);
  const std::uint32_t entrySize = static_cast<std::uint32_t>(plan.entry.size());
  RecordAppendedEntries(target.image, index, std::span(&entrySize, 1));
  FinishEntryWaves(target.image, index, waves);
  target.index = std::move(index);
  return Status::Ok();
}

}  // namespace quorvan
