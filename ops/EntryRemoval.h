#pragma once
// Removing parameter entries and what only they used, in one pass over the file: a plan read
// from the unchanged image (what goes, where each part lands, the cuts), then the writing of
// every field the removal changes at its present place. FileImage::CutMany moves the bytes
// afterwards, and the header links are rebased on the new layout (RelinkWaves).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "RemovalPlan.h"
#include "format/FileImage.h"
#include "format/FileIndex.h"

namespace quorvan {

struct EntryRemovalPlan {
  std::vector<Cut> cuts;           // inside VWDT and VPRM, rising
  std::uint64_t removedData = 0;   // wave data bytes cut
  std::int64_t vwdtFrameLoss = 0;  // bytes the whole VWDT chunk loses, fill included
  std::uint32_t newVwdtSize = 0;
  std::uint32_t newVprmSize = 0;
  std::vector<std::int64_t> keptWaveShift;  // per remaining wave: first header index before minus after

  // What the fields are rewritten from.
  Removal removal;                            // the waves and blocks that go
  std::vector<bool> headerGoes;               // per sample header
  std::vector<std::uint32_t> wavesGoneBelow;  // per wave: the waves that go below it
  std::vector<std::uint64_t> dataGoneBelow;   // per block of the header list: the data cut below it
  std::vector<bool> entryGoes;                // per entry from 1 (index 0 unused)
  std::uint32_t entryBytesGone = 0;           // the entries' sizes, slots not counted
  std::uint32_t slotsGone = 0;                // the entries' table slots, 4 bytes each
  std::uint32_t waveCount = 0;                // waves and headers that remain
  std::uint32_t headerCount = 0;
};

// The removal of `entries` (from 1, rising, not empty) of a file that passed the structure
// check, from `planner` (made from the same image and index). With several entries, nothing
// when the steps of removing them one by one would not add up to one: the header table is
// not laid out, a kept wave loses a header, or a kept wave's links are not in step with its
// header indices.
std::optional<EntryRemovalPlan> PlanEntryRemoval(const FileImage& image, const FileIndex& index,
                                                 const RemovalPlanner& planner, std::span<const std::size_t> entries);

// Writes, at their present places, every field that `plan` changes: the VWDT and VPRM size
// fields, the entry table's offsets, the WaveRefs (each from its stored value, so an item
// that two table slots name is renumbered once), the wave records, the header table and
// the sample headers' block addresses. The header links are left for RelinkWaves. Moves no
// byte; the refusals all come before, so whatever throws here is a programming error.
void WriteEntryRemoval(const EntryRemovalPlan& plan, const RemovalPlanner& planner, const FileIndex& index,
                       FileImage& image);

}  // namespace quorvan
