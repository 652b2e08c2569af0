#include "DeleteVoice.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "format/Chunk.h"
#include "format/StructureCheck.h"
#include "format/WaveSection.h"
#include "ops/HeaderList.h"
#include "ops/RemovalPlan.h"

namespace quorvan {
namespace {

// Adds a cut behind the last one, joining it to the last when the two touch.
void AddCut(std::vector<Cut>& cuts, Pos at, std::size_t length, std::size_t zeros = 0) {
  if (length == 0 && zeros == 0) return;
  if (!cuts.empty() && cuts.back().zeros == 0 && zeros == 0 && cuts.back().at + cuts.back().length == at) {
    cuts.back().length += length;
  } else {
    cuts.push_back({at, length, zeros});
  }
}

// Replaces the fill behind a chunk's data (what of it the image holds) with the zero fill
// its new size needs; old fill bytes that are not zero go even when their number stays.
void AddRefill(std::vector<Cut>& cuts, const FileImage& image, Pos dataEnd, std::uint32_t oldSize,
               std::uint64_t newSize) {
  const std::size_t oldFill = PaddedSize(oldSize) - oldSize;
  const auto present = image.Take(dataEnd, oldFill);
  const std::size_t newFill = PaddedSize(newSize) - newSize;
  const bool zeros = std::all_of(present.begin(), present.end(), [](Byte b) { return b == 0; });
  if (present.size() != newFill || !zeros) AddCut(cuts, dataEnd, present.size(), newFill);
}

// The removal of some entries and of what only they used, read from the unchanged image.
struct WavePlan {
  std::vector<Cut> cuts;           // inside VWDT and VPRM, rising
  std::uint64_t removedData = 0;   // wave data bytes cut
  std::int64_t vwdtFrameLoss = 0;  // bytes the whole VWDT chunk loses, fill included
  std::uint32_t newVwdtSize = 0;
  std::uint32_t newVprmSize = 0;
  std::vector<std::int64_t> keptWaveShift;  // per remaining wave: first header index before minus after
};

// Whether removing the waves of `removal` in one step gives what removing them entry by
// entry gives: the header table is laid out, no kept wave loses a header, and every kept
// wave's links already match its header indices, none below its first header, so that each
// step rebases them by the headers it removes in front of the wave, and the steps add up.
bool StepsAddUp(const FileImage& image, const WaveSection& s, const Removal& removal,
                const std::vector<bool>& headerGoes) {
  for (std::uint32_t h = 0; h < s.headerCount; ++h) {
    if (image.Read32(s.HeaderSlot(h)) != s.LaidOutHeaderOffset(h)) return false;
  }
  for (std::uint32_t w = 0; w < s.waveCount; ++w) {
    if (removal.waveGoes[w]) continue;
    const std::uint32_t first = image.Read16(s.WaveRecord(w));
    const std::uint32_t last = image.Read16(s.WaveRecord(w) + 2);
    for (std::uint32_t h = first; h <= last; ++h) {
      if (headerGoes[h]) return false;
    }
    if (!LinksInStep(image, s, w)) return false;
  }
  return true;
}

// Writes, at their present places, every field the removal of `entries` (from 1, rising)
// changes (all but the header links, which are rebased on the new layout), and lists the
// cuts. Nothing here moves a byte; CutMany does that afterwards. The refusals all come
// before this, so whatever throws from here on is a programming error. With several entries,
// nothing when the steps of removing them one by one would not add up (StepsAddUp).
std::optional<WavePlan> PlanEntryRemoval(FileImage& image, const FileIndex& index, std::span<const std::size_t> entries) {
  WavePlan plan;
  const RemovalPlanner planner(image, index);
  const HeaderList& list = planner.List();
  const WaveSection& s = list.section;
  const Removal removal = planner.Plan(entries);

  // Waves: how many go below each one, and how many headers go before each one.
  std::vector<std::uint32_t> wavesGoneBelow(s.waveCount);
  std::vector<bool> headerGoes(s.headerCount, false);
  std::uint32_t removedWaves = 0;
  std::uint32_t removedHeaders = 0;
  for (std::uint32_t w = 0; w < s.waveCount; ++w) {
    wavesGoneBelow[w] = removedWaves;
    const std::uint32_t first = image.Read16(s.WaveRecord(w));
    const std::uint32_t last = image.Read16(s.WaveRecord(w) + 2);
    if (!removal.waveGoes[w]) {
      plan.keptWaveShift.push_back(removedHeaders);
      continue;
    }
    ++removedWaves;
    removedHeaders += last - first + 1;
    for (std::uint32_t h = first; h <= last; ++h) headerGoes[h] = true;
  }
  const std::uint32_t waveCount = s.waveCount - removedWaves;
  const std::uint32_t headerCount = s.headerCount - removedHeaders;
  if (entries.size() > 1 && !StepsAddUp(image, s, removal, headerGoes)) return std::nullopt;

  // Blocks: `dataGoneBelow` is the data cut below each block, by which its address drops.
  const std::size_t blockCount = list.blocks.size();
  std::vector<std::uint64_t> dataGoneBelow(blockCount);
  for (std::size_t i = 0; i < blockCount; ++i) {
    dataGoneBelow[i] = plan.removedData;
    if (!removal.blockGoes[i]) continue;
    const std::uint64_t end = i + 1 < blockCount ? list.blocks[i + 1] : index.VwdtSize;
    AddCut(plan.cuts, index.VwdtData() + static_cast<Pos>(list.blocks[i]), static_cast<std::size_t>(end - list.blocks[i]));
    plan.removedData += end - list.blocks[i];
  }
  plan.newVwdtSize = static_cast<std::uint32_t>(index.VwdtSize - plan.removedData);
  plan.vwdtFrameLoss = static_cast<std::int64_t>(ChunkSpan(index.VwdtSize) - ChunkSpan(plan.newVwdtSize));
  AddRefill(plan.cuts, image, index.VwdtData() + index.VwdtSize, index.VwdtSize, plan.newVwdtSize);
  image.Write32(index.VwdtPos + 4, plan.newVwdtSize);

  // The entries and their table slots; the other slots take their new offsets: each entry
  // gone takes 4 bytes off every offset, and its size off those of the entries after it.
  std::vector<bool> entryGoes(index.VprmEntryCount() + 1, false);
  for (const std::size_t k : entries) entryGoes[k] = true;
  const std::uint32_t slotsGone = static_cast<std::uint32_t>(4 * entries.size());
  std::uint32_t bytesGone = 0;  // of the entries gone below the one at hand
  for (std::size_t i = 1; i <= index.VprmEntryCount(); ++i) {
    if (entryGoes[i]) {
      bytesGone += index.VprmEntrySize[i - 1];
      AddCut(plan.cuts, index.EntrySlot(i), 4);
      continue;
    }
    image.Write32(index.EntrySlot(i), index.VprmEntryOffset[i - 1] - slotsGone - bytesGone);
  }
  image.Write32(index.EntriesEndField(), index.VprmEntriesEnd - bytesGone - slotsGone);
  std::vector<std::size_t> byPlace(entries.begin(), entries.end());
  std::sort(byPlace.begin(), byPlace.end(),
            [&](std::size_t a, std::size_t b) { return index.VprmEntryOffset[a - 1] < index.VprmEntryOffset[b - 1]; });
  for (const std::size_t k : byPlace) AddCut(plan.cuts, index.EntryPos(k), index.VprmEntrySize[k - 1]);

  // The WaveRefs, each computed from its stored value, so an item that two table slots
  // name is renumbered once.
  for (const RemovalPlanner::Ref& ref : planner.Refs()) {
    if (!entryGoes[ref.entry]) image.Write16(ref.at, kWaveRefBase + ref.wave - wavesGoneBelow[ref.wave]);
  }

  // The wave table: remaining records renumbered in place, removed ones cut.
  image.Write32(s.pos + 4, 8 + 4 * std::int64_t{waveCount});
  for (std::uint32_t w = 0; w < s.waveCount; ++w) {
    const Pos record = s.WaveRecord(w);
    if (removal.waveGoes[w]) {
      AddCut(plan.cuts, record, 4);
      continue;
    }
    const std::uint32_t shift = static_cast<std::uint32_t>(plan.keptWaveShift[w - wavesGoneBelow[w]]);
    image.Write16(record, image.Read16(record) - shift);
    image.Write16(record + 2, image.Read16(record + 2) - shift);
  }

  // The header table, laid out for the headers that remain; its spare tail is cut.
  WaveSection after = s;
  after.waveCount = waveCount;
  after.headerCount = headerCount;
  for (std::uint32_t h = 0; h < headerCount; ++h) {
    image.Write32(s.HeaderSlot(h), static_cast<std::int64_t>(after.LaidOutHeaderOffset(h)));
  }
  AddCut(plan.cuts, s.HeaderSlot(headerCount), 4 * std::size_t{removedHeaders});

  // The sample headers: removed ones cut, the block addresses of the others rewritten.
  for (std::uint32_t h = 0; h < s.headerCount; ++h) {
    const Pos header = s.pos + static_cast<Pos>(s.LaidOutHeaderOffset(h));
    if (headerGoes[h]) {
      AddCut(plan.cuts, header, kSampleHeaderSize);
      continue;
    }
    const HeaderRecord& r = list.headers[h];
    const std::int64_t first = static_cast<std::int64_t>((r.address[0] - dataGoneBelow[r.block[0]]) / 2);
    image.Write32(header + kHeaderBlock1, first);
    if (r.blockCount == 2) {
      image.Write32(header + kHeaderBlock2, static_cast<std::int64_t>((r.address[1] - dataGoneBelow[r.block[1]]) / 2));
    } else if (image.Read32(header + kHeaderBlock2) != 0) {
      image.Write32(header + kHeaderBlock2, first);
    }
  }

  plan.newVprmSize = static_cast<std::uint32_t>(index.VprmSize - (bytesGone + slotsGone) - 4 * std::uint64_t{removedWaves} -
                                                (4 + kSampleHeaderSize) * std::uint64_t{removedHeaders});
  AddRefill(plan.cuts, image, index.VprmData() + index.VprmSize, index.VprmSize, plan.newVprmSize);
  image.Write32(index.VprmPos + 4, plan.newVprmSize);
  return plan;
}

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
  std::optional<WavePlan> plan;
  if (!entries.empty()) {
    plan = PlanEntryRemoval(doc.image, index, entries);
    if (!plan) return false;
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
    return Status::Fail("There is no voice " + std::to_string(n) + " to delete.");
  }
  if (const std::string refusal = StructureRefusal(doc.image, doc.index); !refusal.empty()) {
    return Status::Fail(refusal);
  }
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
