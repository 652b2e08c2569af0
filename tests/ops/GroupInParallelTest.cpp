// Grouping runs of bytes on several threads: every run in the group of exactly the runs with
// its bytes, whether the runs are few (one thread) or many (slices joined afterwards), and
// joined to groups that were there before.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ops/GroupInParallel.h"

namespace quorvan {
namespace {

// Content c of the pool: contents of one length share their first 64 bytes in pairs, so that
// groups that begin alike are told apart by their whole bytes.
std::vector<Byte> Content(std::size_t c) {
  const std::size_t length = 64 + 8 * (c % 5);
  std::vector<Byte> bytes(length);
  for (std::size_t i = 0; i < length; ++i) bytes[i] = static_cast<Byte>(i < 64 ? c / 2 : c * 7 + i);
  return bytes;
}

TEST(GroupInParallel, GivesEachRunTheGroupOfExactlyTheRunsWithItsBytes) {
  struct Case {
    const char* name;
    std::size_t runs, contents, before;  // `before`: contents grouped before the call
  } cases[] = {
      {"few runs, on one thread", 100, 30, 0},
      {"many runs, in slices", 40000, 300, 0},
      {"many runs, some of groups there before", 40000, 300, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each run in a place of its own: runs of one content are equal only by their bytes.
    std::vector<std::vector<Byte>> stored;
    stored.reserve(c.runs + c.before);
    EqualRuns groups;
    // Contents as text keys (a map keyed by byte vectors trips a false warning of GCC 12).
    const auto key = [](std::span<const Byte> bytes) { return std::string(bytes.begin(), bytes.end()); };
    std::map<std::string, std::size_t> groupOf;  // of the contents grouped before
    for (std::size_t k = 0; k < c.before; ++k) {
      stored.push_back(Content(k * 3));
      groupOf[key(stored.back())] = groups.Group(stored.back());
    }
    std::vector<std::span<const Byte>> runs;
    for (std::size_t r = 0; r < c.runs; ++r) {
      stored.push_back(Content((r * 7919) % c.contents));
      runs.push_back(stored.back());
    }
    const std::vector<std::uint32_t> group = GroupInParallel(groups, runs);
    ASSERT_EQ(group.size(), runs.size());
    std::map<std::string, std::size_t> seen = groupOf;
    for (std::size_t r = 0; r < runs.size(); ++r) {
      const std::vector<Byte> bytes(runs[r].begin(), runs[r].end());
      const auto [at, fresh] = seen.try_emplace(key(bytes), group[r]);
      ASSERT_EQ(at->second, group[r]) << "run " << r;
      ASSERT_LT(group[r], groups.Count());
      const auto first = groups.First(group[r]);
      ASSERT_TRUE(std::equal(first.begin(), first.end(), bytes.begin(), bytes.end())) << "run " << r;
    }
    // One group per content: no two contents share one, and no content has two.
    EXPECT_EQ(groups.Count(), seen.size());
  }
}

}  // namespace
}  // namespace quorvan
