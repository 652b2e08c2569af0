/*
 * Numbers distinct runs of bytes by searching linked lists of groups, one list per shard, with new
 * groups put in front. Group searches without a lock first, then locks the shard and searches just
 * the groups added since. Equal runs have equal start fingerprints, so they meet in the same
 * shard.
 */
#include "SharedGroups.h"

#include <stdexcept>

#include "BlockReuse.h"

namespace quorvan {

std::optional<std::uint32_t> SharedGroups::Among(std::uint32_t from, std::uint32_t until, Looked& looked) const {
  const std::span<const Byte> run = looked.run;
  for (std::uint32_t g = from; g != until; g = nodes_[g].next) {
    const Node& node = nodes_[g];
    if (node.start != looked.start) continue;
    // The first group of its start is compared at once; past it, only groups of its fingerprint.
    if (looked.compared) {
      if (!looked.fingerprint) looked.fingerprint = BlockFingerprint(run);
      if (node.fingerprint != *looked.fingerprint) continue;
    }
    looked.compared = true;
    if (SameBytes(node.first, run)) return g;
  }
  return std::nullopt;
}

std::uint32_t SharedGroups::Group(std::span<const Byte> run) {
  Looked looked{run, BlockStartFingerprint(run), std::nullopt};
  Shard& shard = shards_[looked.start % kShards];
  const std::uint32_t seen = shard.head.load(std::memory_order_acquire);
  if (const auto group = Among(seen, kEnd, looked)) return *group;
  const std::lock_guard lock(shard.starting);
  const std::uint32_t now = shard.head.load(std::memory_order_relaxed);
  // If the head moved from 5 to 9 since the first search, this walk starts at 9 and stops at 5.
  if (const auto group = Among(now, seen, looked)) return *group;  // started meanwhile
  const std::uint32_t group = count_.fetch_add(1, std::memory_order_relaxed);
  if (group >= room_) throw std::length_error("SharedGroups: more groups than there is room for");
  const std::uint64_t fingerprint = looked.fingerprint ? *looked.fingerprint : BlockFingerprint(run);
  nodes_[group] = Node{run, looked.start, fingerprint, now};
  // Stored after the node is filled, so a lookup that acquires this head reads a whole node.
  shard.head.store(group, std::memory_order_release);
  return group;
}

}  // namespace quorvan
