// Grouping runs of bytes from several threads at once: every run in the group of exactly the
// runs with its bytes, one group per content however the threads meet, and runs that begin
// and fingerprint alike told apart by their bytes.
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "ops/SharedGroups.h"

namespace quorvan {
namespace {

// Content c of the pool: contents of one quadruple share their length and first 64 bytes;
// three of them agree on every byte the fingerprint samples too (the first 48, the middle 8,
// the last 8) and differ in between, the fourth differs in its last byte.
std::vector<Byte> Content(std::size_t c) {
  const std::size_t quad = c / 4, length = 128 + 8 * (quad % 5);
  std::vector<Byte> bytes(length, static_cast<Byte>(quad));
  if (c % 4 == 1) bytes[100] ^= 0xAA;
  if (c % 4 == 2) bytes[100] ^= 0x55;
  if (c % 4 == 3) bytes[length - 1] ^= 1;
  return bytes;
}

TEST(SharedGroups, GivesEachRunTheGroupOfExactlyTheRunsWithItsBytes) {
  struct Case {
    const char* name;
    std::size_t runs, contents, threads;
  } cases[] = {
      {"one thread", 2000, 32, 1},
      {"eight threads over the same few contents", 40000, 8, 8},
      {"eight threads over many contents", 40000, 600, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each run in a place of its own: runs of one content are equal only by their bytes.
    std::vector<std::vector<Byte>> stored;
    for (std::size_t r = 0; r < c.runs; ++r) stored.push_back(Content((r * 7919) % c.contents));
    SharedGroups groups(c.runs);
    std::vector<std::uint32_t> group(c.runs);
    {
      // Every thread groups every run, from a place of its own on, so that threads meet
      // on the same contents at the same time.
      std::vector<std::jthread> threads;
      for (std::size_t t = 0; t < c.threads; ++t) {
        threads.emplace_back([&, t] {
          for (std::size_t k = 0; k < c.runs; ++k) {
            const std::size_t r = (k + t * c.runs / c.threads) % c.runs;
            const std::uint32_t g = groups.Group(stored[r]);
            if (t == 0) group[r] = g;
          }
        });
      }
    }
    // Contents as text keys (a map keyed by byte vectors trips a false warning of GCC 12).
    std::map<std::string, std::uint32_t> seen;
    std::map<std::uint32_t, std::string> contentOf;
    for (std::size_t r = 0; r < c.runs; ++r) {
      const std::string key(stored[r].begin(), stored[r].end());
      ASSERT_EQ(seen.try_emplace(key, group[r]).first->second, group[r]) << "run " << r;
      ASSERT_EQ(contentOf.try_emplace(group[r], key).first->second, key) << "run " << r;
      ASSERT_EQ(groups.Group(stored[r]), group[r]) << "run " << r;
    }
    EXPECT_EQ(seen.size(), c.contents);
    // Numbered from 0 without gaps: no group was started twice for one content.
    EXPECT_EQ(contentOf.rbegin()->first + 1u, c.contents);
  }
}

TEST(SharedGroups, RefusesToStartAGroupPastItsRoom) {
  SharedGroups groups(2);
  const std::vector<Byte> a(100, 1), b(100, 2), c(100, 3), again = a;
  EXPECT_EQ(groups.Group(a), 0u);
  EXPECT_EQ(groups.Group(b), 1u);
  EXPECT_EQ(groups.Group(again), 0u);
  EXPECT_THROW(groups.Group(c), std::length_error);
}

}  // namespace
}  // namespace quorvan
