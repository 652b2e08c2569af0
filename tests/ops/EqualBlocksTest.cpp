// Classes of equal blocks, met by one thread or by several at once: every block in the class
// of exactly the blocks with its bytes, one class per content however the threads meet, and
// blocks that begin and fingerprint alike told apart by their bytes.
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "ops/EqualBlocks.h"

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

// Whether `cls` (per block) puts exactly the blocks of equal bytes into one class, numbered
// from 0 without gaps: no class was started twice for one content.
void ExpectClassesOfEqualBytes(const std::vector<std::vector<Byte>>& blocks, const std::vector<std::uint32_t>& cls,
                               std::size_t contents) {
  // Contents as text keys (a map keyed by byte vectors trips a false warning of GCC 12).
  std::map<std::string, std::uint32_t> seen;
  std::map<std::uint32_t, std::string> contentOf;
  for (std::size_t r = 0; r < blocks.size(); ++r) {
    const std::string key(blocks[r].begin(), blocks[r].end());
    ASSERT_EQ(seen.try_emplace(key, cls[r]).first->second, cls[r]) << "block " << r;
    ASSERT_EQ(contentOf.try_emplace(cls[r], key).first->second, key) << "block " << r;
  }
  EXPECT_EQ(seen.size(), contents);
  EXPECT_EQ(contentOf.rbegin()->first + 1u, contents);
}

// Each block in a place of its own: blocks of one content are equal only by their bytes.
std::vector<std::vector<Byte>> Pool(std::size_t blocks, std::size_t contents) {
  std::vector<std::vector<Byte>> stored;
  for (std::size_t r = 0; r < blocks; ++r) stored.push_back(Content((r * 7919) % contents));
  return stored;
}

TEST(SharedEqualBlocks, GivesEachBlockTheClassOfExactlyTheBlocksWithItsBytes) {
  struct Case {
    const char* name;
    std::size_t blocks, contents, threads;
  } cases[] = {
      {"one thread", 2000, 32, 1},
      {"eight threads over the same few contents", 40000, 8, 8},
      {"eight threads over many contents", 40000, 600, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<std::vector<Byte>> stored = Pool(c.blocks, c.contents);
    SharedEqualBlocks classes(c.blocks);
    std::vector<std::uint32_t> cls(c.blocks);
    {
      // Every thread classes every block, from a place of its own on, so that threads meet
      // on the same contents at the same time.
      std::vector<std::jthread> threads;
      for (std::size_t t = 0; t < c.threads; ++t) {
        threads.emplace_back([&, t] {
          for (std::size_t k = 0; k < c.blocks; ++k) {
            const std::size_t r = (k + t * c.blocks / c.threads) % c.blocks;
            const std::uint32_t n = classes.ClassOf(stored[r]);
            if (t == 0) cls[r] = n;
          }
        });
      }
    }
    ExpectClassesOfEqualBytes(stored, cls, c.contents);
    for (std::size_t r = 0; r < c.blocks; ++r) ASSERT_EQ(classes.ClassOf(stored[r]), cls[r]) << "block " << r;
  }
}

TEST(SharedEqualBlocks, RefusesToStartAClassPastItsRoom) {
  SharedEqualBlocks classes(2);
  const std::vector<Byte> a(100, 1), b(100, 2), c(100, 3), again = a;
  EXPECT_EQ(classes.ClassOf(a), 0u);
  EXPECT_EQ(classes.ClassOf(b), 1u);
  EXPECT_EQ(classes.ClassOf(again), 0u);
  EXPECT_THROW(classes.ClassOf(c), std::length_error);
}

// One thread: the same classes; Matching finds a class of equal bytes without starting one,
// and AddedAt knows a block by its place (and length) alone.
TEST(EqualBlocks, GivesEachBlockTheClassOfExactlyTheBlocksWithItsBytes) {
  const std::size_t contents = 40;
  const std::vector<std::vector<Byte>> stored = Pool(2000, contents);
  EqualBlocks classes;
  EXPECT_EQ(classes.AddedAt(stored[0]), std::nullopt);
  EXPECT_EQ(classes.Matching(stored[0]), std::nullopt);
  std::vector<std::uint32_t> cls;
  for (const auto& block : stored) cls.push_back(static_cast<std::uint32_t>(classes.Add(block)));
  ExpectClassesOfEqualBytes(stored, cls, contents);
  EXPECT_EQ(classes.Count(), contents);
  for (std::size_t r = 0; r < stored.size(); ++r) {
    ASSERT_EQ(classes.AddedAt(stored[r]), cls[r]) << "block " << r;
    const std::vector<Byte> copy = stored[r];  // elsewhere in memory
    ASSERT_EQ(classes.AddedAt(copy), std::nullopt);
    ASSERT_EQ(classes.Matching(copy), cls[r]) << "block " << r;
    ASSERT_EQ(classes.ClassOf(copy), cls[r]) << "block " << r;
  }
  EXPECT_EQ(classes.Count(), contents) << "a class started again";
  // A length no class has, and a known length whose bytes no class has.
  EXPECT_EQ(classes.Matching(std::vector<Byte>(129, 0)), std::nullopt);
  EXPECT_EQ(classes.Matching(std::vector<Byte>(128, 0xEE)), std::nullopt);
  // The same place with another length is another block.
  EXPECT_EQ(classes.AddedAt(std::span<const Byte>(stored[0]).first(64)), std::nullopt);
}

}  // namespace
}  // namespace quorvan
