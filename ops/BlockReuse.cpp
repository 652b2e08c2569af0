#include "BlockReuse.h"

#include <algorithm>
#include <cstring>
#include <unordered_set>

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

// A hash of a run's length and of eight 8-byte words, the one of sample i at offset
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

std::size_t EqualRuns::Add(std::span<const Byte> run) {
  if (const auto known = Of(run)) return *known;
  const std::size_t group = Group(run);
  byPlace_[run.data()].push_back(group);
  return group;
}

std::size_t EqualRuns::Group(std::span<const Byte> run) {
  if (const auto match = Matching(run)) return *match;
  const std::size_t group = groups_.size();
  groups_.push_back(run);
  fingerprints_.push_back(BlockFingerprint(run));
  lengths_.insert(run.size());
  byStart_[BlockStartFingerprint(run)].push_back(group);
  return group;
}

std::optional<std::size_t> EqualRuns::Of(std::span<const Byte> run) const {
  const auto here = byPlace_.find(run.data());
  if (here == byPlace_.end()) return std::nullopt;
  for (std::size_t g : here->second) {
    if (groups_[g].size() == run.size()) return g;
  }
  return std::nullopt;
}

std::optional<std::size_t> EqualRuns::Matching(std::span<const Byte> run) const {
  if (!lengths_.contains(run.size())) return std::nullopt;
  const auto bucket = byStart_.find(BlockStartFingerprint(run));
  if (bucket == byStart_.end()) return std::nullopt;
  // One group of that start: the comparison itself tells, reading on from the start. Of
  // several, only those of the run's whole fingerprint are compared.
  if (bucket->second.size() == 1) {
    const std::size_t g = bucket->second.front();
    return SameBytes(groups_[g], run) ? std::optional<std::size_t>(g) : std::nullopt;
  }
  const std::uint64_t fingerprint = BlockFingerprint(run);
  for (std::size_t g : bucket->second) {
    if (fingerprints_[g] == fingerprint && SameBytes(groups_[g], run)) return g;
  }
  return std::nullopt;
}

BlockIndex::BlockIndex(std::span<const Byte> waveData, const HeaderList& list,
                       const std::unordered_set<std::uint64_t>& lengths) {
  std::unordered_set<std::uint64_t> seen;  // block addresses already read
  for (auto r = list.headers.rbegin(); r != list.headers.rend(); ++r) {
    for (int b = r->blockCount - 1; b >= 0; --b) {
      if (!lengths.contains(r->length[b]) || !seen.insert(r->address[b]).second) continue;
      const std::size_t groups = blocks_.Count();
      blocks_.Add(waveData.subspan(r->address[b], r->length[b]));
      if (blocks_.Count() > groups) address_.push_back(r->address[b]);  // walked from the last back
    }
  }
}

std::optional<std::uint64_t> BlockIndex::Find(std::span<const Byte> run) const {
  const auto group = blocks_.Matching(run);
  return group ? std::optional<std::uint64_t>(address_[*group]) : std::nullopt;
}

BlockReuse::BlockReuse(StretchReader& waveData, const HeaderList& list,
                       std::span<const std::span<const Byte>> wanted) {
  std::unordered_set<std::uint64_t> fileLengths;
  for (const HeaderRecord& r : list.headers) {
    for (Byte b = 0; b < r.blockCount; ++b) fileLengths.insert(r.length[b]);
  }
  std::unordered_set<std::uint64_t> runLengths;
  group_.reserve(wanted.size());
  for (const auto& run : wanted) {
    if (!fileLengths.contains(run.size())) {  // no block of the file can be equal
      group_.push_back(kNoGroup);
      continue;
    }
    group_.push_back(static_cast<std::uint32_t>(runs_.Group(run)));
    runLengths.insert(run.size());
  }
  address_.assign(runs_.Count(), std::nullopt);
  std::size_t open = runs_.Count();
  std::unordered_set<std::uint64_t> seen;  // block addresses already read
  for (auto r = list.headers.rbegin(); r != list.headers.rend() && open > 0; ++r) {
    for (int b = r->blockCount - 1; b >= 0 && open > 0; --b) {
      if (!runLengths.contains(r->length[b]) || !seen.insert(r->address[b]).second) continue;
      const auto group = runs_.Matching(waveData.Bytes(r->address[b], static_cast<std::size_t>(r->length[b])));
      if (group && !address_[*group]) {
        address_[*group] = r->address[b];
        --open;
      }
    }
  }
}

std::optional<std::uint64_t> BlockReuse::Find(std::span<const Byte> block) const {
  const auto group = runs_.Matching(block);
  return group ? address_[*group] : std::nullopt;
}

}  // namespace quorvan
