/*
 * Plans the copy of one voice as bytes and sums, changing neither file. CopySource and CopyTarget
 * gather what a plan needs of each file; PlanCopy checks the limits, settles the program number,
 * takes the voice chunk and its entry, and has PlanEntryWaves number the waves. Growth turns a
 * plan into a length difference, and TakeCopy moves the target's counts on, so that copies in a
 * row need no rebuild between them. Growth has to be asked before TakeCopy, while the target is
 * still the one planned against.
 */
#include "CopyPlan.h"

#include <memory>
#include <optional>
#include <unordered_set>

#include "BlockReuse.h"
#include "format/Chunk.h"

namespace quorvan {
namespace {

constexpr std::size_t kMsb = kVoiceCodesOffset, kLsb = kMsb + 1, kProgram = kMsb + 2;  // in VVST data
constexpr std::uint64_t kMaxChunkSize = 0xFFFFFFFFu;

// The program number the copy gets in the target: its own when no target voice holds all
// three codes, else the lowest number from 0 that no target voice holds with its MSB and
// LSB (128 and above included); none when 0 to 255 are all taken.
std::optional<Byte> SettleProgram(const CopyTarget& target, Byte msb, Byte lsb, Byte pc) {
  const auto bank = target.programs.find(CopyTarget::Bank(msb, lsb));
  if (bank == target.programs.end() || !bank->second.test(pc)) return pc;
  // The counter is wider than Byte: a Byte would wrap from 255 to 0 and the loop would not end on
  // a full bank.
  for (unsigned p = 0; p < 256; ++p) {
    if (!bank->second.test(p)) return static_cast<Byte>(p);
  }
  return std::nullopt;
}

// Into the storage `to` already has: a plan reused for the next voice allocates nothing new.
void CopyInto(std::vector<Byte>& to, std::span<const Byte> bytes) { to.assign(bytes.begin(), bytes.end()); }

std::uint64_t Fill(std::uint64_t size) { return PaddedSize(size) - size; }

}  // namespace

// The section is chosen by the parameter, not by `list`: members are initialised in the order of
// their declaration, and `list` comes after `section`. Without a list entryOfVoice stays empty,
// which tells PlanCopy to search for the entry.
CopySource::CopySource(const Document& source, const HeaderList* wholeList)
    : doc(source),
      model(NamedModel(source)),
      section(wholeList ? wholeList->section : ReadWaveSection(source.image, source.index)),
      list(wholeList) {
  if (list) entryOfVoice = EntryOfEachVoice(source.image, source.index);
}

CopyTarget CopyTarget::Of(const Document& target, const HeaderList& list) {
  CopyTarget t;
  t.voices = target.index.VoiceCount();
  t.entries = target.index.VprmEntryCount();
  for (std::size_t n = 1; n <= t.voices; ++n) {
    const BankCodes c = VoiceBankCodes(target.image, target.index, n);
    t.programs[Bank(c[0], c[1])].set(c[2]);
  }
  t.section = list.section;
  t.vwdtSize = target.index.VwdtSize;
  t.vprmSize = target.index.VprmSize;
  t.vprmFillPresent =
      target.image.Take(target.index.VprmData() + target.index.VprmSize, Fill(target.index.VprmSize)).size();
  t.model = NamedModel(target);
  const FileImage& image = target.image;
  const Pos data = target.index.VwdtData();
  const std::size_t size = target.index.VwdtSize;
  // The wave data's place and size are captured by value, the image and the list by reference.
  t.reuse = [&image, data, size, &list](std::span<const std::span<const Byte>> wanted) -> FindBlock {
    StretchReader waveData(image, data, size);
    // Shared because std::function needs a callable that can be copied; copies of the finder then
    // use one BlockReuse.
    auto found = std::make_shared<const BlockReuse>(waveData, list, wanted);
    return [found](std::span<const Byte> block) { return found->Find(block); };
  };
  return t;
}

std::uint64_t CopyPlan::Growth(const CopyTarget& before) const {
  const std::uint64_t vwdt = std::uint64_t{before.vwdtSize} + waves.blockBytes;
  // An entry of 40 bytes that brings one wave with two headers adds 40 + 4 for its slot + 4 for
  // the record + 8 for the header slots + 152 for the headers, 208 in all.
  const std::uint64_t vprm = std::uint64_t{before.vprmSize} + entry.size() + 4 + waves.SectionGrowth();
  return voiceChunk.size() + (ChunkSpan(vwdt) - ChunkSpan(before.vwdtSize)) + (vprm - before.vprmSize) + Fill(vprm) -
         before.vprmFillPresent;
}

Status PlanCopy(const CopySource& source, std::size_t n, const CopyTarget& target, CopyPlan& plan) {
  const FileIndex& from = source.doc.index;
  if (n < 1 || n > from.VoiceCount()) return Status::Fail(Said(MessageId::NoVoiceToCopy, {Number(n)}));
  if (target.voices >= kMaxVoices) return Status::Fail(Said(MessageId::TargetVoicesFull));
  if (target.entries >= kMaxEntries) return Status::Fail(Said(MessageId::TargetEntriesFull));

  // The later steps edit this copy in place through `voiceData`, so voiceChunk must not be resized
  // while that span is in use.
  CopyInto(plan.voiceChunk, source.doc.image.Take(from.VoicePos[n - 1], kChunkHeaderSize + from.VoiceSize[n - 1]));
  const std::span<Byte, kVoiceChunkSize> voiceData(plan.voiceChunk.data() + kChunkHeaderSize, kVoiceChunkSize);
  const Byte msb = voiceData[kMsb], lsb = voiceData[kLsb], pc = voiceData[kProgram];

  const std::optional<Byte> program = SettleProgram(target, msb, lsb, pc);
  if (!program) {
    return Status::Fail(Said(MessageId::NoProgramFree));
  }
  std::optional<std::size_t> ks;
  if (source.entryOfVoice.empty()) {
    ks = FirstEntryCarrying(source.doc.image, from, {msb, lsb, pc});
  } else if (source.entryOfVoice[n - 1] != 0) {
    // A 0 in entryOfVoice means that no entry carries the voice's codes; `ks` then stays empty and
    // the copy is refused.
    ks = source.entryOfVoice[n - 1];
  }
  if (!ks) return Status::Fail(Said(MessageId::NoEntryWithCodes));

  if (const auto conversion = CopyConversion(source.model, target.model)) WriteVoiceModelBytes(voiceData, *conversion);
  voiceData[kProgram] = *program;
  plan.codes = {msb, lsb, *program};

  CopyInto(plan.entry, source.doc.image.Take(from.EntryPos(*ks), from.VprmEntrySize[*ks - 1]));
  // The entry was found by the source's codes; it now takes the settled program number, so that
  // voice and entry still agree.
  plan.entry[kEntryCodesOffset + 2] = *program;
  // PlanEntryWaves appends to these lists, so an earlier plan's waves must go first.
  plan.waves.Clear();
  if (Status planned = PlanEntryWaves(source, target, plan.entry, plan.waves); !planned.ok()) return planned;

  // Summed in 64 bits, so that a size past the 32-bit field shows instead of wrapping. TakeCopy
  // narrows the same sums and relies on this check.
  const std::uint64_t vwdtSize = std::uint64_t{target.vwdtSize} + plan.waves.blockBytes;
  const std::uint64_t vprmSize = std::uint64_t{target.vprmSize} + plan.entry.size() + 4 + plan.waves.SectionGrowth();
  if (vwdtSize > kMaxChunkSize || vprmSize > kMaxChunkSize) {
    return Status::Fail(Said(MessageId::Past4GiB));
  }
  return Status::Ok();
}

std::vector<std::span<const Byte>> RunsToFind(const Document& source, const HeaderList& list,
                                              const HeaderList& targetList, std::vector<Byte>& copies) {
  const auto sourceData = source.image.Take(source.index.VwdtData(), source.index.VwdtSize);
  // A block reaches to the start of the next one, the last to the end of the wave data.
  const auto runLength = [&](std::size_t b) {
    return (b + 1 < list.blocks.size() ? list.blocks[b + 1] : source.index.VwdtSize) - list.blocks[b];
  };
  std::unordered_set<std::uint64_t> lengths;  // the target's block lengths
  for (const HeaderRecord& r : targetList.headers) {
    for (Byte b = 0; b < r.blockCount; ++b) lengths.insert(r.length[b]);
  }
  // Cut from the back alone, so that a run's index stays its block number: with lengths 100, 200,
  // 300 and a target that has just 200, the first two runs remain.
  std::size_t wanted = list.blocks.size();
  while (wanted > 0 && !lengths.contains(runLength(wanted - 1))) --wanted;
  std::vector<std::span<const Byte>> runs;
  runs.reserve(wanted);
  for (std::size_t b = 0; b < wanted; ++b) runs.push_back(sourceData.subspan(list.blocks[b], runLength(b)));
  if (source.image.Unread().empty()) return runs;
  // Counts by the same test as the copying loop below, and supposes that `copies` comes in empty:
  // bytes already there would use up the room.
  std::size_t wantedBytes = 0;
  for (const auto& run : runs) wantedBytes += lengths.contains(run.size()) ? run.size() : 0;
  copies.reserve(wantedBytes);  // never grows past this: the spans into it stay valid
  StretchReader sourceReader(source.image, source.index.VwdtData(), source.index.VwdtSize);
  for (std::size_t b = 0; b < runs.size(); ++b) {
    if (!lengths.contains(runs[b].size())) continue;
    const auto bytes = sourceReader.Bytes(list.blocks[b], runs[b].size());
    const std::size_t at = copies.size();
    copies.insert(copies.end(), bytes.begin(), bytes.end());
    runs[b] = std::span<const Byte>(copies).subspan(at, bytes.size());
  }
  return runs;
}

void TakeCopy(CopyTarget& target, const CopyPlan& plan) {
  ++target.voices;
  ++target.entries;
  target.programs[CopyTarget::Bank(plan.codes[0], plan.codes[1])].set(plan.codes[2]);
  target.section.waveCount += plan.waves.NewWaves();
  target.section.headerCount += plan.waves.NewHeaders();
  target.vwdtSize += static_cast<std::uint32_t>(plan.waves.blockBytes);
  target.vprmSize += static_cast<std::uint32_t>(plan.entry.size() + 4 + plan.waves.SectionGrowth());
  // Taken from the size just updated: a rebuilt target holds its whole fill.
  target.vprmFillPresent = Fill(target.vprmSize);
}

}  // namespace quorvan
