#pragma once
// The marks of the voices a library scan lists, without reading their wave data: the store's
// marks of every sound, and the fingerprints it keeps of each file, used while the file has
// the size and write time they were made from.
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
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
  // The marks of each voice of `file` (by place in its voices), null for one without: no
  // fingerprints kept of the file as it is, or none given to the sound.
  std::vector<const SoundMarks*> MarksOfVoices(const LibraryFile& file) const;

  const MarksOfSounds& Marks() const { return marks_; }
  // Keeps only the sounds whose marks pass `keep`.
  template <class Keep>
  void Filter(Keep keep) {
    std::erase_if(marks_, [&](const MarksOfSounds::value_type& sound) { return !keep(sound.second); });
    Index();
  }

 private:
  void Index();
  // The kept entry of `file` when it is as they were made, else prints_.end().
  KeptPrintsOfFiles::const_iterator Kept(const LibraryFile& file) const;

  // The marks by fingerprint in an open-addressed table (a power of two of slots, at most
  // half full, the fingerprint's low half its hash), for the lookup of every voice listed;
  // beside it a bit for each value of the hash's low kFilterBits bits, set for those of the
  // sounds with marks, which answers most lookups of a voice without marks (most of a
  // library's) from 256 KiB that stay in the processor's cache.
  struct Slot {
    SoundFingerprint print;
    const SoundMarks* marks = nullptr;  // null: an empty slot
  };
  static constexpr unsigned kFilterBits = 21;
  MarksOfSounds marks_;
  KeptPrintsOfFiles prints_;
  std::vector<Slot> slots_;
  std::vector<std::uint64_t> filter_;
};

}  // namespace quorvan
