#pragma once
// The marks of the voices a library scan lists, without reading their wave data: the store's
// marks of every sound, and the fingerprints it keeps of each file, used while the file has
// the size and write time they were made from.
#include <optional>
#include <vector>

#include "SoundStore.h"
#include "library/LibraryFile.h"

namespace quorvan {

class LibraryMarks {
 public:
  LibraryMarks(MarksOfSounds marks, KeptPrintsOfFiles prints);
  // Both, read from the store.
  explicit LibraryMarks(SoundStore& store);

  // The fingerprints kept of `file` as the scan found it (its path and stamp), or null.
  const std::vector<std::optional<SoundFingerprint>>* PrintsOf(const LibraryFile& file) const;
  // The marks of a sound, or null when it has none.
  const SoundMarks* MarksOf(const SoundFingerprint& sound) const;
  // The marks of voice `number` (from 1) of `file`, or null: none kept, or none given.
  const SoundMarks* MarksOf(const LibraryFile& file, std::size_t number) const;

  MarksOfSounds& Marks() { return marks_; }
  const MarksOfSounds& Marks() const { return marks_; }

 private:
  MarksOfSounds marks_;
  KeptPrintsOfFiles prints_;
};

}  // namespace quorvan
