#pragma once
// Runs of bytes grouped by their bytes from several threads at once: a run is compared with
// the first run of each group of its length and start (and, past the first of those, of its
// fingerprint), and starts a group of its own when none has its bytes. A run's bytes are read
// front to back, as the comparison reads them, unless several groups begin alike. Lookups
// take no lock; starting a group locks one of many shards. The numbers depend on which
// thread starts a group first; which runs share a group does not.
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>

#include "format/Codecs.h"

namespace quorvan {

class SharedGroups {
 public:
  // Room for `most` groups: no more runs of different bytes are grouped.
  explicit SharedGroups(std::size_t most) : nodes_(std::make_unique_for_overwrite<Node[]>(most)), room_(most) {}

  // The group of `run`, numbered from 0; the run stays in memory while this lives. Throws
  // std::length_error where it would start a group past the room.
  std::uint32_t Group(std::span<const Byte> run);

 private:
  static constexpr std::uint32_t kEnd = 0xFFFFFFFFu;
  static constexpr std::size_t kShards = 64;

  struct Node {
    std::span<const Byte> first;
    std::uint64_t start, fingerprint;  // BlockStartFingerprint and BlockFingerprint of `first`
    std::uint32_t next;                // the group started before it in its shard
  };
  // A run looked up, with its fingerprint taken once it is needed.
  struct Looked {
    std::span<const Byte> run;
    std::uint64_t start;
    std::optional<std::uint64_t> fingerprint;
    bool compared = false;  // with a group of its start already
  };
  // The groups of a shard, the one started last first; a node is written once, before the
  // head names it.
  struct alignas(64) Shard {
    std::mutex starting;
    std::atomic<std::uint32_t> head{kEnd};
  };

  // The group among those from `from` on, up to `until`, whose first run has the bytes of the run.
  std::optional<std::uint32_t> Among(std::uint32_t from, std::uint32_t until, Looked& looked) const;

  std::unique_ptr<Node[]> nodes_;  // by group number; written as groups start
  std::size_t room_;
  std::array<Shard, kShards> shards_;
  std::atomic<std::uint32_t> count_{0};
};

}  // namespace quorvan
