#include "ops/HeaderList.h"

#include <gtest/gtest.h>

#include "tests/support/FileBuilder.h"

namespace quorvan {
namespace {

using Links = std::array<std::uint16_t, 3>;

// A block runs to the next address any header uses (wave data no header names belongs to
// the block before it), the last one to the end of the data; equal addresses are one block.
TEST(BuildHeaderList, BlockLengthsAndPlaces) {
  test::TestFile f;
  const auto b1 = test::AddBlock(f, 8, 1);
  test::AddBlock(f, 4, 9);  // named by no header
  const auto b2 = test::AddBlock(f, 6, 2), b3 = test::AddBlock(f, 10, 3);
  f.waves = {{{{{b2}}, {{b3, b1}}}}, {{{{b2, b2}}}}};
  const Document doc = test::BuildDocument(f);
  const HeaderList list = BuildHeaderList(doc.image, doc.index);
  EXPECT_EQ(list.blocks, (std::vector<std::uint64_t>{0, 12, 18}));
  ASSERT_EQ(list.headers.size(), 3u);
  struct Expect {
    Byte count;
    std::uint64_t address[2], length[2];
    std::uint32_t block[2];
  };
  const Expect expect[3] = {
      {1, {12, 0}, {6, 0}, {1, 0}}, {2, {18, 0}, {10, 12}, {2, 0}}, {2, {12, 12}, {6, 6}, {1, 1}}};
  for (std::size_t h = 0; h < 3; ++h) {
    const HeaderRecord& r = list.headers[h];
    EXPECT_EQ(r.offset, 8 + 4 * 2 + 4 * 3 + 76 * h);
    EXPECT_EQ(r.blockCount, expect[h].count) << h;
    for (Byte b = 0; b < r.blockCount; ++b) {
      EXPECT_EQ(r.address[b], expect[h].address[b]) << h << b;
      EXPECT_EQ(r.length[b], expect[h].length[b]) << h << b;
      EXPECT_EQ(r.block[b], expect[h].block[b]) << h << b;
    }
  }
}

// Headers that name blocks out of address order, at addresses that differ in every 11-bit
// digit of a BlockAddress (beyond 4 KiB and beyond 8 MiB of wave data): the list comes out in
// address order with each block's own length.
TEST(BuildHeaderList, BlocksFarApartAndOutOfOrder) {
  test::TestFile f;
  const std::size_t lengths[] = {2, 6000, 10, 8382600, 4, 2};  // block 4 at 8 MiB + 4 bytes
  std::vector<std::uint32_t> block;
  for (std::size_t i = 0; i < std::size(lengths); ++i)
    block.push_back(test::AddBlock(f, lengths[i], static_cast<Byte>(i)));
  const std::size_t order[] = {5, 1, 3, 0, 4, 2};  // header h names block order[h]
  for (const std::size_t b : order) f.waves.push_back({{test::TestHeader{{block[b]}}}});
  const Document doc = test::BuildDocument(f);
  const HeaderList list = BuildHeaderList(doc.image, doc.index);
  std::vector<std::uint64_t> addresses;
  for (const auto b : block) addresses.push_back(2 * std::uint64_t{b});
  EXPECT_EQ(list.blocks, addresses);
  ASSERT_EQ(list.headers.size(), std::size(order));
  for (std::size_t h = 0; h < std::size(order); ++h) {
    EXPECT_EQ(list.headers[h].address[0], addresses[order[h]]) << h;
    EXPECT_EQ(list.headers[h].length[0], lengths[order[h]]) << h;
    EXPECT_EQ(list.headers[h].block[0], order[h]) << h;
  }
}

// The records of a few chosen headers are those of the whole list: a block's end may come
// from a header that is not chosen, and the highest block runs to the end of the data.
TEST(HeaderRecords, AsTheWholeListGivesThem) {
  test::TestFile f;
  const auto b1 = test::AddBlock(f, 8, 1);
  test::AddBlock(f, 4, 9);  // named by no header
  const auto b2 = test::AddBlock(f, 6, 2), b3 = test::AddBlock(f, 10, 3), b4 = test::AddBlock(f, 4, 4);
  f.waves = {{{{{b2}}, {{b3, b1}}}}, {{{{b2, b2}}}}, {{{{b4}}}}};
  const Document doc = test::BuildDocument(f);
  const HeaderList list = BuildHeaderList(doc.image, doc.index);
  const std::vector<std::vector<std::uint32_t>> choices = {{1}, {3}, {2, 0}, {3, 1}, {0, 1, 2, 3}, {}};
  for (const auto& chosen : choices) {
    const auto records = HeaderRecords(doc.image, doc.index, list.section, chosen);
    ASSERT_EQ(records.size(), chosen.size());
    for (std::size_t k = 0; k < chosen.size(); ++k) {
      const HeaderRecord& want = list.headers[chosen[k]];
      const HeaderRecord& got = records[k];
      EXPECT_EQ(got.offset, want.offset) << chosen[k];
      ASSERT_EQ(got.blockCount, want.blockCount) << chosen[k];
      for (Byte b = 0; b < got.blockCount; ++b) {
        EXPECT_EQ(got.address[b], want.address[b]) << chosen[k] << b;
        EXPECT_EQ(got.length[b], want.length[b]) << chosen[k] << b;
      }
    }
  }
}

// The shift of a wave comes from its first differing link at +0, else from the link at +4
// against its last header; the fallback is asked only when a set link at +0 never differs.
TEST(RelinkWaves, ShiftFromTheWavesOwnLinks) {
  struct Case {
    const char* name;
    std::vector<Links> links;  // the wave's headers, which stand at indices 1 and on
    std::vector<Links> expect;
    bool asksFallback;
  };
  const Case cases[] = {
      {"first differing",
       {{5, 4, 7}, {5, kNoLink, kNoLink}, {9, 8, kNoLink}},
       {{3, 2, 5}, {3, kNoLink, kNoLink}, {7, 6, kNoLink}},
       false},
      {"last header at +4",
       {{kNoLink, kNoLink, 4}, {kNoLink, 3, kNoLink}},
       {{kNoLink, kNoLink, 2}, {kNoLink, 1, kNoLink}},
       false},
      {"no links",
       {{kNoLink, 9, kNoLink}, {kNoLink, kNoLink, kNoLink}},
       {{kNoLink, 9, kNoLink}, {kNoLink, kNoLink, kNoLink}},
       false},
      {"none differing", {{6, kNoLink, 6}, {6, kNoLink, kNoLink}}, {{1, kNoLink, 1}, {1, kNoLink, kNoLink}}, true},
  };
  for (const Case& c : cases) {
    test::TestFile f;
    const auto block = test::AddBlock(f, 4, 0);
    test::TestWave wave;
    for (const Links& l : c.links) wave.headers.push_back({{block}, 11, 0, 0, 0, 0, l});
    f.waves = {{{{{block}}}}, wave};
    Document doc = test::BuildDocument(f);
    const HeaderList list = BuildHeaderList(doc.image, doc.index);
    std::vector<std::uint32_t> asked;
    RelinkWaves(doc.image, list.section, [&](std::uint32_t w) {
      asked.push_back(w);
      return std::int64_t{5};
    });
    EXPECT_EQ(asked, c.asksFallback ? std::vector<std::uint32_t>{1} : std::vector<std::uint32_t>{}) << c.name;
    for (std::size_t h = 0; h < c.links.size(); ++h) {
      const Pos at = list.section.pos + static_cast<Pos>(list.headers[h + 1].offset);
      EXPECT_EQ((Links{doc.image.Read16(at), doc.image.Read16(at + 2), doc.image.Read16(at + 4)}), c.expect[h])
          << c.name << " header " << h;
    }
  }
}

}  // namespace
}  // namespace quorvan
