#pragma once
// The classes of equal bytes that a pass over many files meets, shared by its threads: the
// blocks of wave data, and the keys of waves, entries and voices (their counted bytes with
// the classes of their parts in place of the parts). Each class keeps the first of its kind
// it met; a newcomer joins a class only when its bytes equal that one's, so that two things
// are in one class exactly when their bytes are equal, whatever their hashes. The classes
// are numbered from 0 in the order they are made.
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "PrintTable.h"
#include "SoundHash.h"

namespace quorvan {

// Keys gathered one after another (append each key's bytes, then End), to be numbered at once.
struct KeyBatch {
  std::vector<Byte> bytes;
  std::vector<std::size_t> ends;  // where each key ends in `bytes`

  void End() { ends.push_back(bytes.size()); }
  void Clear() {
    bytes.clear();
    ends.clear();
  }
};

// Keys small enough to be kept: each class keeps a copy of the first key of its kind.
class KeyClasses {
 public:
  explicit KeyClasses(std::uint64_t seed) : seed_(seed) {}
  // The class of each key of `batch`, in its order: a new one for a key whose bytes no key
  // met before has. Each shard is locked once for the batch.
  void Number(const KeyBatch& batch, std::vector<std::uint32_t>& numbers);
  std::uint32_t Count() const { return next_; }

 private:
  struct Kept {
    std::size_t at;  // in the shard's bytes
    std::uint32_t length;
    std::uint32_t number;
    std::uint32_t older;  // the one kept before it with the same hash, or PrintTable::kNone
  };
  struct Shard {
    std::mutex mutex;
    PrintTable newest;
    std::vector<Kept> kept;
    std::vector<Byte> bytes;
  };
  static constexpr std::size_t kShards = 64;  // at most 256
  std::uint32_t OfLocked(Shard& shard, const SoundFingerprint& print, std::span<const Byte> key);

  const std::uint64_t seed_;
  std::array<Shard, kShards> shards_;
  std::atomic<std::uint32_t> next_{0};
};

// Blocks of wave data, too large to be copied: each class remembers where its first block
// stands, and a newcomer with its hash is compared with the bytes found there.
class BlockClasses {
 public:
  struct Place {
    std::size_t file;  // as the pass numbers its files
    std::uint64_t at;  // the block's position in the file's image
    std::uint32_t length;
  };
  // The bytes at a place; none when they cannot be had as they were (the file changed).
  using Fetch = std::function<std::optional<std::span<const Byte>>(const Place&)>;
  struct Found {
    std::uint32_t number;
    bool first;  // the block is its class's first: its file must stay at hand for Fetch
  };
  struct First {
    Place place;
    std::uint32_t number;
    std::uint32_t older;  // the first before it with the same hash, or PrintTable::kNone
  };
  // What one thread found lately: the first block that each hash matched, so that a block
  // like one met before is compared without a lock.
  struct Recent {
    std::unordered_map<SoundFingerprint, First, SoundFingerprintHash> firsts;
  };

  // The class of `bytes`, which stand at `place`.
  Found Of(std::span<const Byte> bytes, const Place& place, const Fetch& fetch, Recent& recent);

 private:
  struct Shard {
    std::mutex mutex;
    PrintTable newest;
    std::vector<First> firsts;
  };
  static constexpr std::size_t kShards = 64;
  std::array<Shard, kShards> shards_;
  std::atomic<std::uint32_t> next_{0};
};

}  // namespace quorvan
