#pragma once
// Which voices of one file sound like a voice of another (the rule of SoundFile): the marks
// of the two panes, Select Missing and `quorvan-cli missing`.
#include <cstddef>
#include <vector>

#include "SoundFile.h"

namespace quorvan {

// For each voice n of `a` (at [n - 1]), the first voice of `b` that sounds the same, or 0
// when none does (always 0 for a voice without a parameter entry). Fingerprints pick the
// candidates; each match is confirmed byte for byte.
std::vector<std::size_t> SameSoundsIn(const SoundFile& a, const SoundFile& b);

// The voices of `a` (numbers from 1, rising) whose sound no voice of `b` has: copied into
// `b`, they make it hold every sound of `a`.
std::vector<std::size_t> MissingVoices(const SoundFile& a, const SoundFile& b);

}  // namespace quorvan
