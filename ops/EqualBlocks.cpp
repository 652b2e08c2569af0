#include "EqualBlocks.h"

#include <cstring>
#include <stdexcept>

namespace quorvan {
namespace {

constexpr std::uint64_t kPrime1 = 0x9E3779B185EBCA87ull;
constexpr std::uint64_t kPrime2 = 0xC2B2AE3D27D4EB4Full;
constexpr std::size_t kSamples = 8;

std::uint64_t Load64(const Byte* p) {
  std::uint64_t v;
  std::memcpy(&v, p, 8);
  return v;
}

std::uint64_t Round(std::uint64_t acc, std::uint64_t input) {
  acc += input * kPrime2;
  acc = (acc << 31) | (acc >> 33);
  return acc * kPrime1;
}

// A hash of a block's length and of eight 8-byte words, the one of sample i at offset
// `at(i, length)`; of all its bytes when it is shorter than the samples.
template <class Offset>
std::uint64_t SampledHash(std::span<const Byte> bytes, Offset at) {
  const std::size_t n = bytes.size();
  std::uint64_t h = Round(kPrime1, n);
  if (n < 8 * kSamples) {
    for (Byte b : bytes) h = Round(h, b);
    return h;
  }
  for (std::size_t i = 0; i < kSamples; ++i) h = Round(h, Load64(bytes.data() + at(i, n)));
  return h ^ (h >> 29);
}

}  // namespace

bool SameBytes(std::span<const Byte> a, std::span<const Byte> b) {
  return a.size() == b.size() && (a.data() == b.data() || a.empty() || std::memcmp(a.data(), b.data(), a.size()) == 0);
}

std::uint64_t BlockStartFingerprint(std::span<const Byte> bytes) {
  return SampledHash(bytes, [](std::size_t i, std::size_t) { return 8 * i; });
}

std::uint64_t BlockFingerprint(std::span<const Byte> bytes) {
  // The first 48 bytes, the middle 8 and the last 8: four cache lines at most.
  return SampledHash(bytes, [](std::size_t i, std::size_t n) {
    return i < kSamples - 2 ? 8 * i : i == kSamples - 2 ? n / 2 - 4 : n - 8;
  });
}

std::size_t EqualBlocks::Add(std::span<const Byte> block) {
  if (const auto known = AddedAt(block)) return *known;
  const std::size_t c = ClassOf(block);
  byPlace_[block.data()].push_back(c);
  return c;
}

std::size_t EqualBlocks::ClassOf(std::span<const Byte> block) {
  BlockLookup lookup(block);
  if (lengths_.contains(block.size())) {
    if (const auto match = Matching(lookup)) return *match;
  }
  const std::size_t c = firsts_.size();
  firsts_.push_back(block);
  fingerprints_.push_back(lookup.Fingerprint());
  lengths_.insert(block.size());
  byStart_[lookup.Start()].push_back(c);
  return c;
}

std::optional<std::size_t> EqualBlocks::AddedAt(std::span<const Byte> block) const {
  const auto here = byPlace_.find(block.data());
  if (here == byPlace_.end()) return std::nullopt;
  for (std::size_t c : here->second) {
    if (firsts_[c].size() == block.size()) return c;
  }
  return std::nullopt;
}

std::optional<std::size_t> EqualBlocks::Matching(std::span<const Byte> block) const {
  if (!lengths_.contains(block.size())) return std::nullopt;
  BlockLookup lookup(block);
  return Matching(lookup);
}

std::optional<std::size_t> EqualBlocks::Matching(BlockLookup& lookup) const {
  const auto bucket = byStart_.find(lookup.Start());
  if (bucket == byStart_.end()) return std::nullopt;
  for (std::size_t c : bucket->second) {
    if (lookup.Equals(firsts_[c], lookup.Start(), fingerprints_[c])) return c;
  }
  return std::nullopt;
}

std::optional<std::uint32_t> SharedEqualBlocks::Among(std::uint32_t from, std::uint32_t until,
                                                      BlockLookup& lookup) const {
  for (std::uint32_t c = from; c != until; c = nodes_[c].next) {
    const Node& node = nodes_[c];
    if (lookup.Equals(node.first, node.start, node.fingerprint)) return c;
  }
  return std::nullopt;
}

std::uint32_t SharedEqualBlocks::ClassOf(std::span<const Byte> block) {
  BlockLookup lookup(block);
  Shard& shard = shards_[lookup.Start() % kShards];
  const std::uint32_t seen = shard.head.load(std::memory_order_acquire);
  if (const auto c = Among(seen, kEnd, lookup)) return *c;
  const std::lock_guard lock(shard.starting);
  const std::uint32_t now = shard.head.load(std::memory_order_relaxed);
  if (const auto c = Among(now, seen, lookup)) return *c;  // started meanwhile
  const std::uint32_t c = count_.fetch_add(1, std::memory_order_relaxed);
  if (c >= room_) throw std::length_error("SharedEqualBlocks: more classes than there is room for");
  nodes_[c] = Node{block, lookup.Start(), lookup.Fingerprint(), now};
  shard.head.store(c, std::memory_order_release);
  return c;
}

}  // namespace quorvan
