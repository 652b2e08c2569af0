#pragma once
// The sounds of a library: every file read once, its voices fingerprinted, and the voices
// that sound the same (confirmed byte for byte) given one sound number.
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

// Reads each of `files` (path and relative name; the order is the library's) once, on up to
// `threads` threads (0: three for every four cores, at most 16), lists it as ListFile does and gives each
// voice with an entry a sound number: two voices have the same number exactly when they sound
// the same (SameSound). Numbers count from 0 in no fixed order. Each block of wave data is
// hashed and compared at once with the first block of its hash met (SoundClasses), then each
// wave, entry and voice from its bytes and the classes of its parts: the wave data passes
// through the processor's cache in pieces, and only a file whose first block another one
// matches is read whole again (those kept for that stay within a budget); one that has
// changed meanwhile compares unequal; one that changes while it is read is refused. Returns how
// many sounds were numbered; a stop request ends the pass after the files being read. With
// `mapFiles` the files are mapped where the system allows (WaveData::Map: for a command that
// ends soon, not for a window).
std::size_t GroupSounds(const std::vector<LibraryFile>& files, const SoundEvents& events, std::stop_token stop = {},
                        unsigned threads = 0, bool mapFiles = false);

// Sets `others` and `repeat` of every voice of `files` (in the library's order) from the
// sounds: O(voices).
void CountSounds(std::vector<LibraryFile>& files);

}  // namespace quorvan
