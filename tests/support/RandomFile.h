#pragma once
// Small well-formed files of seeded random shape, for tests that compare a figure or a fast
// path against the real operation, or an operation against its slow rendering, over many
// files. Each generator draws its own sequence from the seed: a test that found a fault on a
// seed finds it again.
#include <random>
#include <string>
#include <vector>

#include "FileBuilder.h"

namespace quorvan::test {

// Voices that share codes, entries for some codes (several for one, some for none), waves
// of one to three headers that several entries play and some none, blocks of any even
// length (so chunk fill changes) shared between headers, blocks of equal bytes at other
// places, wave data no header names, item tables with a repeated slot, entries of any
// length, and now and then foreign chunks. Block contents come from a few seeds, so that
// two files made by this share blocks. `model` "" picks one.
Document RandomDocument(std::mt19937& rng, const std::string& model = "");

// The parts of such a file that any random shape of waves can take: one to six voices and up
// to five entries among four codes (two of them sharing the PC byte), each entry playing some
// of the file's `waves` waves (now and then one item named by two slots) with items and a
// tail of any length; and foreign chunks in each gap now and then.
void AddRandomVoicesAndEntries(std::mt19937& rng, int waves, TestFile& f);
ForeignChunks RandomForeignChunks(std::mt19937& rng);

// The shape RandomFileOfShape fills in.
struct RandomShape {
  bool a2000;
  int voices, waves, blockSeeds;  // blocks take their bytes from seeds 0..blockSeeds
  bool blank;                     // no voices, entries or waves at all
};

// `shape.voices` voices of codes 0/1-112-0..3, each codes with one entry of up to four items
// (now and then one item named by two slots) of any size and tail; `shape.waves` waves of
// one to four headers of kinds that the models convert and do not, with scaled values, a
// field at offset 68, one or two blocks each and links consistent, pointing at a differing
// header, all equal or none; blocks of lengths that are multiples of 4 (now and then 2
// more), equal and prefix-equal within and across files.
TestFile RandomFileOfShape(std::mt19937& rng, const RandomShape& shape);
// The file's bytes with foreign chunks now and then between and behind the chunks.
Document WithRandomForeignChunks(std::mt19937& rng, const TestFile& f);

// A file of `model` whose parts are shared: three to seven voices that share codes (so one
// entry), entries that play the same waves, headers that share wave data blocks, and now
// and then a voice of codes that no entry carries (0-112-3).
TestFile RandomFileOfSharedParts(std::mt19937& rng, const std::string& model);

// The bytes of a file of either model whose multi-header waves carry links of every kind
// (the builder's, a first header that differs, none that differs, none at all, other links
// beside), blocks of any even length shared between headers, a field at offset 68 that
// repeats the block or not, wave data no header names (between blocks and at the end), the
// voices and entries of AddRandomVoicesAndEntries and foreign chunks in the gaps.
std::vector<Byte> RandomFileOfLinkedWaves(std::mt19937& rng);

}  // namespace quorvan::test
