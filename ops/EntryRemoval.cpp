#include "EntryRemoval.h"

#include <algorithm>

#include "CutList.h"
#include "HeaderList.h"
#include "format/Chunk.h"
#include "format/WaveSection.h"

namespace quorvan {
namespace {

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

// The waves that go: how many go below each wave, which headers go with them, and by how
// many headers each kept wave's first index drops.
void TallyWaves(const FileImage& image, const WaveSection& s, EntryRemovalPlan& plan) {
  plan.wavesGoneBelow.resize(s.waveCount);
  plan.headerGoes.assign(s.headerCount, false);
  std::uint32_t removedWaves = 0;
  std::uint32_t removedHeaders = 0;
  for (std::uint32_t w = 0; w < s.waveCount; ++w) {
    plan.wavesGoneBelow[w] = removedWaves;
    const std::uint32_t first = image.Read16(s.WaveRecord(w));
    const std::uint32_t last = image.Read16(s.WaveRecord(w) + 2);
    if (!plan.removal.waveGoes[w]) {
      plan.keptWaveShift.push_back(removedHeaders);
      continue;
    }
    ++removedWaves;
    removedHeaders += last - first + 1;
    for (std::uint32_t h = first; h <= last; ++h) plan.headerGoes[h] = true;
  }
  plan.waveCount = s.waveCount - removedWaves;
  plan.headerCount = s.headerCount - removedHeaders;
}

// Whether removing the waves of the plan in one step gives what removing them entry by entry
// gives: the header table is laid out, no kept wave loses a header, and every kept wave's
// links already match its header indices, none below its first header, so that each step
// rebases them by the headers it removes in front of the wave, and the steps add up.
bool StepsAddUp(const FileImage& image, const WaveSection& s, const EntryRemovalPlan& plan) {
  for (std::uint32_t h = 0; h < s.headerCount; ++h) {
    if (image.Read32(s.HeaderSlot(h)) != s.LaidOutHeaderOffset(h)) return false;
  }
  for (std::uint32_t w = 0; w < s.waveCount; ++w) {
    if (plan.removal.waveGoes[w]) continue;
    const std::uint32_t first = image.Read16(s.WaveRecord(w));
    const std::uint32_t last = image.Read16(s.WaveRecord(w) + 2);
    for (std::uint32_t h = first; h <= last; ++h) {
      if (plan.headerGoes[h]) return false;
    }
    if (!LinksInStep(image, s, w)) return false;
  }
  return true;
}

// The blocks that go, cut from the wave data, and the data cut below each block (by which
// its address drops); the VWDT chunk's new size and fill.
void CutBlocks(const FileImage& image, const FileIndex& index, const HeaderList& list, EntryRemovalPlan& plan) {
  const std::size_t blockCount = list.blocks.size();
  plan.dataGoneBelow.resize(blockCount);
  for (std::size_t i = 0; i < blockCount; ++i) {
    plan.dataGoneBelow[i] = plan.removedData;
    if (!plan.removal.blockGoes[i]) continue;
    const std::uint64_t end = i + 1 < blockCount ? list.blocks[i + 1] : index.VwdtSize;
    AddCut(plan.cuts, index.VwdtData() + static_cast<Pos>(list.blocks[i]),
           static_cast<std::size_t>(end - list.blocks[i]));
    plan.removedData += end - list.blocks[i];
  }
  plan.newVwdtSize = static_cast<std::uint32_t>(index.VwdtSize - plan.removedData);
  plan.vwdtFrameLoss = static_cast<std::int64_t>(ChunkSpan(index.VwdtSize) - ChunkSpan(plan.newVwdtSize));
  AddRefill(plan.cuts, image, index.VwdtData() + index.VwdtSize, index.VwdtSize, plan.newVwdtSize);
}

// The entries and their table slots.
void CutEntries(const FileIndex& index, std::span<const std::size_t> entries, EntryRemovalPlan& plan) {
  plan.entryGoes.assign(index.VprmEntryCount() + 1, false);
  for (const std::size_t k : entries) plan.entryGoes[k] = true;
  plan.slotsGone = static_cast<std::uint32_t>(4 * entries.size());
  for (std::size_t i = 1; i <= index.VprmEntryCount(); ++i) {
    if (!plan.entryGoes[i]) continue;
    plan.entryBytesGone += index.VprmEntrySize[i - 1];
    AddCut(plan.cuts, index.EntrySlot(i), 4);
  }
  std::vector<std::size_t> byPlace(entries.begin(), entries.end());
  std::sort(byPlace.begin(), byPlace.end(),
            [&](std::size_t a, std::size_t b) { return index.VprmEntryOffset[a - 1] < index.VprmEntryOffset[b - 1]; });
  for (const std::size_t k : byPlace) AddCut(plan.cuts, index.EntryPos(k), index.VprmEntrySize[k - 1]);
}

// The records of the waves that go, the header table's spare tail, the sample headers that
// go; the VPRM chunk's new size and fill.
void CutWaveSection(const FileImage& image, const FileIndex& index, const WaveSection& s, EntryRemovalPlan& plan) {
  for (std::uint32_t w = 0; w < s.waveCount; ++w) {
    if (plan.removal.waveGoes[w]) AddCut(plan.cuts, s.WaveRecord(w), 4);
  }
  const std::uint32_t removedWaves = s.waveCount - plan.waveCount;
  const std::uint32_t removedHeaders = s.headerCount - plan.headerCount;
  AddCut(plan.cuts, s.HeaderSlot(plan.headerCount), 4 * std::size_t{removedHeaders});
  for (std::uint32_t h = 0; h < s.headerCount; ++h) {
    if (plan.headerGoes[h]) AddCut(plan.cuts, s.LaidOutHeaderPos(h), kSampleHeaderSize);
  }
  plan.newVprmSize = static_cast<std::uint32_t>(index.VprmSize - (plan.entryBytesGone + plan.slotsGone) -
                                                4 * std::uint64_t{removedWaves} -
                                                (4 + kSampleHeaderSize) * std::uint64_t{removedHeaders});
  AddRefill(plan.cuts, image, index.VprmData() + index.VprmSize, index.VprmSize, plan.newVprmSize);
}

// The table slots of the kept entries and the entries' end: each entry gone takes 4 bytes
// off every offset, and its size off those of the entries after it.
void WriteEntryTable(const EntryRemovalPlan& plan, const FileIndex& index, FileImage& image) {
  std::uint32_t bytesGone = 0;  // of the entries gone below the one at hand
  for (std::size_t i = 1; i <= index.VprmEntryCount(); ++i) {
    if (plan.entryGoes[i]) {
      bytesGone += index.VprmEntrySize[i - 1];
      continue;
    }
    image.Write32(index.EntrySlot(i), index.VprmEntryOffset[i - 1] - plan.slotsGone - bytesGone);
  }
  image.Write32(index.EntriesEndField(), index.VprmEntriesEnd - plan.entryBytesGone - plan.slotsGone);
}

// The wave table: its size in the HeaderTableOffset field, the kept records renumbered.
void WriteWaveTable(const EntryRemovalPlan& plan, const WaveSection& s, FileImage& image) {
  image.Write32(s.pos + 4, 8 + 4 * std::int64_t{plan.waveCount});
  for (std::uint32_t w = 0; w < s.waveCount; ++w) {
    if (plan.removal.waveGoes[w]) continue;
    const Pos record = s.WaveRecord(w);
    const std::uint32_t shift = static_cast<std::uint32_t>(plan.keptWaveShift[w - plan.wavesGoneBelow[w]]);
    image.Write16(record, image.Read16(record) - shift);
    image.Write16(record + 2, image.Read16(record + 2) - shift);
  }
}

// The header table laid out for the headers that remain.
void WriteHeaderTable(const EntryRemovalPlan& plan, const WaveSection& s, FileImage& image) {
  WaveSection after = s;
  after.waveCount = plan.waveCount;
  after.headerCount = plan.headerCount;
  for (std::uint32_t h = 0; h < plan.headerCount; ++h) {
    image.Write32(s.HeaderSlot(h), static_cast<std::int64_t>(after.LaidOutHeaderOffset(h)));
  }
}

// The block addresses of the kept sample headers, lowered by the data cut below each block.
void WriteBlockAddresses(const EntryRemovalPlan& plan, const HeaderList& list, FileImage& image) {
  const WaveSection& s = list.section;
  for (std::uint32_t h = 0; h < s.headerCount; ++h) {
    if (plan.headerGoes[h]) continue;
    const Pos header = s.LaidOutHeaderPos(h);
    const HeaderRecord& r = list.headers[h];
    const std::int64_t first = static_cast<std::int64_t>((r.address[0] - plan.dataGoneBelow[r.block[0]]) / 2);
    image.Write32(header + kHeaderBlock1, first);
    if (r.blockCount == 2) {
      image.Write32(header + kHeaderBlock2,
                    static_cast<std::int64_t>((r.address[1] - plan.dataGoneBelow[r.block[1]]) / 2));
    } else if (image.Read32(header + kHeaderBlock2) != 0) {
      image.Write32(header + kHeaderBlock2, first);
    }
  }
}

}  // namespace

std::optional<EntryRemovalPlan> PlanEntryRemoval(const FileImage& image, const FileIndex& index,
                                                 const RemovalPlanner& planner, std::span<const std::size_t> entries) {
  EntryRemovalPlan plan;
  const HeaderList& list = planner.List();
  const WaveSection& s = list.section;
  plan.removal = planner.Plan(entries);
  TallyWaves(image, s, plan);
  if (entries.size() > 1 && !StepsAddUp(image, s, plan)) return std::nullopt;
  CutBlocks(image, index, list, plan);
  CutEntries(index, entries, plan);
  CutWaveSection(image, index, s, plan);
  return plan;
}

void WriteEntryRemoval(const EntryRemovalPlan& plan, const RemovalPlanner& planner, const FileIndex& index,
                       FileImage& image) {
  const HeaderList& list = planner.List();
  image.Write32(index.VwdtPos + 4, plan.newVwdtSize);
  WriteEntryTable(plan, index, image);
  for (const RemovalPlanner::Ref& ref : planner.Refs()) {
    if (!plan.entryGoes[ref.entry]) image.Write16(ref.at, kWaveRefBase + ref.wave - plan.wavesGoneBelow[ref.wave]);
  }
  WriteWaveTable(plan, list.section, image);
  WriteHeaderTable(plan, list.section, image);
  WriteBlockAddresses(plan, list, image);
  image.Write32(index.VprmPos + 4, plan.newVprmSize);
}

}  // namespace quorvan
