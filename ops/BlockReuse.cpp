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

// Candidates are filtered by length and the hash of their first bytes before a whole
// block is read.
std::uint64_t PrefixHash(std::span<const Byte> bytes) { return ContentHash(bytes.first(std::min<std::size_t>(bytes.size(), 32))); }

}  // namespace

BlockReuse::BlockReuse(StretchReader& waveData, const HeaderList& list,
                       std::span<const std::span<const Byte>> wanted) {
  for (const auto& bytes : wanted) {
    if (RunOf(bytes)) continue;
    byContent_[Key{bytes.size(), ContentHash(bytes)}].push_back(runs_.size());
    runs_.push_back({bytes, std::nullopt});
    prefixes_.insert(Key{bytes.size(), PrefixHash(bytes)});
    lengths_.insert(bytes.size());
  }
  std::size_t open = runs_.size();
  std::unordered_set<std::uint64_t> seen;  // block addresses already read
  for (auto r = list.headers.rbegin(); r != list.headers.rend() && open > 0; ++r) {
    for (int b = r->blockCount - 1; b >= 0 && open > 0; --b) {
      const std::uint64_t address = r->address[b];
      const std::size_t length = static_cast<std::size_t>(r->length[b]);
      if (!lengths_.contains(length)) continue;
      if (!prefixes_.contains(Key{length, PrefixHash(waveData.Bytes(address, std::min<std::size_t>(length, 32)))})) continue;
      if (!seen.insert(address).second) continue;
      const auto run = RunOf(waveData.Bytes(address, length));
      if (run && !runs_[*run].address) {
        runs_[*run].address = address;
        --open;
      }
    }
  }
}

std::optional<std::size_t> BlockReuse::RunOf(std::span<const Byte> bytes) const {
  const auto bucket = byContent_.find(Key{bytes.size(), ContentHash(bytes)});
  if (bucket == byContent_.end()) return std::nullopt;
  for (std::size_t k : bucket->second) {
    if (SameBytes(runs_[k].bytes, bytes)) return k;
  }
  return std::nullopt;
}

std::optional<std::uint64_t> BlockReuse::Find(std::span<const Byte> block) const {
  const auto run = RunOf(block);
  return run ? runs_[*run].address : std::nullopt;
}

}  // namespace quorvan
