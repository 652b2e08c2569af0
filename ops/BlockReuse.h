#pragma once
// Finding wave data that a file already holds: for each of some runs of bytes, the last
// block of the file's sample headers (in header order, then block order) with the same
// length and the same bytes. A run of a length that no block of the file has is never
// read. The others are put in classes of equal bytes (EqualBlocks); the file's blocks of a
// length that some run has are walked from the last one back, each distinct block looked up
// once among the classes, and the walk ends as soon as every class has found its block. So
// the bytes read beyond a block's start are those of blocks that turn out equal, or begin
// alike. The file's wave data may be in memory or left in its file (StretchReader).
#include <cstdint>
#include <optional>
#include <span>
#include <unordered_set>
#include <vector>

#include "EqualBlocks.h"
#include "HeaderList.h"
#include "format/StretchReader.h"

namespace quorvan {

// Every distinct block of a file whose length is among `lengths`, in classes of equal bytes:
// for many lookups against one file, each a look at the run's start and a comparison with
// the blocks that begin alike (EqualBlocks). Building it compares only blocks that begin alike.
class BlockIndex {
 public:
  // `waveData` is the file's VWDT data, in memory, and `list` its HeaderList.
  BlockIndex(std::span<const Byte> waveData, const HeaderList& list, const std::unordered_set<std::uint64_t>& lengths);

  // Byte address of the last block (in header order, then block order) with the bytes of
  // `run`, if any. A run of a length no indexed block has is not read.
  std::optional<std::uint64_t> Find(std::span<const Byte> run) const;

 private:
  EqualBlocks blocks_;
  std::vector<std::uint64_t> address_;  // per class: the last block with those bytes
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
    return i >= class_.size() || class_[i] == kNoClass ? std::nullopt : address_[class_[i]];
  }

 private:
  static constexpr std::uint32_t kNoClass = 0xFFFFFFFFu;
  EqualBlocks runs_;
  std::vector<std::uint32_t> class_;                   // per wanted run: its class, or kNoClass
  std::vector<std::optional<std::uint64_t>> address_;  // per class: the last equal block
};

}  // namespace quorvan
