#pragma once
// What the edits of an image changed, kept so that they can be taken back. While a journal
// is attached to a FileImage, every change of the image is recorded with the bytes it
// replaced, before it happens: a field written in place keeps its old bytes (only the bytes
// that really differ), a cut keeps the bytes it removed, a rebuild keeps the old bytes that
// its pieces leave out. Bytes an edit put in and then wrote again are not kept twice, and a
// field beside the last one written joins its record.
//
// Rolling back puts the image back as it was at a mark (or at the start), moving each byte
// at most once per recorded rebuild or cut, and can record into a second journal how to go
// forward again: an undo step rolled back gives the redo step, and the other way round.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "FileImage.h"

namespace quorvan {

// One place of a change that replaces bytes in several places at once: `oldLength` bytes at
// file offset `at` (counted from 0, before the change) give way to `newLength` bytes.
struct Replacement {
  std::uint64_t at = 0;
  std::uint64_t oldLength = 0;
  std::uint64_t newLength = 0;
};

class ImageJournal {
 public:
  // The image's own storage, so that a whole image is kept without a copy.
  using ImageStorage = decltype(FileImage::bytes_);

  // A point to roll back to. Taking one ends the joining of records: what is recorded from
  // here on can be taken back alone.
  struct Mark {
    std::size_t runs = 0, changes = 0, bytes = 0, wholes = 0;
  };

  // Called by the image before it changes.
  // `src` goes to file offset `at` in place.
  void Writing(std::span<const Byte> image, std::uint64_t at, std::span<const Byte> src);
  // The replacements, rising and not overlapping, happen at once.
  void Replacing(std::span<const Byte> image, std::span<const Replacement> places);
  // The image's bytes are replaced whole; `old` are its bytes before.
  void ReplacingWhole(ImageStorage&& old);

  Mark Here();
  // Puts `image` back as it was at `to`, forgetting what was recorded since. With `forward`,
  // records there how to redo what was taken back.
  void RollBack(FileImage& image, const Mark& to, ImageJournal* forward = nullptr);
  void RollBack(FileImage& image, ImageJournal* forward = nullptr) { RollBack(image, Mark{}, forward); }

  bool Empty() const { return runs_.empty(); }
  // The memory the records take.
  std::size_t Bytes() const;
  // Gives back the spare storage of the records (of the bytes kept, unless it is little).
  void Shrink();

 private:
  // One recorded change: in place (oldLength == newLength), or a place of a replacement.
  struct Change {
    std::uint64_t at;
    std::uint32_t oldLength, newLength;
  };
  enum class Kind : std::uint8_t { Writes, Replacement, Whole };
  // Changes of one kind in a row: a run of writes in place, one replacement of several
  // places, or a whole image (in wholes_). The old bytes of the changes follow one another
  // in saved_.
  struct Run {
    Kind kind;
    std::size_t firstChange, firstByte;
  };
  struct Range {
    std::uint64_t begin, end;
  };

  void Save(std::span<const Byte> image, std::uint64_t at, std::uint64_t n);
  // Room in `saved_` for `more` bytes and the few that may follow them.
  void Reserve(std::size_t more);
  void StartRun(Kind kind);
  bool InFresh(std::uint64_t begin, std::uint64_t end) const;
  void RollBackRun(ImageStorage& image, std::size_t run, ImageJournal* forward);

  std::vector<Run> runs_;
  std::vector<Change> changes_;
  std::vector<Byte> saved_;
  std::vector<ImageStorage> wholes_;
  bool open_ = false;         // the last run takes more writes, and a write may join its last change
  std::vector<Range> fresh_;  // bytes the last replacement put in, not kept when written again
};

}  // namespace quorvan
