#include "BlockReuse.h"

#include <algorithm>
#include <cstring>

namespace quorvan {
namespace {

constexpr std::uint64_t kPrime1 = 0x9E3779B185EBCA87ull;
constexpr std::uint64_t kPrime2 = 0xC2B2AE3D27D4EB4Full;
constexpr std::uint64_t kPrime3 = 0x165667B19E3779F9ull;

std::uint64_t Rotl(std::uint64_t x, int r) { return (x << r) | (x >> (64 - r)); }

std::uint64_t Load64(const Byte* p) {
  std::uint64_t v;
  std::memcpy(&v, p, 8);
  return v;
}

std::uint64_t Round(std::uint64_t acc, std::uint64_t input) { return Rotl(acc + input * kPrime2, 31) * kPrime1; }

std::uint64_t Mix(std::uint64_t h) {
  h ^= h >> 33;
  h *= kPrime2;
  h ^= h >> 29;
  h *= kPrime3;
  return h ^ (h >> 32);
}

bool SameBytes(std::span<const Byte> a, std::span<const Byte> b) {
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size()) == 0);
}

// A 64-bit hash of a run of bytes, four lanes of 8 bytes at a time.
std::uint64_t ContentHash(std::span<const Byte> bytes) {
  const Byte* p = bytes.data();
  std::size_t n = bytes.size();
  std::uint64_t lane[4] = {kPrime1 + kPrime2, kPrime2, 0, 0 - kPrime1};
  for (; n >= 32; n -= 32, p += 32) {
    for (int i = 0; i < 4; ++i) lane[i] = Round(lane[i], Load64(p + 8 * i));
  }
  std::uint64_t h = Rotl(lane[0], 1) + Rotl(lane[1], 7) + Rotl(lane[2], 12) + Rotl(lane[3], 18) + bytes.size();
  for (; n >= 8; n -= 8, p += 8) h = Round(h, Load64(p));
  for (; n > 0; --n, ++p) h = Round(h, *p);
  return Mix(h);
}

}  // namespace

BlockReuse::BlockReuse(std::span<const Byte> waveData, const HeaderList& list,
                       const std::unordered_set<std::uint64_t>& lengths)
    : waveData_(waveData) {
  if (lengths.empty()) return;
  std::unordered_map<std::uint64_t, std::uint32_t> groupOf;  // block address -> group
  for (const HeaderRecord& r : list.headers) {
    for (Byte b = 0; b < r.blockCount; ++b) {
      const std::uint64_t address = r.address[b];
      const std::uint64_t length = r.length[b];
      if (!lengths.contains(length)) continue;
      auto [at, fresh] = groupOf.try_emplace(address, 0);
      if (fresh) {
        const auto bytes = Bytes(address, length);
        auto& bucket = buckets_[Key{length, ContentHash(bytes)}];
        const auto same = std::find_if(bucket.begin(), bucket.end(), [&](std::uint32_t g) {
          return SameBytes(Bytes(groups_[g].firstAddress, length), bytes);
        });
        if (same == bucket.end()) {
          bucket.push_back(static_cast<std::uint32_t>(groups_.size()));
          groups_.push_back({address, address});
          at->second = bucket.back();
        } else {
          at->second = *same;
        }
      }
      groups_[at->second].lastAddress = address;
    }
  }
}

std::optional<std::uint64_t> BlockReuse::Find(std::span<const Byte> block) const {
  const auto bucket = buckets_.find(Key{block.size(), ContentHash(block)});
  if (bucket == buckets_.end()) return std::nullopt;
  for (std::uint32_t g : bucket->second) {
    if (SameBytes(Bytes(groups_[g].firstAddress, block.size()), block)) return groups_[g].lastAddress;
  }
  return std::nullopt;
}

}  // namespace quorvan
