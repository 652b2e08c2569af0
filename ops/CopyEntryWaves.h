#pragma once
// Bringing the waves of a copied parameter entry into the target file. Every source wave
// the entry's items play is copied once per copy: its WaveTable record, its sample headers
// (converted to the target's model) and the wave data blocks that the target's existing
// headers do not already hold. The copy is planned against the source and the target as
// they stand, then laid into the one rebuild of the target that CopyVoice makes.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "ConvertModel.h"
#include "format/Document.h"
#include "format/ImageBuilder.h"
#include "format/Status.h"
#include "format/WaveSection.h"

namespace quorvan {

struct EntryWaves {
  WaveSection prior;                          // the target's WaveSection before the copy
  std::vector<Byte> records;                  // the new WaveTable records, 4 bytes each
  std::vector<Byte> headers;                  // the new sample headers, 76 bytes each (zeros for a sizeOnly target)
  std::vector<std::span<const Byte>> blocks;  // source wave data appended to VWDT, in order
  std::uint64_t blockBytes = 0;               // their total length
  std::vector<std::int64_t> displacement;     // per new wave: source first index - target first index

  // What planning works with, kept from one plan to the next so that a run of plans
  // allocates nothing; it tells nothing about the plan.
  struct Scratch {
    std::vector<std::uint32_t> copied;         // the source waves copied, in order
    std::vector<std::uint32_t> copiedHeaders;  // their headers, wave after wave
    std::vector<std::uint16_t> copiedAs;       // per source wave: 1 + its place in `copied`, or 0
    std::vector<bool> mapped;                  // per entry offset: an item rewritten already
  } scratch;

  // Empty again, keeping the storage.
  void Clear() {
    records.clear();
    headers.clear();
    blocks.clear();
    blockBytes = 0;
    displacement.clear();
  }
  std::uint32_t NewWaves() const { return static_cast<std::uint32_t>(records.size() / 4); }
  std::uint32_t NewHeaders() const { return static_cast<std::uint32_t>(headers.size() / kSampleHeaderSize); }
  // Bytes the WaveSection gains: records, HeaderTable slots and headers.
  std::uint64_t SectionGrowth() const { return records.size() + 4 * std::uint64_t{NewHeaders()} + headers.size(); }
};

// The model a copy converts the voice and its headers to: the target's, when the two files
// name (NamedModel) the two different models; none otherwise (same model, or a text that
// names neither).
std::optional<Model> CopyConversion(std::optional<Model> sourceModel, std::optional<Model> targetModel);

struct CopySource;
struct CopyTarget;

// Plans the waves of `entry`, the bytes of the target's new parameter entry, whose items
// still play source wave numbers; they are rewritten in place to the target's numbers (an
// item that several table slots name, once). A block is appended unless the target, as
// `target` describes it, already holds an equal one. The planned blocks are spans of the
// source's wave data in memory: a source read without it serves only for figures whose
// blocks `target` never compares (AddedSizes checks that).
// Both files must have passed the structure check. Refuses, leaving `plan` to be dropped,
// when the target would need more than 32768 waves or a header index above 65535, or when
// an item of the entry names no source wave.
Status PlanEntryWaves(const CopySource& source, const CopyTarget& target, std::span<Byte> entry, EntryWaves& plan);

// Adds to `out` the target's VWDT chunk with the planned blocks behind its data, followed by
// exactly the zero fill bytes of its new size.
void AddWaveData(ImageBuilder& out, const Document& target, const EntryWaves& plan);

// Adds to `out` the target's WaveSection with the planned records and headers appended and
// room for the grown HeaderTable.
void AddWaveSection(ImageBuilder& out, const Document& target, const EntryWaves& plan);

// For an image assembled with those pieces, whose `index` already names the new VWDT and
// VPRM chunks and the new VprmEntriesEnd: writes the VWDT and VPRM sizes, the
// HeaderTableOffset and a HeaderTable for the back-to-back layout, repairs the links of
// every wave (a wave whose links give no shift moves by its own displacement: 0 for the
// target's waves), and records the sizes in `index`.
// A plan that gathers copies in a row (their records, headers, blocks and displacements one
// copy after the other) names in `wavesPerCopy` how many new waves each copy brought: the
// links come out as the copies one by one leave them, each copy's repair running over the
// target's waves and those of the copies up to it. Empty: one copy.
void FinishEntryWaves(FileImage& image, FileIndex& index, const EntryWaves& plan,
                      std::span<const std::uint32_t> wavesPerCopy = {});

}  // namespace quorvan
