#include "SoundClasses.h"

#include <algorithm>
#include <cstring>

namespace quorvan {
namespace {

enum Seed : std::uint64_t { kBlockSeed = 1 };

Fingerprint PrintOf(std::span<const Byte> bytes, std::uint64_t seed) {
  return FingerprintsForcedEqual() ? Fingerprint{} : HashBytes(bytes, seed);
}

template <class Shards>
auto& ShardOf(Shards& shards, const Fingerprint& print) {
  return shards[static_cast<std::size_t>(print.high % shards.size())];
}

}  // namespace

std::uint32_t KeyClasses::Of(std::span<const Byte> key) {
  const Fingerprint print = PrintOf(key, seed_);
  Shard& shard = ShardOf(shards_, print);
  const std::lock_guard lock(shard.mutex);
  std::vector<Kept>& kept = shard.kept[print];
  for (const Kept& k : kept) {
    if (k.length == key.size() && std::equal(key.begin(), key.end(), shard.bytes.begin() + static_cast<std::ptrdiff_t>(k.at))) {
      return k.number;
    }
  }
  const std::uint32_t number = next_++;
  kept.push_back({shard.bytes.size(), static_cast<std::uint32_t>(key.size()), number});
  shard.bytes.insert(shard.bytes.end(), key.begin(), key.end());
  return number;
}

BlockClasses::Found BlockClasses::Of(std::span<const Byte> bytes, const Place& place, const Fetch& fetch) {
  const Fingerprint print = PrintOf(bytes, kBlockSeed);
  Shard& shard = ShardOf(shards_, print);
  std::unique_lock lock(shard.mutex);
  std::vector<First>& firsts = shard.firsts[print];
  // Each first is compared without the lock; those that other threads add meanwhile are
  // compared next, until none is left.
  for (std::size_t k = 0; k < firsts.size(); ++k) {
    const First first = firsts[k];
    if (first.place.length != bytes.size()) continue;
    lock.unlock();
    const std::optional<std::span<const Byte>> theirs = fetch(first.place);
    if (theirs && theirs->size() == bytes.size() &&
        (bytes.empty() || std::memcmp(theirs->data(), bytes.data(), bytes.size()) == 0)) {
      return {first.number, false};
    }
    lock.lock();
  }
  const std::uint32_t number = next_++;
  firsts.push_back({place, number});
  return {number, true};
}

}  // namespace quorvan
