/*
 * Builds small random voice files from a seeded generator. A TestFile gets its wave data blocks
 * before the headers that name them, and its waves before the entries that play them, because each
 * later part draws indexes into the earlier one. BuildFile, WithForeignChunks and ParseDocument
 * then turn it into bytes or a Document, within the generator or in a separate call on the
 * finished TestFile. The rng is the one state that the steps share, so a draw added, removed or
 * moved changes everything drawn after it for the same seed.
 */
#include "RandomFile.h"

#include <algorithm>
#include <array>

#include "format/WaveSection.h"

namespace quorvan::test {
namespace {

// Gives 0 to below - 1. `below` must be positive, since zero would divide by zero. The standard
// fixes both the mt19937 sequence and the remainder, so a seed gives the same numbers on every
// platform.
int Pick(std::mt19937& rng, int below) { return static_cast<int>(rng() % static_cast<unsigned>(below)); }

// MSB, LSB and PC of each choice. The second and third rows share PC 5 and differ in the other two
// bytes, so a lookup by PC alone confuses them.
const Byte kCodes[4][3] = {{0, 0, 0}, {0, 112, 5}, {8, 0, 5}, {0, 112, 6}};

using Links = std::array<std::uint16_t, 3>;

}  // namespace

// Voices and entries draw their codes independently from the same four rows. That is how a voice
// comes to have no entry, one or several, and how voices come to share codes.
void AddRandomVoicesAndEntries(std::mt19937& rng, int waves, TestFile& f) {
  auto pick = [&](int below) { return Pick(rng, below); };
  for (int v = 0, voices = 1 + pick(6); v < voices; ++v) {
    const auto& c = kCodes[pick(4)];
    f.voices.push_back({std::string(1, 'V').append(std::to_string(v)), c[0], c[1], c[2]});
  }
  for (int e = 0, count = pick(6); e < count; ++e) {
    const auto& c = kCodes[pick(4)];
    TestEntry entry{c[0], c[1], c[2]};
    // With no waves the entry stays empty, which also keeps pick(waves) from being called with 0.
    for (int i = 0, items = waves ? pick(4) : 0; i < items; ++i)
      entry.waves.push_back(static_cast<std::uint16_t>(pick(waves)));
    if (entry.waves.size() > 1 && pick(3) == 0) {  // one item named by two slots
      for (std::size_t j = 0; j < entry.waves.size(); ++j) entry.slotItems.push_back(j);
      // The extra slot goes in at position 1 up to the end, never in front of the first. With
      // three items, slots {0, 1, 2} and item 0 inserted at position 3 become {0, 1, 2, 0}.
      entry.slotItems.insert(entry.slotItems.begin() + 1 + pick(static_cast<int>(entry.slotItems.size())),
                             static_cast<std::size_t>(pick(static_cast<int>(entry.waves.size()))));
    }
    entry.itemSize = 2 + pick(6);
    entry.tail = pick(4);
    f.entries.push_back(entry);
  }
}

// Each gap is filled in one file of four, independently of the others. behindFirstVoice needs no
// check for a voice, because the callers here also use AddRandomVoicesAndEntries, which adds at
// least one.
ForeignChunks RandomForeignChunks(std::mt19937& rng) {
  ForeignChunks junk;
  junk.atEnd = Pick(rng, 4) == 0;
  junk.beforeVprm = Pick(rng, 4) == 0;
  junk.beforeVwdt = Pick(rng, 4) == 0;
  junk.behindFirstVoice = Pick(rng, 4) == 0;
  return junk;
}

Document RandomDocument(std::mt19937& rng, const std::string& model) {
  auto pick = [&](int below) { return Pick(rng, below); };
  TestFile f;
  // A given model takes no draw, so the same seed makes a different file with a model named than
  // with one picked here.
  f.model = !model.empty() ? model : pick(2) ? "PSR-S650" : "PSR-A2000";
  std::vector<std::uint32_t> blocks;
  // The block with seed 99 is not recorded in `blocks`, so no header can pick it up later. The
  // recorded ones are 2 to 8 bytes long and use only four seeds, so equal contents turn up at
  // different places.
  auto newBlock = [&] {
    if (pick(4) == 0) AddBlock(f, 2 * (1 + pick(5)), 99);  // wave data no header names
    blocks.push_back(AddBlock(f, 2 * (1 + pick(4)), static_cast<Byte>(pick(4))));
    return blocks.back();
  };
  auto block = [&] {
    // Two times in three, and whenever there is none yet, a new block is made; otherwise an
    // earlier one is returned and so becomes shared. A header that asks twice can get the same
    // block twice.
    return blocks.empty() || pick(3) != 0 ? newBlock() : blocks[pick(static_cast<int>(blocks.size()))];
  };

  const int waves = pick(7);
  for (int w = 0; w < waves; ++w) {
    TestWave wave;
    for (int h = 0, count = 1 + pick(3); h < count; ++h) {
      TestHeader header;
      header.blocks = {block()};
      if (pick(3) == 0) header.blocks.push_back(block());
      header.kind = static_cast<Byte>(8 + pick(5));
      wave.headers.push_back(header);
    }
    f.waves.push_back(wave);
  }
  AddRandomVoicesAndEntries(rng, waves, f);
  const ForeignChunks junk = RandomForeignChunks(rng);
  return ParseDocument(WithForeignChunks(BuildFile(f), junk));
}

TestFile RandomFileOfShape(std::mt19937& rng, const RandomShape& shape) {
  // Both ends are included and lo must not exceed hi. How uniform_int_distribution uses the
  // generator is left to the standard library, so a seed's file can differ from one library to
  // another.
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  TestFile f;
  f.model = shape.a2000 ? "PSR-A2000" : "PSR-S650";
  // Leaves before the first draw, so a blank shape does not advance the rng.
  if (shape.blank) return f;
  // Blocks: lengths multiples of 4 (now and then 2 more), contents from a few seeds so that
  // equal and prefix-equal blocks occur within and across files.
  std::vector<std::uint32_t> blocks;
  for (int b = pick(1, 8); b > 0; --b) {
    // 4 to 24 bytes, and 2 more in one case of six: a draw of 3 gives 12 or 14.
    const int length = 4 * pick(1, 6) + (pick(0, 5) == 0 ? 2 : 0);
    blocks.push_back(AddBlock(f, static_cast<std::size_t>(length), static_cast<Byte>(pick(0, shape.blockSeeds))));
  }
  const Byte kinds[] = {8, 10, 11, 12, 3};
  // Counts headers across the whole file, not within a wave, because links name headers by that
  // number.
  std::uint32_t index = 0;
  for (int w = 0; w < shape.waves; ++w) {
    TestWave wave;
    const int g = pick(1, 4);
    for (int k = 0; k < g; ++k, ++index) {
      TestHeader h;
      h.blocks = {blocks[static_cast<std::size_t>(pick(0, static_cast<int>(blocks.size()) - 1))]};
      if (pick(0, 2) == 0)
        h.blocks.push_back(blocks[static_cast<std::size_t>(pick(0, static_cast<int>(blocks.size()) - 1))]);
      h.kind = kinds[pick(0, 4)];
      h.v32 = static_cast<std::uint32_t>(pick(0, 5000));
      h.v36 = static_cast<std::uint32_t>(pick(0, 5000));
      h.v40 = static_cast<std::uint32_t>(pick(0, 5000));
      h.at68 = pick(0, 1) ? 0 : static_cast<std::uint32_t>(pick(1, 999));
      wave.headers.push_back(h);
    }
    // A single header is left out: first + 1 would then name a header beyond its wave. `index` has
    // already passed the wave, so after three headers with index at 7, first is 4 and last is 6.
    if (g > 1) {  // links: consistent, pointing at a differing header, all equal, or none
      const std::uint16_t first = static_cast<std::uint16_t>(index - g);
      const std::uint16_t last = static_cast<std::uint16_t>(index - 1);
      switch (pick(0, 3)) {
        case 0:
          break;
        // Only the first header points to the last; the others carry no link.
        case 1:
          for (int k = 0; k < g; ++k)
            wave.headers[k].links = Links{static_cast<std::uint16_t>(k < 1 ? last : kNoLink), kNoLink, kNoLink};
          break;
        // All headers agree in the first link and differ in the second, which holds each header's
        // own number.
        case 2:
          for (int k = 0; k < g; ++k)
            wave.headers[k].links =
                Links{static_cast<std::uint16_t>(first + 1), static_cast<std::uint16_t>(first + k), kNoLink};
          break;
        // Only the first header is set to no links; those of the others stay unset here.
        default:
          wave.headers[0].links = Links{kNoLink, kNoLink, kNoLink};
          break;
      }
    }
    f.waves.push_back(wave);
  }
  for (int v = 0; v < shape.voices; ++v) {
    const Byte msb = static_cast<Byte>(pick(0, 1)), lsb = 112, pc = static_cast<Byte>(pick(0, 3));
    f.voices.push_back({"V" + std::to_string(v), msb, lsb, pc});
    bool hasEntry = false;
    // One entry per code triple: a later voice with the same codes is added but shares the entry
    // already there.
    for (const auto& e : f.entries) hasEntry |= e.msb == msb && e.lsb == lsb && e.pc == pc;
    if (hasEntry) continue;
    TestEntry e{msb, lsb, pc};
    // Without waves the loop must not run, as pick(0, -1) is not a valid range.
    for (int items = pick(0, 4); items > 0 && shape.waves > 0; --items)
      e.waves.push_back(static_cast<std::uint16_t>(pick(0, shape.waves - 1)));
    if (e.waves.size() > 1 && pick(0, 2) == 0) {  // one item named by two slots
      for (std::size_t j = 0; j < e.waves.size(); ++j) e.slotItems.push_back(j);
      const int repeated = pick(0, static_cast<int>(e.waves.size()) - 1);
      e.slotItems.insert(e.slotItems.begin() + pick(1, static_cast<int>(e.slotItems.size())),
                         static_cast<std::size_t>(repeated));
    }
    e.itemSize = static_cast<std::size_t>(pick(2, 7));
    e.tail = static_cast<std::size_t>(pick(0, 5));
    f.entries.push_back(e);
  }
  return f;
}

Document WithRandomForeignChunks(std::mt19937& rng, const TestFile& f) {
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  ForeignChunks junk;
  junk.atEnd = pick(0, 3) == 0;
  junk.beforeVprm = pick(0, 3) == 0;
  junk.beforeVwdt = pick(0, 3) == 0;
  // A file without voices has no first voice to put a chunk behind.
  junk.behindFirstVoice = !f.voices.empty() && pick(0, 3) == 0;
  return ParseDocument(WithForeignChunks(BuildFile(f), junk));
}

TestFile RandomFileOfSharedParts(std::mt19937& rng, const std::string& model) {
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  TestFile f;
  f.model = model;
  std::vector<std::uint32_t> blocks;
  for (int b = pick(1, 4); b > 0; --b) {
    // The countdown gives each block a seed of its own, unlike the repeated seeds of
    // RandomFileOfShape.
    blocks.push_back(AddBlock(f, 2 * static_cast<std::size_t>(pick(1, 8)), static_cast<Byte>(b)));
  }
  auto anyBlock = [&] { return blocks[static_cast<std::size_t>(pick(0, static_cast<int>(blocks.size()) - 1))]; };
  const int waves = pick(1, 5);
  for (int w = 0; w < waves; ++w) {
    TestWave wave;
    for (int h = pick(1, 2); h > 0; --h) wave.headers.push_back({{anyBlock()}});
    f.waves.push_back(wave);
  }
  // Four PC values serve up to seven voices, so from five voices on at least two share codes.
  for (int v = 0, count = pick(3, 7); v < count; ++v) {
    const Byte pc = static_cast<Byte>(pick(0, 3));
    f.voices.push_back({std::string("V").append(std::to_string(v)), 0, 112, pc});
    // Comparing the PC is enough, since all entries here have MSB 0 and LSB 112.
    const bool carried = std::any_of(f.entries.begin(), f.entries.end(), [&](const auto& e) { return e.pc == pc; });
    if (carried || pc == 3) continue;  // codes 0-112-3 have no entry
    TestEntry e{0, 112, pc};
    for (int i = pick(0, 3); i > 0; --i) e.waves.push_back(static_cast<std::uint16_t>(pick(0, waves - 1)));
    f.entries.push_back(e);
  }
  return f;
}

std::vector<Byte> RandomFileOfLinkedWaves(std::mt19937& rng) {
  auto pick = [&](int below) { return static_cast<int>(rng() % static_cast<unsigned>(below)); };
  TestFile f;
  f.model = pick(2) ? "PSR-S650" : "PSR-A2000";

  std::vector<std::uint32_t> blocks;
  auto newBlock = [&] {
    if (pick(4) == 0) AddBlock(f, 2 * (1 + pick(5)), 99);  // wave data no header names
    // The seed is the block's number. At most 6 waves of 3 headers with 2 blocks each, and one
    // block at the end, give seeds 0 to 36, clear of the 99 used for unnamed data.
    blocks.push_back(AddBlock(f, 2 * (1 + pick(10)), static_cast<Byte>(blocks.size())));
    return blocks.back();
  };
  auto block = [&] {
    return blocks.empty() || pick(3) != 0 ? newBlock() : blocks[pick(static_cast<int>(blocks.size()))];
  };

  const int waves = pick(7);
  std::uint16_t base = 0;
  for (int w = 0; w < waves; ++w) {
    TestWave wave;
    const int count = 1 + pick(3);
    for (int h = 0; h < count; ++h) {
      TestHeader header;
      header.blocks = {block()};
      if (pick(3) == 0) header.blocks.push_back(block());
      // Only a header with one block may get the field: half of these do, and it then either
      // repeats the block's value or holds 1 to 50.
      if (header.blocks.size() == 1 && pick(2)) header.at68 = pick(2) ? header.blocks[0] : 1 + pick(50);
      wave.headers.push_back(header);
    }
    const std::uint16_t last = static_cast<std::uint16_t>(base + count - 1);
    const int links = count > 1 ? pick(4) : 0;  // builder default, first differing, none differing, none
    for (int h = 0; h < count; ++h) {
      const std::uint16_t other = static_cast<std::uint16_t>(pick(2) ? kNoLink : pick(20));
      if (links == 1) {
        // The split lies behind the wave's first header. For headers 4 and 5 it is 5, so header 4
        // links to 5 and header 5 to 8. With three headers it is drawn anew for each.
        const std::uint16_t split = static_cast<std::uint16_t>(base + 1 + (count > 2 ? pick(count - 1) : 0));
        wave.headers[h].links = Links{static_cast<std::uint16_t>(base + h < split ? split : split + 3), other, last};
      } else if (links == 2) {
        // Names the number just past the wave, the same for all its headers: 7 for headers 4 to 6.
        wave.headers[h].links = Links{static_cast<std::uint16_t>(base + count), other, kNoLink};
      } else if (links == 3) {
        wave.headers[h].links = Links{kNoLink, other, kNoLink};
      }
    }
    base = static_cast<std::uint16_t>(base + count);
    f.waves.push_back(wave);
  }
  // Has to follow the wave loop, or block() could hand this block to a header.
  if (pick(3) == 0) newBlock();  // a block at the end that no header names

  AddRandomVoicesAndEntries(rng, waves, f);
  const ForeignChunks junk = RandomForeignChunks(rng);
  return WithForeignChunks(BuildFile(f), junk);
}

}  // namespace quorvan::test
