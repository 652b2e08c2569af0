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

}  // namespace

// Four lanes of 8 bytes at a time.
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

namespace {

// Candidates are filtered by length and the hash of their first bytes before a whole
// block is read.
std::uint64_t PrefixHash(std::span<const Byte> bytes) { return ContentHash(bytes.first(std::min<std::size_t>(bytes.size(), 32))); }

}  // namespace

BlockReuse::BlockReuse(std::span<const Byte> waveData, const HeaderList& list,
                       std::span<const std::span<const Byte>> wanted) {
  std::unordered_set<std::uint64_t> fileLengths;
  for (std::size_t b = 0; b < list.blocks.size(); ++b) {
    fileLengths.insert((b + 1 < list.blocks.size() ? list.blocks[b + 1] : waveData.size()) - list.blocks[b]);
  }
  std::unordered_set<std::uint64_t> runLengths;
  std::size_t open = 0;
  for (const auto& bytes : wanted) {
    auto& here = byPlace_[bytes.data()];
    if (std::any_of(here.begin(), here.end(), [&](std::size_t k) { return runs_[k].bytes.size() == bytes.size(); })) continue;
    here.push_back(runs_.size());
    runs_.push_back({bytes, std::nullopt});
    if (!fileLengths.contains(bytes.size())) continue;  // no block of the file can be equal
    byContent_[Key{bytes.size(), ContentHash(bytes)}].push_back(runs_.size() - 1);
    prefixes_.insert(Key{bytes.size(), PrefixHash(bytes)});
    runLengths.insert(bytes.size());
    ++open;
  }
  std::unordered_set<std::uint64_t> seen;  // block addresses already read
  for (auto r = list.headers.rbegin(); r != list.headers.rend() && open > 0; ++r) {
    for (int b = r->blockCount - 1; b >= 0 && open > 0; --b) {
      const std::uint64_t address = r->address[b];
      if (!runLengths.contains(r->length[b])) continue;
      const auto bytes = waveData.subspan(address, r->length[b]);
      if (!prefixes_.contains(Key{bytes.size(), PrefixHash(bytes)})) continue;
      if (!seen.insert(address).second) continue;
      const auto bucket = byContent_.find(Key{bytes.size(), ContentHash(bytes)});
      if (bucket == byContent_.end()) continue;
      for (std::size_t k : bucket->second) {
        if (!runs_[k].address && SameBytes(runs_[k].bytes, bytes)) {
          runs_[k].address = address;
          --open;
        }
      }
    }
  }
}

std::optional<std::uint64_t> BlockReuse::Find(std::span<const Byte> block) const {
  const auto here = byPlace_.find(block.data());
  if (here == byPlace_.end()) return std::nullopt;
  for (std::size_t k : here->second) {
    if (runs_[k].bytes.size() == block.size()) return runs_[k].address;
  }
  return std::nullopt;
}

}  // namespace quorvan
