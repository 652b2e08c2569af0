#pragma once
// What each voice of a file sounds like, as a fingerprint and as the bytes behind it.
//
// What sounding the same means, byte by byte, is defined once in docs/same-sound.md;
// SameSound below compares exactly those bytes.
//
// The fingerprint is a 128-bit hash of exactly those bytes in that order, taken as a tree:
// each block hashed once, each wave from its headers and its blocks' lengths and hashes,
// each voice from its parameter block, its entry and its items' wave hashes. Voices with
// equal fingerprints are the same only once SameSound has compared their bytes.
//
// A file's shapes instead leave the wave data out: each block counts by its length only, so
// that they read the tables alone. Voices that sound the same have equal shapes; voices of
// equal shapes differ at most in the bytes of their blocks.
#include <atomic>
#include <cstddef>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "SoundHash.h"
#include "format/Document.h"
#include "ops/HeaderList.h"

namespace quorvan {

struct CountedEntryBytes;

enum class SoundPrints { Full, Shapes };

class SoundFile {
 public:
  // `doc` passed the structure check, holds every byte (its wave data too) and outlives this.
  // When `stop` turns true the fingerprints still to make are left out (the file then means
  // nothing). With `helpers`, the prints of the waves (and of their blocks) are made on up to
  // that many threads beside this one.
  explicit SoundFile(const Document& doc, SoundPrints prints = SoundPrints::Full,
                     const std::atomic<bool>* stop = nullptr, std::size_t helpers = 0);

  const Document& Doc() const { return doc_; }
  std::size_t VoiceCount() const { return prints_.size(); }
  // Voice n's fingerprint (n from 1); none for a voice without an entry.
  const std::optional<SoundFingerprint>& Print(std::size_t n) const { return prints_[n - 1]; }
  // Every voice's, [n - 1].
  const std::vector<std::optional<SoundFingerprint>>& Prints() const { return prints_; }
  // The parameter entry of voice n (n from 1), 0 for none.
  std::size_t EntryOf(std::size_t n) const { return entryOfVoice_[n - 1]; }

 private:
  friend class SoundComparison;
  // The entries the voices use (into `entries`) and the prints of every wave they play, made
  // before the voices' prints that read them.
  void PrintWavesAhead(std::vector<std::optional<CountedEntryBytes>>& entries, std::size_t helpers,
                       const std::atomic<bool>* stop);
  SoundFingerprint WavePrint(std::uint32_t wave);
  SoundFingerprint BlockPrint(const HeaderRecord& header, unsigned b);

  const Document& doc_;
  HeaderList list_;
  bool fromA2000_;                         // its headers are converted for the comparison
  bool shapes_;                            // the blocks count by their lengths only
  std::vector<std::size_t> entryOfVoice_;  // [n - 1], 0 for none
  std::vector<std::optional<SoundFingerprint>> prints_;
  std::vector<std::optional<SoundFingerprint>> wavePrints_;   // while the prints are made
  std::vector<std::optional<SoundFingerprint>> blockPrints_;  // by place in list_.blocks
};

// Whether voice n of `a` and voice m of `b` sound the same, comparing their bytes (voice
// numbers from 1).
bool SameSound(const SoundFile& a, std::size_t n, const SoundFile& b, std::size_t m);

// SameSound for many voices of two files: the entries and waves compared and the blocks
// found equal are remembered, so that what several voices share is compared once.
class SoundComparison {
 public:
  // Both outlive this.
  SoundComparison(const SoundFile& a, const SoundFile& b);
  // Voice n of `a` and voice m of `b`.
  bool Same(std::size_t n, std::size_t m);

 private:
  static std::uint64_t Pair(std::uint64_t x, std::uint64_t y) { return x << 32 | y; }
  bool SameEntry(std::size_t i, std::size_t j);
  bool SameWave(std::uint32_t x, std::uint32_t y);

  const SoundFile& a_;
  const SoundFile& b_;
  std::unordered_map<std::uint64_t, bool> entries_;  // entry pairs compared
  std::unordered_map<std::uint64_t, bool> waves_;    // wave pairs compared
  std::unordered_set<std::uint64_t> equalBlocks_;    // block pairs (by place in the lists) found equal
};

// The voices of `file` (numbers from 1, rising) whose sound an earlier voice of it has.
std::vector<std::size_t> RepeatedVoices(const SoundFile& file);

}  // namespace quorvan
