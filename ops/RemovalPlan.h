#pragma once
// What deleting voices takes out of a file, worked out from its tables alone: the voice
// chunks, the parameter entries that no remaining voice needs, then every wave that no
// remaining entry plays (its record, sample headers and HeaderTable slots) and every wave
// data block that only those headers use. Nothing here reads a byte of the wave data, so
// the same plan serves the delete itself and the figure of what a delete frees, on a file
// read with or without its wave data.
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "HeaderList.h"
#include "format/BankCodes.h"
#include "format/FileImage.h"
#include "format/FileIndex.h"

namespace quorvan {

// The entry (from 1) that deleting voice n takes with it: the first entry carrying the
// voice's codes, or 0 when another voice carries them too or no entry does (only the voice
// chunk goes then).
std::size_t EntryGoingWith(const FileImage& image, const FileIndex& index, std::size_t n);

// Per codes (MSB, LSB and PC byte): how many voices of a file carry them, and the first
// entry that does. Sorted lists rather than hash maps: a file's thousand voices and entries
// cost two allocations, once for all the figures of the file.
class CodesTally {
 public:
  CodesTally(const FileImage& image, const FileIndex& index);
  static std::uint32_t Key(const BankCodes& codes) {
    return std::uint32_t{codes[0]} << 16 | std::uint32_t{codes[1]} << 8 | codes[2];
  }
  std::size_t VoicesCarrying(std::uint32_t key) const;
  // 0 when no entry carries them.
  std::size_t EntryOf(std::uint32_t key) const;

 private:
  std::vector<std::uint32_t> voices_;                           // every voice's codes, sorted
  std::vector<std::pair<std::uint32_t, std::size_t>> entries_;  // (codes, entry), sorted
};

// The same for every voice, in list order, from the file's tally.
std::vector<std::size_t> EntriesGoingWithEach(const FileImage& image, const FileIndex& index, const CodesTally& tally);

// The entries that deleting all of `voices` (from 1, each once) one by one takes with them,
// in whatever order: for every codes whose voices all go, the first entry carrying them.
// Rising. Reads the codes of those voices alone.
std::vector<std::size_t> EntriesGoingWithAll(const FileImage& image, const FileIndex& index, const CodesTally& tally,
                                             std::span<const std::size_t> voices);

// What goes from the WaveSection and the wave data.
struct WaveRemoval {
  std::uint32_t waves = 0;
  std::uint32_t headers = 0;
  std::uint64_t blockBytes = 0;  // wave data cut, each block once
};

struct Removal : WaveRemoval {
  std::vector<bool> waveGoes;   // per wave number
  std::vector<bool> blockGoes;  // per block of HeaderList::blocks
};

class RemovalPlanner {
 public:
  // For a file that passed CheckStructure. Reads the HeaderList and every WaveRef once.
  RemovalPlanner(const FileImage& image, const FileIndex& index);

  // A WaveRef: where it stands, the wave it names, and its entry (from 1).
  struct Ref {
    Pos at;
    std::uint32_t wave;
    std::uint32_t entry;
  };

  const HeaderList& List() const { return list_; }
  // The waves that no entry plays, and the blocks only their headers use: every removal
  // that takes an entry takes them too.
  const WaveRemoval& Unplayed() const { return base_; }
  const std::vector<Ref>& Refs() const { return refs_; }

  // Removing `entries` (from 1, each once, not empty): the waves that no other entry plays
  // (those no entry played before included) go, and the blocks that only their headers use.
  Removal Plan(std::span<const std::size_t> entries) const;

  // The figures of removing each entry alone, per entry from 1 (index i - 1). Costs one walk
  // over all items and the headers of the waves that go, however many entries there are.
  std::vector<WaveRemoval> PerEntry() const;

  // Bytes the file loses when `entryBytes` (the removed entries' sizes, slots not counted)
  // of `entryCount` entries and `waves` go: the VPRM and VWDT data and the change of both
  // chunks' zero fill.
  std::uint64_t Shrink(std::size_t entryCount, std::uint64_t entryBytes, const WaveRemoval& waves) const;

 private:
  // Lowers the counts for entry k and reports every wave and block that reaches none.
  template <class OnWave, class OnBlock>
  void Remove(std::size_t k, std::vector<std::uint32_t>& playedBy, std::vector<std::uint32_t>& uses,
              std::vector<std::uint32_t>& stamp, OnWave onWave, OnBlock onBlock) const;
  std::uint64_t BlockLength(std::uint32_t b) const;

  HeaderList list_;
  std::uint32_t vwdtSize_;
  std::uint32_t vprmSize_;
  std::size_t vprmFillPresent_;         // the VPRM fill bytes the image holds (the file may end early)
  std::vector<Ref> refs_;               // entry after entry
  std::vector<std::size_t> entryRefs_;  // entry i's refs start at entryRefs_[i - 1]; one more at the end
  std::vector<std::uint32_t> firstHeader_, lastHeader_;  // per wave
  std::vector<std::uint32_t> playedBy_;                  // per wave: how many entries play it
  std::vector<std::uint32_t> baseUses_;                  // per block: uses by headers of played waves
  WaveRemoval base_;                                     // the waves no entry plays, and blocks only they use
};

}  // namespace quorvan
