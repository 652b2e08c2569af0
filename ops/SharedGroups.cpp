#include "SharedGroups.h"

#include <cstring>
#include <stdexcept>

#include "BlockReuse.h"

namespace quorvan {

std::optional<std::uint32_t> SharedGroups::Among(std::uint32_t from, std::uint32_t until, std::span<const Byte> run,
                                                 std::uint64_t fingerprint) const {
  for (std::uint32_t g = from; g != until; g = nodes_[g].next) {
    const Node& node = nodes_[g];
    if (node.fingerprint == fingerprint && node.first.size() == run.size() &&
        (node.first.data() == run.data() || run.empty() || std::memcmp(node.first.data(), run.data(), run.size()) == 0)) {
      return g;
    }
  }
  return std::nullopt;
}

std::uint32_t SharedGroups::Group(std::span<const Byte> run) {
  const std::uint64_t fingerprint = Fingerprint(run);
  Shard& shard = shards_[fingerprint % kShards];
  const std::uint32_t seen = shard.head.load(std::memory_order_acquire);
  if (const auto group = Among(seen, kEnd, run, fingerprint)) return *group;
  const std::lock_guard lock(shard.starting);
  const std::uint32_t now = shard.head.load(std::memory_order_relaxed);
  if (const auto group = Among(now, seen, run, fingerprint)) return *group;  // started meanwhile
  const std::uint32_t group = count_.fetch_add(1, std::memory_order_relaxed);
  if (group >= room_) throw std::length_error("SharedGroups: more groups than there is room for");
  nodes_[group] = Node{run, fingerprint, now};
  shard.head.store(group, std::memory_order_release);
  return group;
}

}  // namespace quorvan
