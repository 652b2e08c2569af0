/*
 * Draws a random TestFile from the caller's generator and passes it through BuildFile,
 * WithForeignChunks and ParseDocument. Waves are made first, since entries refer to them by
 * number. All randomness comes from that one generator, so adding, dropping or moving a draw
 * changes every file that follows for the same seed.
 */
#include "RandomFile.h"

namespace quorvan::test {
namespace {

// Gives 0 to below - 1; `below` must be above 0.
int Pick(std::mt19937& rng, int below) { return static_cast<int>(rng() % static_cast<unsigned>(below)); }

const Byte kCodes[4][3] = {{0, 0, 0}, {0, 112, 5}, {8, 0, 5}, {0, 112, 6}};

}  // namespace

void AddRandomVoicesAndEntries(std::mt19937& rng, int waves, TestFile& f) {
  auto pick = [&](int below) { return Pick(rng, below); };
  for (int v = 0, voices = 1 + pick(6); v < voices; ++v) {
    const auto& c = kCodes[pick(4)];
    f.voices.push_back({std::string(1, 'V').append(std::to_string(v)), c[0], c[1], c[2]});
  }
  for (int e = 0, count = pick(6); e < count; ++e) {
    const auto& c = kCodes[pick(4)];
    TestEntry entry{c[0], c[1], c[2]};
    // Without waves there are no items, which also keeps pick from being called with 0.
    for (int i = 0, items = waves ? pick(4) : 0; i < items; ++i) entry.waves.push_back(static_cast<std::uint16_t>(pick(waves)));
    if (entry.waves.size() > 1 && pick(3) == 0) {  // one item named by two slots
      for (std::size_t j = 0; j < entry.waves.size(); ++j) entry.slotItems.push_back(j);
      // The + 1 keeps the extra slot behind the first, which must go on naming item 0. Slots {0,
      // 1} with both picks 0 become {0, 0, 1}.
      entry.slotItems.insert(entry.slotItems.begin() + 1 + pick(static_cast<int>(entry.slotItems.size())),
                             static_cast<std::size_t>(pick(static_cast<int>(entry.waves.size()))));
    }
    entry.itemSize = 2 + pick(6);
    entry.tail = pick(4);
    f.entries.push_back(entry);
  }
}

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
  f.model = !model.empty() ? model : pick(2) ? "PSR-S650" : "PSR-A2000";
  std::vector<std::uint32_t> blocks;
  auto newBlock = [&] {
    // Lengths are doubled to stay even, as the next AddBlock requires.
    if (pick(4) == 0) AddBlock(f, 2 * (1 + pick(5)), 99);  // wave data no header names
    blocks.push_back(AddBlock(f, 2 * (1 + pick(4)), static_cast<Byte>(pick(4))));
    return blocks.back();
  };
  // Reuses an earlier block about one time in three, once there is one.
  auto block = [&] { return blocks.empty() || pick(3) != 0 ? newBlock() : blocks[pick(static_cast<int>(blocks.size()))]; };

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

}  // namespace quorvan::test
