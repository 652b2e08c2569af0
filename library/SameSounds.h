#pragma once
// Which voices of one file sound like a voice of another (the rule of SoundFile): the marks
// of the two panes, Select Missing and `quorvan-cli missing`.
#include <atomic>
#include <cstddef>
#include <optional>
#include <vector>

#include "SoundFile.h"
#include "format/Document.h"

namespace quorvan {

// For each voice n of `a` (at [n - 1]), the first voice of `b` that sounds the same, or 0
// when none does (always 0 for a voice without a parameter entry). Both pass the structure
// check and hold every byte (mapped or read).
//
// The shapes of both files (SoundFile) pick the candidates, and each is confirmed byte for
// byte, so that the wave data is read only where a voice of the other file has the same
// shape. When voices on several entries of `b` share a shape that a voice of `a` has, the
// fingerprints of both files pick the candidates instead.
std::vector<std::size_t> SameSoundsIn(const Document& a, const Document& b);
// The same from the shapes of both files, made by SoundShapes (as SameSoundsIn makes them:
// on helper threads where the cores allow), for a caller that makes each file's shapes on
// the thread that read it.
SoundFile SoundShapes(const Document& doc);
std::vector<std::size_t> SameSoundsIn(const SoundFile& shapesOfA, const SoundFile& shapesOfB);

// SameSoundsIn both ways, from one reading of each file's tables: the marks of two panes.
struct SameSoundsBothWays {
  std::vector<std::size_t> ofA;  // per voice of a, the first voice of b with its sound
  std::vector<std::size_t> ofB;  // per voice of b, the first voice of a with its sound
};
// One file's sound files as SameSoundsOfBoth reads them: its shapes, and its full
// fingerprints where voices of one shape on several entries of a file need them (or a caller
// makes them). Kept while the file stays as it is, they serve the next comparison with it, and
// the file is not read again.
struct FileSounds {
  std::optional<SoundFile> shapes, full;
};
// Only reads, so it may run on another thread while the documents stay unchanged; when `stop`
// turns true it gives up soon (the result then means nothing). `ofA` and `ofB`, when given,
// are the sound files of `a` and `b` (of these documents as they stand): those they hold are
// used, and those made are left in them (none that a stop left unfinished).
SameSoundsBothWays SameSoundsOfBoth(const Document& a, const Document& b, const std::atomic<bool>* stop = nullptr,
                                    FileSounds* ofA = nullptr, FileSounds* ofB = nullptr);

// The voices of `a` (numbers from 1, rising) whose sound no voice of `b` has: copied into
// `b`, they make it hold every sound of `a`. A voice without a parameter entry has no sound
// to miss (and no copy), so it is never one of them.
std::vector<std::size_t> MissingVoices(const Document& a, const Document& b);
// The same from SameSoundsIn(a, b) (`sameOfA`), as the marks of a pane hold it.
std::vector<std::size_t> MissingVoices(const Document& a, const std::vector<std::size_t>& sameOfA);

}  // namespace quorvan
