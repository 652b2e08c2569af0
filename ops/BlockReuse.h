#pragma once
// Finding wave data that a file already holds: for each of some runs of bytes, the last
// block of the file's sample headers (in header order, then block order) with the same
// length and the same bytes. A run of a length that no block of the file has is never
// read. The others are grouped by equal bytes, each group under a fingerprint of its
// length and its first 64 bytes; the file's blocks of a length that some run has are
// walked from the last one back, each distinct block fingerprinted once and compared with
// the group of its start, or, when several groups share that start, only with those of
// its whole fingerprint (a few samples from its start, middle and end); the walk ends as
// soon as every group has found its block. So the bytes read beyond a block's start are
// those of blocks that turn out equal, or begin alike. The file's wave data may be in
// memory or left in its file (StretchReader).
#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "HeaderList.h"
#include "format/StretchReader.h"

namespace quorvan {

// Whether two runs hold the same bytes (runs in one place do without a comparison).
bool SameBytes(std::span<const Byte> a, std::span<const Byte> b);

// A fingerprint of a run of bytes: its length and eight 8-byte samples (its start, middle
// and end; the whole run when it is short). Equal runs have equal fingerprints.
std::uint64_t BlockFingerprint(std::span<const Byte> bytes);
// The same of its length and its first 64 bytes alone: what a comparison of the run reads
// first, so that it costs no reads out of the comparison's way.
std::uint64_t BlockStartFingerprint(std::span<const Byte> bytes);

// Groups runs by equal bytes: runs in one place in memory are one run; runs elsewhere are
// compared only when their lengths and starts agree (and, with several groups of that
// start, their fingerprints).
class EqualRuns {
 public:
  // The group of `run` (a new one when no earlier run has its bytes), numbered from 0.
  std::size_t Add(std::span<const Byte> run);
  // The same without remembering the run's place, for runs that are never looked up by it.
  std::size_t Group(std::span<const Byte> run);
  // The group of a run that Add has seen (the same place in memory).
  std::optional<std::size_t> Of(std::span<const Byte> run) const;
  // The group of any run of equal bytes, if one was added; reads nothing of `run` when no
  // group has its length, and beyond its first 64 bytes only when a group has its start.
  std::optional<std::size_t> Matching(std::span<const Byte> run) const;
  std::size_t Count() const { return groups_.size(); }

 private:
  std::vector<std::span<const Byte>> groups_;  // a run of each group
  std::vector<std::uint64_t> fingerprints_;    // per group: its BlockFingerprint
  std::unordered_set<std::uint64_t> lengths_;
  std::unordered_map<const Byte*, std::vector<std::size_t>> byPlace_;
  std::unordered_map<std::uint64_t, std::vector<std::size_t>> byStart_;  // by the fingerprint of the first 64 bytes
};

// Every distinct block of a file whose length is among `lengths`, grouped by equal bytes:
// for many lookups against one file, each a look at the run's start and a comparison with
// the blocks that begin alike (EqualRuns). Building it compares only blocks that begin alike.
class BlockIndex {
 public:
  // `waveData` is the file's VWDT data, in memory, and `list` its HeaderList.
  BlockIndex(std::span<const Byte> waveData, const HeaderList& list, const std::unordered_set<std::uint64_t>& lengths);

  // Byte address of the last block (in header order, then block order) with the bytes of
  // `run`, if any. A run of a length no indexed block has is not read.
  std::optional<std::uint64_t> Find(std::span<const Byte> run) const;

 private:
  EqualRuns blocks_;
  std::vector<std::uint64_t> address_;  // per group: the last block with those bytes
};

class BlockReuse {
 public:
  // `waveData` reads the file's VWDT data and `list` is its HeaderList. Throws what the
  // reader throws.
  BlockReuse(StretchReader& waveData, const HeaderList& list, std::span<const std::span<const Byte>> wanted);

  // Byte address of the last block equal to `block`, a run with the bytes of a wanted one,
  // if any.
  std::optional<std::uint64_t> Find(std::span<const Byte> block) const;
  // The same for the wanted run `i` (from 0), without reading it again; none for an `i`
  // past the wanted runs.
  std::optional<std::uint64_t> FindWanted(std::size_t i) const {
    return i >= group_.size() || group_[i] == kNoGroup ? std::nullopt : address_[group_[i]];
  }

 private:
  static constexpr std::uint32_t kNoGroup = 0xFFFFFFFFu;
  EqualRuns runs_;
  std::vector<std::uint32_t> group_;                   // per wanted run: its group, or kNoGroup
  std::vector<std::optional<std::uint64_t>> address_;  // per group: the last equal block
};

}  // namespace quorvan
