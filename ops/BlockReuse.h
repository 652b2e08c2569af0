#pragma once
// Finding wave data that a file already holds: for each of some runs of bytes, the last
// block of the file's sample headers (in header order, then block order) with the same
// length and the same bytes. Only runs of a length that some block of the file has are
// hashed, and indexed by length and content hash; the file's blocks of a length that some
// run has are walked from the last one back, each distinct block read at most once (a
// short prefix first, the whole block only when length and prefix fit a run), and the walk
// ends as soon as every run has found its block.
#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "HeaderList.h"

namespace quorvan {

// A 64-bit hash of a run of bytes (its length included).
std::uint64_t ContentHash(std::span<const Byte> bytes);

class BlockReuse {
 public:
  // `waveData` is the file's VWDT data and `list` its HeaderList.
  BlockReuse(std::span<const Byte> waveData, const HeaderList& list, std::span<const std::span<const Byte>> wanted);

  // Byte address of the last block equal to `block`, one of the wanted runs (the same
  // bytes in memory, not a copy of them), if any.
  std::optional<std::uint64_t> Find(std::span<const Byte> block) const;

 private:
  struct Key {
    std::uint64_t length;
    std::uint64_t hash;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const {
      return static_cast<std::size_t>(k.hash ^ (k.length * 0x9E3779B97F4A7C15ull));
    }
  };
  struct Run {
    std::span<const Byte> bytes;
    std::optional<std::uint64_t> address;  // the last equal block
  };

  std::vector<Run> runs_;  // one per wanted place in memory
  std::unordered_map<const Byte*, std::vector<std::size_t>> byPlace_;  // runs by first byte
  std::unordered_map<Key, std::vector<std::size_t>, KeyHash> byContent_;
  std::unordered_set<Key, KeyHash> prefixes_;
};

}  // namespace quorvan
