#pragma once
// Finding wave data that a file already holds: for each of a few runs of bytes, the last
// block of the file's sample headers (in header order, then block order) with the same
// length and the same bytes. The runs are indexed by length and content hash; the file's
// blocks are walked from the last one back, each distinct block read at most once and only
// when its length is one a run has (a short prefix first, the whole block only when length
// and prefix fit a run), and the walk
// ends as soon as every run has found its block. The file's wave data may be in memory or
// left in its file (StretchReader).
#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "HeaderList.h"
#include "format/StretchReader.h"

namespace quorvan {

class BlockReuse {
 public:
  // `waveData` reads the file's VWDT data and `list` is its HeaderList. Throws what the
  // reader throws.
  BlockReuse(StretchReader& waveData, const HeaderList& list, std::span<const std::span<const Byte>> wanted);

  // Byte address of the last block equal to `block`, one of the wanted runs, if any.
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

  // The wanted run with these bytes, if any.
  std::optional<std::size_t> RunOf(std::span<const Byte> bytes) const;

  std::vector<Run> runs_;  // distinct contents
  std::unordered_map<Key, std::vector<std::size_t>, KeyHash> byContent_;
  std::unordered_set<Key, KeyHash> prefixes_;
  std::unordered_set<std::uint64_t> lengths_;
};

}  // namespace quorvan
