#pragma once
// Finding wave data that a file already holds: among the blocks of a file's sample headers,
// the last one (in header order, then block order) whose bytes equal a given run of bytes.
// Blocks are indexed by length and content hash and confirmed byte for byte; only blocks of
// the lengths asked for are read, each distinct block once.
#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "HeaderList.h"

namespace quorvan {

class BlockReuse {
 public:
  // `waveData` is the file's VWDT data, `list` its HeaderList; blocks of lengths outside
  // `lengths` are never found.
  BlockReuse(std::span<const Byte> waveData, const HeaderList& list, const std::unordered_set<std::uint64_t>& lengths);

  // Byte address of the last block equal to `block` (same length, same bytes), if any.
  std::optional<std::uint64_t> Find(std::span<const Byte> block) const;

 private:
  struct Key {
    std::uint64_t length;
    std::uint64_t hash;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const { return static_cast<std::size_t>(k.hash ^ (k.length * 0x9E3779B97F4A7C15ull)); }
  };
  // Blocks of equal bytes: the address of the last of them in header-then-block order.
  struct Group {
    std::uint64_t firstAddress;  // where its bytes are read for comparisons
    std::uint64_t lastAddress;
  };

  std::span<const Byte> Bytes(std::uint64_t address, std::uint64_t length) const {
    return waveData_.subspan(address, length);
  }

  std::span<const Byte> waveData_;
  std::vector<Group> groups_;
  std::unordered_map<Key, std::vector<std::uint32_t>, KeyHash> buckets_;  // groups by key
};

}  // namespace quorvan
