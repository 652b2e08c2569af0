#pragma once
// The sounds of a library: every file read whole once, its voices fingerprinted, and the
// voices that sound the same (confirmed byte for byte) given one sound number.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <stop_token>
#include <string>
#include <vector>

#include "LibraryFile.h"

namespace quorvan {

struct SoundedFile {
  LibraryFile file;    // listed again from the whole file, each voice with its sound
  std::string reason;  // why it could not be read or listed (its voices empty)
};

// Called on the thread that runs the pass, files in the order given.
struct SoundEvents {
  std::function<void(SoundedFile&&)> sounded;
  std::function<void(std::size_t done, std::size_t files)> progress;
};

// Reads each of `files` (path and relative name; the order is the library's) whole, once, on
// up to `threads` threads (0: one per core, at most 8), lists it as ListFile does and gives
// each voice with an entry a sound number: two voices have the same number exactly when they
// sound the same (SameSound). Numbers count from 0 in no fixed order. A file that must be
// read again for a comparison (the documents kept for them stay within a budget) and has
// changed meanwhile compares unequal. Returns how many sounds were numbered; a stop request
// ends the pass after the files being read.
std::size_t GroupSounds(const std::vector<LibraryFile>& files, const SoundEvents& events, std::stop_token stop = {},
                        unsigned threads = 0);

// Sets `others` and `repeat` of every voice of `files` (in the library's order) from the
// sounds: O(voices).
void CountSounds(std::vector<LibraryFile>& files);

}  // namespace quorvan
