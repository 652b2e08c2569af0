/*
 * Hashes each voice's sound bottom-up and settles equality by comparing bytes. The constructor
 * builds the header list and entry table, then combines block prints into wave prints, wave prints
 * into entry prints and entry prints into voice prints. A wave or block print is made on first
 * request and then reused, so PrintWavesAhead can fill the same slots early from several threads.
 * SoundComparison goes down the same levels on the bytes themselves and remembers what it has
 * settled. RepeatedVoices joins the two: prints pick the candidates, bytes decide.
 */
#include "SoundFile.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

#include "CountedBytes.h"
#include "InPieces.h"
#include "format/BankCodes.h"
#include "format/Model.h"

namespace quorvan {
namespace {

// Seeds that keep the hashes of blocks, waves and voices apart.
enum Seed : std::uint64_t { kBlockSeed = 1, kWaveSeed = 2, kEntrySeed = 3, kVoiceSeed = 4 };

// Whether two sample headers are equal as CountedHeader gives them; without a conversion
// their bytes are compared where they stand.
bool SameHeader(const FileImage& x, Pos xAt, bool xA2000, const FileImage& y, Pos yAt, bool yA2000) {
  // Headers of one model that are equal where they stand convert alike.
  if (xA2000 != yA2000 || (xA2000 && !SameHeader(x, xAt, false, y, yAt, false))) {
    // Reached for headers of different models, or for two A2000 headers that differ as they stand,
    // since those may still convert to equal ones.
    return CountedHeader(x, xAt, xA2000) == CountedHeader(y, yAt, yA2000);
  }
  const auto xs = x.Take(xAt, kSampleHeaderSize);
  const auto ys = y.Take(yAt, kSampleHeaderSize);
  // Take can return fewer bytes than asked for, and the fixed ranges below would then read past
  // the end.
  if (xs.size() != kSampleHeaderSize || ys.size() != kSampleHeaderSize)
    throw std::out_of_range("a sample header is cut short");
  const Byte* p = xs.data();
  const Byte* q = ys.data();
  // Half-open ranges that leave out the first six bytes and four bytes at each of kHeaderBlock1
  // and kHeaderBlock2. SameWave compares the blocks' lengths and contents separately.
  constexpr std::size_t kCounted[][2] = {
      {6, kHeaderBlock1}, {kHeaderBlock1 + 4, kHeaderBlock2}, {kHeaderBlock2 + 4, kSampleHeaderSize}};
  for (const auto& [from, to] : kCounted) {
    if (std::memcmp(p + from, q + from, to - from) != 0) return false;
  }
  return true;
}

void Append(std::vector<Byte>& out, std::span<const Byte> bytes) { out.insert(out.end(), bytes.begin(), bytes.end()); }
// Low half first, each half as two 32-bit numbers with the upper one leading: a low of 0x100000002
// is passed on as 1, then 2. Changing this order changes every entry and voice print, and every
// full wave print that has blocks.
void Append(std::vector<Byte>& out, const SoundFingerprint& print) {
  AppendBE32(out, static_cast<std::int64_t>(print.low >> 32));
  AppendBE32(out, static_cast<std::int64_t>(print.low & 0xFFFFFFFF));
  AppendBE32(out, static_cast<std::int64_t>(print.high >> 32));
  AppendBE32(out, static_cast<std::int64_t>(print.high & 0xFFFFFFFF));
}

}  // namespace

SoundFile::SoundFile(const Document& doc, SoundPrints prints, const std::atomic<bool>* stop, std::size_t helpers)
    : doc_(doc),
      list_(BuildHeaderList(doc.image, doc.index)),
      fromA2000_(NamedModel(doc) == Model::A2000),
      shapes_(prints == SoundPrints::Shapes),
      entryOfVoice_(EntryOfEachVoice(doc.image, doc.index)) {
  doc.image.RequireAllRead("the sound of its voices");
  // Sized before any print is made, because the threads of PrintWavesAhead write into these slots
  // and a later resize would move them.
  wavePrints_.resize(list_.section.waveCount);
  blockPrints_.resize(list_.blocks.size());
  prints_.resize(doc.index.VoiceCount());
  std::vector<std::optional<CountedEntryBytes>> entries(doc.index.VprmEntryCount());
  if (helpers > 0 && !FingerprintsForcedEqual()) PrintWavesAhead(entries, helpers, stop);
  std::vector<std::optional<SoundFingerprint>> entryPrints(doc.index.VprmEntryCount());
  std::vector<Byte> bytes;
  for (std::size_t n = 1; n <= prints_.size() && !(stop && *stop); ++n) {
    const std::size_t i = entryOfVoice_[n - 1];
    if (i == 0) continue;
    // With prints forced equal, every voice that has an entry gets the same one, so RepeatedVoices
    // has to tell them all apart by their bytes.
    if (FingerprintsForcedEqual()) {
      prints_[n - 1] = SoundFingerprint{};
      continue;
    }
    if (!entryPrints[i - 1]) {  // the entry and the waves it plays, once for every voice on it
      // An entry collected ahead can be moved from, because entryPrints is set below and the entry
      // is not read again.
      const CountedEntryBytes entry = entries[i - 1] ? std::move(*entries[i - 1]) : CountedEntry(doc, i);
      bytes.clear();
      // Both counts go in front of what they count, so that entry bytes and wave prints cannot run
      // into each other and give two different entries the same input.
      AppendBE32(bytes, static_cast<std::int64_t>(entry.bytes.size()));
      Append(bytes, entry.bytes);
      AppendBE32(bytes, static_cast<std::int64_t>(entry.waves.size()));
      // The waves' prints are hashed, not their numbers, so equal waves stored under different
      // numbers count the same.
      for (const std::uint32_t w : entry.waves) Append(bytes, WavePrint(w));
      entryPrints[i - 1] = HashBytes(bytes, kEntrySeed);
    }
    bytes.clear();
    Append(bytes, CountedVoiceBytes(doc, n));
    Append(bytes, *entryPrints[i - 1]);
    prints_[n - 1] = HashBytes(bytes, kVoiceSeed);
  }
  // Both are indexed without a check by WavePrint and BlockPrint, which therefore must not be
  // called once the constructor is done.
  wavePrints_ = {};
  blockPrints_ = {};
}

void SoundFile::PrintWavesAhead(std::vector<std::optional<CountedEntryBytes>>& entries, std::size_t helpers,
                                const std::atomic<bool>* stop) {
  // What this finds wrong (a file the structure check let pass cannot have it) is left to the
  // prints made in voice order, which then stop where they always have.
  std::vector<std::uint32_t> waves;                        // those the voices play, each once
  std::vector<std::pair<std::uint32_t, unsigned>> blocks;  // a header and block of each block they play, each once
  try {
    std::vector<bool> listed(wavePrints_.size());
    std::vector<bool> blockListed(shapes_ ? 0 : blockPrints_.size());
    for (std::size_t n = 1; n <= prints_.size(); ++n) {
      const std::size_t i = entryOfVoice_[n - 1];
      if (i == 0 || entries[i - 1]) continue;
      entries[i - 1] = CountedEntry(doc_, i);
      for (const std::uint32_t w : entries[i - 1]->waves) {
        if (w >= listed.size() || listed[w]) continue;
        const auto [a, z] = WaveHeaders(doc_.image, list_.section, w);
        // For shapes no blocks are collected, as WavePrint then leaves their prints out.
        for (std::uint32_t h = a; h <= z && !shapes_; ++h) {
          const HeaderRecord& r = list_.headers.at(h);
          for (unsigned b = 0; b < r.blockCount; ++b) {
            // Several headers may share a block. Listing it once means no two threads write the
            // same slot of blockPrints_.
            if (!blockListed.at(r.block[b])) blocks.emplace_back(h, b);
            blockListed[r.block[b]] = true;
          }
        }
        listed[w] = true;
        waves.push_back(w);
      }
    }
  } catch (const std::exception&) {
    return;
  }
  // Each print made by one thread into a place of its own: the blocks' first, which the
  // waves' then only read.
  constexpr std::size_t kBlocksAtATime = 512, kWavesAtATime = 128;
  // One try spans both passes: if printing the blocks throws, the waves are not started, and the
  // constructor makes the missing prints itself.
  try {
    // A helper is added per full 512 blocks, up to the limit: 1300 blocks allow 2, and fewer than
    // 512 allow none.
    InPieces(
        blocks.size(), kBlocksAtATime, std::min(helpers, blocks.size() / kBlocksAtATime),
        [&] {
          return [&](std::size_t from, std::size_t to) {
            for (std::size_t k = from; k < to; ++k) BlockPrint(list_.headers[blocks[k].first], blocks[k].second);
          };
        },
        stop);
    // Two waves sharing an unprinted block would otherwise write its slot from two threads at
    // once.
    if (stop && *stop) return;  // some blocks may be left for the waves to print
    InPieces(
        waves.size(), kWavesAtATime, std::min(helpers, waves.size() / kWavesAtATime),
        [&] {
          return [&](std::size_t from, std::size_t to) {
            for (std::size_t k = from; k < to; ++k) WavePrint(waves[k]);
          };
        },
        stop);
  } catch (const std::exception&) {}
}

SoundFingerprint SoundFile::BlockPrint(const HeaderRecord& r, unsigned b) {
  std::optional<SoundFingerprint>& print = blockPrints_[r.block[b]];
  if (!print) print = HashBytes(BlockBytes(doc_, r, b), kBlockSeed);
  return *print;
}

SoundFingerprint SoundFile::WavePrint(std::uint32_t w) {
  const auto [a, z] = WaveHeaders(doc_.image, list_.section, w);
  std::optional<SoundFingerprint>& print = wavePrints_[w];
  if (print) return *print;
  std::vector<Byte> bytes;
  // The header range includes both ends, so a = 5 and z = 7 count as 3.
  AppendBE32(bytes, std::int64_t{z} - a + 1);
  for (std::uint32_t h = a; h <= z; ++h) {
    const HeaderRecord& r = list_.headers.at(h);
    Append(bytes, CountedHeader(doc_.image, list_.section.pos + r.offset, fromA2000_));
    for (unsigned b = 0; b < r.blockCount; ++b) {
      // The length goes in for shapes too; the block's print only for full prints.
      AppendBE32(bytes, r.length[b]);
      if (!shapes_) Append(bytes, BlockPrint(r, b));
    }
  }
  print = HashBytes(bytes, kWaveSeed);
  return *print;
}

SoundComparison::SoundComparison(const SoundFile& a, const SoundFile& b) : a_(a), b_(b) {}

// A voice without an entry equals nothing, not even itself. The voice's own bytes are compared
// first, before any entry or wave is looked at.
bool SoundComparison::Same(std::size_t n, std::size_t m) {
  const std::size_t i = a_.entryOfVoice_[n - 1];
  const std::size_t j = b_.entryOfVoice_[m - 1];
  if (i == 0 || j == 0) return false;
  if (CountedVoiceBytes(a_.doc_, n) != CountedVoiceBytes(b_.doc_, m)) return false;
  if (&a_ == &b_ && i == j) return true;
  // The key keeps the order of the two files: entries 3 and 5 give 0x300000005, not the key of 5
  // and 3. SameEntry adds nothing to entries_, so `known` stays valid while it runs.
  const auto [known, fresh] = entries_.try_emplace(Pair(i, j), false);
  if (fresh) known->second = SameEntry(i, j);
  return known->second;
}

bool SoundComparison::SameEntry(std::size_t i, std::size_t j) {
  const CountedEntryBytes x = CountedEntry(a_.doc_, i);
  const CountedEntryBytes y = CountedEntry(b_.doc_, j);
  if (x.bytes != y.bytes || x.waves.size() != y.waves.size()) return false;
  for (std::size_t k = 0; k < x.waves.size(); ++k) {
    // Wave numbers mean the same wave only within one file; across files equal numbers prove
    // nothing.
    if (&a_ == &b_ && x.waves[k] == y.waves[k]) continue;
    const auto [known, fresh] = waves_.try_emplace(Pair(x.waves[k], y.waves[k]), false);
    if (fresh) known->second = SameWave(x.waves[k], y.waves[k]);
    if (!known->second) return false;
  }
  return true;
}

bool SoundComparison::SameWave(std::uint32_t xw, std::uint32_t yw) {
  const Document& x = a_.doc_;
  const Document& y = b_.doc_;
  const HeaderList& xl = a_.list_;
  const HeaderList& yl = b_.list_;
  const auto [xa, xz] = WaveHeaders(x.image, xl.section, xw);
  const auto [ya, yz] = WaveHeaders(y.image, yl.section, yw);
  // Compares the number of headers, not their places: 5 to 7 matches 10 to 12, as both differ by
  // 2.
  if (xz - xa != yz - ya) return false;
  for (std::uint32_t k = 0; xa + k <= xz; ++k) {
    const HeaderRecord& r = xl.headers.at(xa + k);
    const HeaderRecord& s = yl.headers.at(ya + k);
    if (!SameHeader(x.image, xl.section.pos + r.offset, a_.fromA2000_, y.image, yl.section.pos + s.offset,
                    b_.fromA2000_)) {
      return false;
    }
    for (unsigned b = 0; b < r.blockCount; ++b) {
      // Must come before the two shortcuts below, as neither looks at a length.
      if (r.length[b] != s.length[b]) return false;
      if (&a_ == &b_ && r.address[b] == s.address[b]) continue;
      // Only equal blocks need remembering here: an unequal one ends the comparison, and SameEntry
      // records the wave pair as different.
      if (equalBlocks_.count(Pair(r.block[b], s.block[b]))) continue;
      const auto p = BlockBytes(x, r, b);
      const auto q = BlockBytes(y, s, b);
      if (p.size() != q.size() || std::memcmp(p.data(), q.data(), p.size()) != 0) return false;
      equalBlocks_.insert(Pair(r.block[b], s.block[b]));
    }
  }
  return true;
}

bool SameSound(const SoundFile& a, std::size_t n, const SoundFile& b, std::size_t m) {
  // Nothing is remembered between calls; for many pairs, keep one SoundComparison.
  return SoundComparison(a, b).Same(n, m);
}

std::vector<std::size_t> RepeatedVoices(const SoundFile& file) {
  std::unordered_map<SoundFingerprint, std::vector<std::size_t>, SoundFingerprintHash>
      sounds;  // the first voice of each sound
  std::vector<std::size_t> repeats;
  SoundComparison comparison(file, file);
  for (std::size_t n = 1; n <= file.VoiceCount(); ++n) {
    if (!file.Print(n)) continue;
    // A list, because voices with equal prints may still differ in their bytes. If 1 and 2 differ
    // but share a print and 3 sounds like 1, the list stays {1, 2} and 3 is reported.
    std::vector<std::size_t>& earlier = sounds[*file.Print(n)];
    const bool repeat =
        std::any_of(earlier.begin(), earlier.end(), [&](std::size_t e) { return comparison.Same(e, n); });
    if (repeat) {
      repeats.push_back(n);
    } else {
      earlier.push_back(n);
    }
  }
  return repeats;
}

}  // namespace quorvan
