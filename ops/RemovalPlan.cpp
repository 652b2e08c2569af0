/*
 * Works out by use counts which entries, waves and wave data blocks fall out of a file when voices
 * are deleted, and how many bytes that frees. Voices lead to entries through their bank codes,
 * entries to waves through their refs, and waves to blocks through their sample headers. The
 * RemovalPlanner constructor walks the entries and headers once and keeps the counts; Plan and
 * PerEntry lower copies of them through Remove, so one planner can answer many questions. Shrink
 * turns such figures into a difference in file length.
 */
#include "RemovalPlan.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "format/BankCodes.h"
#include "format/Chunk.h"

namespace quorvan {
namespace {

// Offset within an entry of the field that tells where its item table starts, itself counted from
// the start of the entry.
constexpr std::size_t kEntryItemTable = 4;

}  // namespace

std::size_t EntryGoingWith(const FileImage& image, const FileIndex& index, std::size_t n) {
  const BankCodes codes = VoiceBankCodes(image, index, n);
  if (OtherVoiceCarries(image, index, n, codes)) return 0;
  return FirstEntryCarrying(image, index, codes).value_or(0);
}

CodesTally::CodesTally(const FileImage& image, const FileIndex& index) {
  voices_.reserve(index.VoiceCount());
  for (std::size_t n = 1; n <= index.VoiceCount(); ++n) voices_.push_back(Key(VoiceBankCodes(image, index, n)));
  std::sort(voices_.begin(), voices_.end());
  entries_.reserve(index.VprmEntryCount());
  for (std::size_t i = 1; i <= index.VprmEntryCount(); ++i)
    entries_.emplace_back(Key(EntryBankCodes(image, index, i)), i);
  std::sort(entries_.begin(), entries_.end());
}

std::size_t CodesTally::VoicesCarrying(std::uint32_t key) const {
  const auto [from, to] = std::equal_range(voices_.begin(), voices_.end(), key);
  return static_cast<std::size_t>(to - from);
}

std::size_t CodesTally::EntryOf(std::uint32_t key) const {
  // Entry numbers start at 1, so {key, 0} sorts before every entry with these codes and the search
  // lands on the lowest number: of (key, 3) and (key, 8) it finds 3.
  const auto at = std::lower_bound(entries_.begin(), entries_.end(), std::pair<std::uint32_t, std::size_t>{key, 0});
  return at != entries_.end() && at->first == key ? at->second : 0;
}

std::vector<std::size_t> EntriesGoingWithEach(const FileImage& image, const FileIndex& index, const CodesTally& tally) {
  std::vector<std::size_t> out;
  out.reserve(index.VoiceCount());
  for (std::size_t n = 1; n <= index.VoiceCount(); ++n) {
    const std::uint32_t key = CodesTally::Key(VoiceBankCodes(image, index, n));
    // The tally includes voice n itself, so a count of 1 means that no other voice needs the
    // entry.
    out.push_back(tally.VoicesCarrying(key) > 1 ? 0 : tally.EntryOf(key));
  }
  return out;
}

std::vector<std::size_t> EntriesGoingWithAll(const FileImage& image, const FileIndex& index, const CodesTally& tally,
                                             std::span<const std::size_t> voices) {
  std::unordered_map<std::uint32_t, std::size_t> going;
  for (std::size_t n : voices) ++going[CodesTally::Key(VoiceBankCodes(image, index, n))];
  std::vector<std::size_t> out;
  for (const auto& [key, count] : going) {
    // The entry goes when the given voices are all that carry its codes: with three carriers and
    // two of them deleted it stays. A voice given twice would be counted twice and spoil the
    // comparison.
    if (count == tally.VoicesCarrying(key)) {
      if (const std::size_t entry = tally.EntryOf(key)) out.push_back(entry);
    }
  }
  // The hash map yields its keys in no fixed order; sorting gives the rising order promised to
  // callers.
  std::sort(out.begin(), out.end());
  return out;
}

RemovalPlanner::RemovalPlanner(const FileImage& image, const FileIndex& index)
    : list_(BuildHeaderList(image, index)), vwdtSize_(index.VwdtSize), vprmSize_(index.VprmSize) {
  const WaveSection& s = list_.section;
  vprmFillPresent_ = image.Take(index.VprmData() + index.VprmSize, PaddedSize(index.VprmSize) - index.VprmSize).size();

  firstHeader_.resize(s.waveCount);
  lastHeader_.resize(s.waveCount);
  for (std::uint32_t w = 0; w < s.waveCount; ++w) {
    firstHeader_[w] = image.Read16(s.WaveRecord(w));
    lastHeader_[w] = image.Read16(s.WaveRecord(w) + 2);
  }

  playedBy_.assign(s.waveCount, 0);
  std::vector<std::uint32_t> stamp(s.waveCount, 0);
  for (std::size_t i = 1; i <= index.VprmEntryCount(); ++i) {
    entryRefs_.push_back(refs_.size());
    const Pos entry = index.EntryPos(i);
    const std::uint32_t table = image.Read32(entry + kEntryItemTable);
    // The first slot holds the offset of the first item, which is also where the table ends: a
    // table at 20 whose first slot reads 32 has three slots of 4 bytes.
    const std::uint32_t tableEnd = image.Read32(entry + table);
    for (std::uint32_t slot = table; slot < tableEnd; slot += 4) {
      const Pos at = entry + image.Read32(entry + slot);
      // A value below kWaveRefBase would wrap to a huge index, and the vectors are indexed
      // unchecked, so the structure check has to come before this walk.
      const std::uint32_t wave = image.Read16(at) - kWaveRefBase;
      refs_.push_back({at, wave, static_cast<std::uint32_t>(i)});
      // The stamp holds the last entry that counted this wave, so an entry with several items on
      // one wave counts once. Entries start at 1, which leaves 0 for a wave not met yet.
      if (stamp[wave] != i) {
        stamp[wave] = static_cast<std::uint32_t>(i);
        ++playedBy_[wave];
      }
    }
  }
  // The closing mark gives the last entry an end like the others, and PerEntry takes the number of
  // entries from it.
  entryRefs_.push_back(refs_.size());

  // Uses are counted one by one, a block named twice by a header twice, because Remove lowers them
  // the same way. Headers of unplayed waves add nothing, so a block shared with a played wave
  // keeps a count above 0 and stays.
  baseUses_.assign(list_.blocks.size(), 0);
  for (std::uint32_t w = 0; w < s.waveCount; ++w) {
    const bool played = playedBy_[w] > 0;
    if (!played) {
      ++base_.waves;
      base_.headers += lastHeader_[w] - firstHeader_[w] + 1;
    }
    for (std::uint32_t h = firstHeader_[w]; h <= lastHeader_[w] && played; ++h) {
      const HeaderRecord& r = list_.headers[h];
      for (Byte b = 0; b < r.blockCount; ++b) ++baseUses_[r.block[b]];
    }
  }
  for (std::uint32_t b = 0; b < baseUses_.size(); ++b) {
    if (baseUses_[b] == 0) base_.blockBytes += BlockLength(b);
  }
}

// A block reaches to the start of the next one, the last to the end of the data: starts 0, 100 and
// 260 in 300 bytes give lengths 100, 160 and 40.
std::uint64_t RemovalPlanner::BlockLength(std::uint32_t b) const {
  const std::uint64_t end = b + 1 < list_.blocks.size() ? list_.blocks[b + 1] : vwdtSize_;
  return end - list_.blocks[b];
}

template <class OnWave, class OnBlock>
void RemovalPlanner::Remove(std::size_t k, std::vector<std::uint32_t>& playedBy, std::vector<std::uint32_t>& uses,
                            std::vector<std::uint32_t>& stamp, OnWave onWave, OnBlock onBlock) const {
  for (std::size_t r = entryRefs_[k - 1]; r < entryRefs_[k]; ++r) {
    const std::uint32_t w = refs_[r].wave;
    if (stamp[w] == k) continue;
    stamp[w] = static_cast<std::uint32_t>(k);
    // Another entry still plays the wave, so its headers keep their blocks.
    if (--playedBy[w] != 0) continue;
    onWave(w);
    for (std::uint32_t h = firstHeader_[w]; h <= lastHeader_[w]; ++h) {
      const HeaderRecord& record = list_.headers[h];
      for (Byte b = 0; b < record.blockCount; ++b) {
        if (--uses[record.block[b]] == 0) onBlock(record.block[b]);
      }
    }
  }
}

Removal RemovalPlanner::Plan(std::span<const std::size_t> entries) const {
  Removal out;
  // Starts from the waves that no entry plays. They have no refs, so Remove cannot meet them and
  // count them a second time.
  static_cast<WaveRemoval&>(out) = base_;
  out.waveGoes.resize(playedBy_.size());
  for (std::size_t w = 0; w < playedBy_.size(); ++w) out.waveGoes[w] = playedBy_[w] == 0;
  out.blockGoes.resize(baseUses_.size());
  for (std::size_t b = 0; b < baseUses_.size(); ++b) out.blockGoes[b] = baseUses_[b] == 0;

  std::vector<std::uint32_t> playedBy = playedBy_;
  std::vector<std::uint32_t> uses = baseUses_;
  std::vector<std::uint32_t> stamp(playedBy_.size(), 0);
  for (std::size_t k : entries) {
    Remove(
        k, playedBy, uses, stamp,
        [&](std::uint32_t w) {
          out.waveGoes[w] = true;
          ++out.waves;
          out.headers += lastHeader_[w] - firstHeader_[w] + 1;
        },
        [&](std::uint32_t b) {
          out.blockGoes[b] = true;
          out.blockBytes += BlockLength(b);
        });
  }
  return out;
}

// Works on one set of counts, lowered for an entry and then restored, instead of copying them per
// entry. Each figure starts from base_, so the unplayed waves are in every one and the figures
// must not be added up.
std::vector<WaveRemoval> RemovalPlanner::PerEntry() const {
  const std::size_t entries = entryRefs_.size() - 1;
  std::vector<WaveRemoval> out(entries, base_);
  std::vector<std::uint32_t> playedBy = playedBy_;
  std::vector<std::uint32_t> uses = baseUses_;
  std::vector<std::uint32_t> stamp(playedBy_.size(), 0);
  std::vector<std::uint32_t> gone;  // blocks that reached no use, to be given back
  for (std::size_t k = 1; k <= entries; ++k) {
    WaveRemoval& figure = out[k - 1];
    gone.clear();
    Remove(
        k, playedBy, uses, stamp,
        [&](std::uint32_t w) {
          ++figure.waves;
          figure.headers += lastHeader_[w] - firstHeader_[w] + 1;
        },
        [&](std::uint32_t b) { figure.blockBytes += BlockLength(b); });
    // Give the counts back: every wave of the entry was lowered once, and every block use
    // of the waves that reached none.
    for (std::size_t r = entryRefs_[k - 1]; r < entryRefs_[k]; ++r) {
      const std::uint32_t w = refs_[r].wave;
      if (stamp[w] != k) continue;
      stamp[w] = static_cast<std::uint32_t>(entries + 1);  // given back once
      // The old value tells whether Remove took the wave to 0. A wave with two players went 2 to 1
      // and its blocks were not touched; one with a single player went 1 to 0, so its block uses
      // are given back too.
      if (playedBy[w]++ != 0) continue;
      for (std::uint32_t h = firstHeader_[w]; h <= lastHeader_[w]; ++h) {
        const HeaderRecord& record = list_.headers[h];
        for (Byte b = 0; b < record.blockCount; ++b) ++uses[record.block[b]];
      }
    }
  }
  return out;
}

std::uint64_t RemovalPlanner::Shrink(std::size_t entryCount, std::uint64_t entryBytes, const WaveRemoval& waves) const {
  // Each entry and each wave also frees a 4-byte slot, and each header its own slot besides the
  // header.
  const std::uint64_t vprmData = entryBytes + 4 * std::uint64_t{entryCount} + 4 * std::uint64_t{waves.waves} +
                                 (4 + kSampleHeaderSize) * std::uint64_t{waves.headers};
  const std::uint64_t newVprm = vprmSize_ - vprmData;
  // The old fill goes and the new fill comes: 3 fill bytes present before and 1 needed after add 2
  // to the data removed.
  const std::uint64_t vprm = vprmData + vprmFillPresent_ - (PaddedSize(newVprm) - newVprm);
  const std::uint64_t vwdt = ChunkSpan(vwdtSize_) - ChunkSpan(vwdtSize_ - waves.blockBytes);
  return vprm + vwdt;
}

}  // namespace quorvan
