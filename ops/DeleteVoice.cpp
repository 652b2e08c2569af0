#include "DeleteVoice.h"

#include <algorithm>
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

// The removal of entry k and of what only it used, read from the unchanged image.
struct WavePlan {
  std::vector<Cut> cuts;           // inside VWDT and VPRM, rising
  std::uint64_t removedData = 0;   // wave data bytes cut
  std::int64_t vwdtFrameLoss = 0;  // bytes the whole VWDT chunk loses, fill included
  std::uint32_t newVwdtSize = 0;
  std::uint32_t newVprmSize = 0;
  std::vector<std::int64_t> keptWaveShift;  // per remaining wave: first header index before minus after
};

// Writes, at their present places, every field the removal changes (all but the header
// links, which are rebased on the new layout), and lists the cuts. Nothing here moves a
// byte; CutMany does that afterwards. The refusals all come before this, so whatever throws
// from here on is a programming error.
WavePlan PlanEntryRemoval(FileImage& image, const PaneIndex& index, std::size_t k) {
  WavePlan plan;
  const RemovalPlanner planner(image, index);
  const HeaderList& list = planner.List();
  const WaveSection& s = list.section;
  const std::size_t entries[] = {k};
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

  // The entry and its table slot; the other slots take their new offsets.
  const std::uint32_t entryOffset = index.VprmEntryOffset[k - 1];
  const std::uint32_t entrySize = index.VprmEntrySize[k - 1];
  for (std::size_t i = 1; i <= index.VprmEntryCount(); ++i) {
    const std::uint32_t offset = index.VprmEntryOffset[i - 1];
    if (i != k) image.Write32(index.EntrySlot(i), offset - 4 - (i > k ? entrySize : 0));
  }
  image.Write32(index.EntriesEndField(), index.VprmEntriesEnd - entrySize - 4);
  AddCut(plan.cuts, index.EntrySlot(k), 4);
  AddCut(plan.cuts, index.VprmData() + entryOffset, entrySize);

  // The WaveRefs, each computed from its stored value, so an item that two table slots
  // name is renumbered once.
  for (const RemovalPlanner::Ref& ref : planner.Refs()) {
    if (ref.entry != k) image.Write16(ref.at, kWaveRefBase + ref.wave - wavesGoneBelow[ref.wave]);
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

  plan.newVprmSize = static_cast<std::uint32_t>(index.VprmSize - (entrySize + 4) - 4 * std::uint64_t{removedWaves} -
                                                (4 + kSampleHeaderSize) * std::uint64_t{removedHeaders});
  AddRefill(plan.cuts, image, index.VprmData() + index.VprmSize, index.VprmSize, plan.newVprmSize);
  image.Write32(index.VprmPos + 4, plan.newVprmSize);
  return plan;
}

// The index after entry k went: later offsets drop by its size and slot, earlier ones by
// the slot alone.
void DropEntryFromIndex(PaneIndex& index, std::size_t k) {
  const std::uint32_t entrySize = index.VprmEntrySize[k - 1];
  for (std::size_t i = 1; i <= index.VprmEntryCount(); ++i) {
    index.VprmEntryOffset[i - 1] -= 4 + (i > k ? entrySize : 0);
  }
  index.VprmEntryOffset.erase(index.VprmEntryOffset.begin() + static_cast<std::ptrdiff_t>(k - 1));
  index.VprmEntrySize.erase(index.VprmEntrySize.begin() + static_cast<std::ptrdiff_t>(k - 1));
  index.VprmEntriesEnd -= entrySize + 4;
}

}  // namespace

Status DeleteVoice(Document& doc, std::size_t n) {
  PaneIndex& index = doc.index;
  if (n < 1 || n > index.VoiceCount()) {
    return Status::Fail("There is no voice " + std::to_string(n) + " to delete.");
  }
  if (const std::string refusal = StructureRefusal(doc.image, index); !refusal.empty()) {
    return Status::Fail(refusal);
  }

  // Only the voice chunk goes when another voice shares its codes or no entry has them.
  const std::size_t entry = EntryGoingWith(doc.image, index, n);
  const std::size_t voiceSpan = static_cast<std::size_t>(ChunkSpan(index.VoiceSize[n - 1]));
  std::vector<Cut> cuts = {{index.VoicePos[n - 1], voiceSpan, 0}};
  WavePlan plan;
  if (entry != 0) {
    plan = PlanEntryRemoval(doc.image, index, entry);
    cuts.insert(cuts.end(), plan.cuts.begin(), plan.cuts.end());
  }
  doc.image.CutMany(cuts);

  index.VoicePos.erase(index.VoicePos.begin() + static_cast<std::ptrdiff_t>(n - 1));
  index.VoiceSize.erase(index.VoiceSize.begin() + static_cast<std::ptrdiff_t>(n - 1));
  for (std::size_t m = n; m <= index.VoiceCount(); ++m) index.VoicePos[m - 1] -= voiceSpan;
  index.VwdtPos -= voiceSpan;
  index.VprmPos -= voiceSpan;
  if (entry == 0) return Status::Ok();

  index.VwdtSize = plan.newVwdtSize;
  index.VprmPos -= static_cast<Pos>(plan.vwdtFrameLoss);
  index.VprmSize = plan.newVprmSize;
  DropEntryFromIndex(index, entry);
  RelinkWaves(doc.image, ReadWaveSection(doc.image, index),
              [&](std::uint32_t wave) { return plan.keptWaveShift[wave]; });
  return Status::Ok();
}

int SelectedRowAfterDelete(std::size_t deletedRow, std::size_t rowsLeft) {
  if (deletedRow < rowsLeft) return static_cast<int>(deletedRow);
  return static_cast<int>(rowsLeft) - 1;
}

}  // namespace quorvan
