#pragma once
// Small well-formed files of seeded random shape, for tests that compare a figure or a fast
// path against the real operation over many files.
#include <random>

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

}  // namespace quorvan::test
