#pragma once
// Classes of equal blocks: byte ranges (blocks of wave data, or runs of them) put into
// classes so that two blocks are in one class exactly when their bytes are equal. A block's
// class is looked up by fingerprints and confirmed by comparing its bytes with the first
// block of the class; a block that no class's first block equals starts a class of its own.
// Classes are numbered from 0 in the order they start.
//
// The candidates of a block are the classes whose first block has its length and the
// fingerprint of its first 64 bytes, which the comparison reads first anyway: a block whose
// start no class has costs a look at 64 bytes. The first candidate met is compared at once;
// past it, only the candidates of the block's whole fingerprint (a few samples from its
// start, middle and end), so that blocks that begin alike are told apart without reading
// each of them whole.
//
// EqualBlocks serves one thread; SharedEqualBlocks the threads of one pass together.
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "format/Codecs.h"

namespace quorvan {

// Whether two blocks hold the same bytes (blocks in one place do without a comparison).
bool SameBytes(std::span<const Byte> a, std::span<const Byte> b);

// A fingerprint of a block: its length and eight 8-byte samples (its start, middle and end;
// the whole block when it is short). Equal blocks have equal fingerprints.
std::uint64_t BlockFingerprint(std::span<const Byte> bytes);
// The same of its length and its first 64 bytes alone.
std::uint64_t BlockStartFingerprint(std::span<const Byte> bytes);

// One block looked up among the first blocks of classes, by the rule above.
class BlockLookup {
 public:
  explicit BlockLookup(std::span<const Byte> block) : block_(block), start_(BlockStartFingerprint(block)) {}

  std::uint64_t Start() const { return start_; }
  // The block's whole fingerprint, taken once.
  std::uint64_t Fingerprint() {
    if (!fingerprint_) fingerprint_ = BlockFingerprint(block_);
    return *fingerprint_;
  }
  // Whether the block has the bytes of `first`, the first block of a class, whose start and
  // whole fingerprints are given.
  bool Equals(std::span<const Byte> first, std::uint64_t firstStart, std::uint64_t firstFingerprint) {
    if (firstStart != start_) return false;
    if (compared_ && firstFingerprint != Fingerprint()) return false;
    compared_ = true;
    return SameBytes(first, block_);
  }

 private:
  std::span<const Byte> block_;
  std::uint64_t start_;
  std::optional<std::uint64_t> fingerprint_;
  bool compared_ = false;  // with a candidate already
};

// The classes of the blocks one thread meets. Blocks stay in memory while this lives.
class EqualBlocks {
 public:
  // The class of `block` (a new one when no class has its bytes), and the block's place
  // remembered for AddedAt.
  std::size_t Add(std::span<const Byte> block);
  // The same without remembering the place, for blocks that are never looked up by it.
  std::size_t ClassOf(std::span<const Byte> block);
  // The class of a block that Add has seen (the same place in memory and length).
  std::optional<std::size_t> AddedAt(std::span<const Byte> block) const;
  // The class of any block of equal bytes, if there is one; reads nothing of `block` when no
  // class has its length.
  std::optional<std::size_t> Matching(std::span<const Byte> block) const;
  std::size_t Count() const { return firsts_.size(); }

 private:
  std::optional<std::size_t> Matching(BlockLookup& lookup) const;

  std::vector<std::span<const Byte>> firsts_;  // per class: its first block
  std::vector<std::uint64_t> fingerprints_;    // per class: its first block's BlockFingerprint
  std::unordered_set<std::uint64_t> lengths_;
  std::unordered_map<const Byte*, std::vector<std::size_t>> byPlace_;
  std::unordered_map<std::uint64_t, std::vector<std::size_t>> byStart_;  // by BlockStartFingerprint
};

// The classes of the blocks that several threads meet at once. A lookup takes no lock;
// starting a class locks one of many shards. Which thread starts a class decides its
// number; which blocks share a class does not depend on the threads.
class SharedEqualBlocks {
 public:
  // Room for `most` classes: no more blocks of different bytes are classed.
  explicit SharedEqualBlocks(std::size_t most) : nodes_(std::make_unique_for_overwrite<Node[]>(most)), room_(most) {}

  // The class of `block`; the block stays in memory while this lives. Throws
  // std::length_error where it would start a class past the room.
  std::uint32_t ClassOf(std::span<const Byte> block);

 private:
  static constexpr std::uint32_t kEnd = 0xFFFFFFFFu;
  static constexpr std::size_t kShards = 64;

  struct Node {
    std::span<const Byte> first;
    std::uint64_t start, fingerprint;  // BlockStartFingerprint and BlockFingerprint of `first`
    std::uint32_t next;                // the class started before it in its shard
  };
  // The classes of a shard, the one started last first; a node is written once, before the
  // head names it.
  struct alignas(64) Shard {
    std::mutex starting;
    std::atomic<std::uint32_t> head{kEnd};
  };

  // The class among those from `from` on, up to `until`, whose first block the lookup's equals.
  std::optional<std::uint32_t> Among(std::uint32_t from, std::uint32_t until, BlockLookup& lookup) const;

  std::unique_ptr<Node[]> nodes_;  // by class number; written as classes start
  std::size_t room_;
  std::array<Shard, kShards> shards_;
  std::atomic<std::uint32_t> count_{0};
};

}  // namespace quorvan
