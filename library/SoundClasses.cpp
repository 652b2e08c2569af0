/*
 * Gives equal byte strings equal numbers across threads. A fingerprint picks a shard and a chain
 * of earlier members in it, and a comparison of the bytes then decides. Keys are copied into their
 * shard and compared under its lock, while blocks stay where they are and are fetched and compared
 * with the lock released. Numbers come from one atomic counter per object, since different shards
 * hand them out at the same time.
 */
#include "SoundClasses.h"

#include "ops/EqualBlocks.h"

namespace quorvan {
namespace {

enum Seed : std::uint64_t { kBlockSeed = 1 };

// When fingerprints are forced equal, everything lands in one chain, and the byte comparison alone
// separates the classes.
SoundFingerprint PrintOf(std::span<const Byte> bytes, std::uint64_t seed) {
  return FingerprintsForcedEqual() ? SoundFingerprint{} : HashBytes(bytes, seed);
}

template <class Shards>
auto& ShardOf(Shards& shards, const SoundFingerprint& print) {
  // Takes the high half because PrintTable picks its slot from the low half, so the keys of one
  // shard still spread over its table.
  return shards[static_cast<std::size_t>(print.high % shards.size())];
}

}  // namespace

void KeyClasses::Number(const KeyBatch& batch, std::vector<std::uint32_t>& numbers) {
  const std::size_t count = batch.ends.size();
  const auto key = [&](std::size_t k) {
    // With ends 3, 3, 8 the keys are bytes 0 to 2, an empty key, and bytes 3 to 7.
    const std::size_t from = k == 0 ? 0 : batch.ends[k - 1];
    return std::span<const Byte>(batch.bytes).subspan(from, batch.ends[k] - from);
  };
  // The keys in the order of their shards (a counting sort), so that each is locked once.
  std::vector<SoundFingerprint> prints(count);
  std::vector<std::uint8_t> shardOf(count);
  std::array<std::size_t, kShards + 1> starts{};
  for (std::size_t k = 0; k < count; ++k) {
    prints[k] = PrintOf(key(k), seed_);
    shardOf[k] = static_cast<std::uint8_t>(&ShardOf(shards_, prints[k]) - shards_.data());
    ++starts[shardOf[k] + 1];
  }
  // Turns the counts into positions: shard s owns order[starts[s]] up to, but not including,
  // order[starts[s + 1]].
  for (std::size_t s = 0; s < kShards; ++s) starts[s + 1] += starts[s];
  std::vector<std::uint32_t> order(count);
  std::array<std::size_t, kShards> placed{};
  for (std::size_t k = 0; k < count; ++k)
    order[starts[shardOf[k]] + placed[shardOf[k]]++] = static_cast<std::uint32_t>(k);
  numbers.resize(count);
  for (std::size_t s = 0; s < kShards; ++s) {
    if (starts[s] == starts[s + 1]) continue;
    const std::lock_guard lock(shards_[s].mutex);
    for (std::size_t at = starts[s]; at < starts[s + 1]; ++at)
      numbers[order[at]] = OfLocked(shards_[s], prints[order[at]], key(order[at]));
  }
}

// The caller holds the shard's mutex. A key repeated within a batch finds the copy its first
// occurrence left here.
std::uint32_t KeyClasses::OfLocked(Shard& shard, const SoundFingerprint& print, std::span<const Byte> key) {
  const std::uint32_t newest = shard.newest.Find(print);
  for (std::uint32_t at = newest; at != PrintTable::kNone; at = shard.kept[at].older) {
    const Kept& k = shard.kept[at];
    if (SameBytes(std::span<const Byte>(shard.bytes).subspan(k.at, k.length), key)) {
      return k.number;
    }
  }
  const std::uint32_t number = next_++;
  // The size before the push is the index the new entry gets, and the previous newest becomes its
  // `older`.
  shard.newest.Set(print, static_cast<std::uint32_t>(shard.kept.size()));
  shard.kept.push_back({shard.bytes.size(), static_cast<std::uint32_t>(key.size()), number, newest});
  shard.bytes.insert(shard.bytes.end(), key.begin(), key.end());
  return number;
}

namespace {

// Whether the first block of a class, fetched, has the bytes of `bytes`.
bool Equal(const std::optional<std::span<const Byte>>& theirs, std::span<const Byte> bytes) {
  // A place whose bytes cannot be had matches nothing.
  return theirs && SameBytes(*theirs, bytes);
}

}  // namespace

BlockClasses::Found BlockClasses::Of(std::span<const Byte> bytes, const Place& place, const Fetch& fetch,
                                     Recent& recent) {
  const SoundFingerprint print = PrintOf(bytes, kBlockSeed);
  if (const auto it = recent.firsts.find(print); it != recent.firsts.end() && it->second.place.length == bytes.size()) {
    if (Equal(fetch(it->second.place), bytes)) return {it->second.number, false};
  }
  constexpr std::size_t kRecent = std::size_t{1} << 16;
  // Forgetting these costs only time, as the shards still know every class.
  if (recent.firsts.size() >= kRecent) recent.firsts.clear();
  Shard& shard = ShardOf(shards_, print);
  std::unique_lock lock(shard.mutex);
  // Each first is compared without the lock; those that other threads add meanwhile (in
  // front of the ones compared) are compared next, until none is new.
  std::uint32_t from = shard.newest.Find(print);
  for (std::uint32_t to = PrintTable::kNone;;) {
    for (std::uint32_t at = from; at != to;) {
      // A copy, since another thread may grow the vector while the lock is released.
      const First first = shard.firsts[at];
      at = first.older;
      if (first.place.length != bytes.size()) continue;
      lock.unlock();
      const bool same = Equal(fetch(first.place), bytes);
      lock.lock();
      if (same) {
        recent.firsts.insert_or_assign(print, first);
        return {first.number, false};
      }
    }
    const std::uint32_t newest = shard.newest.Find(print);
    // The lock is held from this check until the new first is stored, so no equal block can slip
    // in between. If the chain 5, 2 was compared and 9 was added meanwhile, the next round
    // compares 9 and stops at 5.
    if (newest == from) break;
    to = from;
    from = newest;
  }
  const std::uint32_t number = next_++;
  shard.newest.Set(print, static_cast<std::uint32_t>(shard.firsts.size()));
  shard.firsts.push_back({place, number, from});
  return {number, true};
}

}  // namespace quorvan
