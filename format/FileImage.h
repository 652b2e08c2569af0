#pragma once
// The bytes of one YEP file. Positions count from 1: position p is file offset p - 1.
// Every access is checked; a position outside the image is a programming error and throws
// std::out_of_range instead of reading or writing past the end.
//
// An image read without its wave data keeps those bytes in the file it was read from: they
// are the image's unread parts, their bytes in memory are unspecified, and nothing may read
// or write them (StretchReader reads them from the file). Cuts and rebuilds (ImageBuilder)
// move the unread parts with the bytes around them, without touching them; a write of the
// image takes them from the file (BackingFile).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "Codecs.h"
#include "ImageBytes.h"
#include "BackingFile.h"

namespace quorvan {

using Pos = std::size_t;

class ImageBuilder;
class Checkpoint;
class ImageJournal;

// One piece of a many-place edit: `length` bytes at `at` give way to `zeros` zero bytes.
struct Cut {
  Pos at = 1;
  std::size_t length = 0;
  std::size_t zeros = 0;
};

// `length` bytes from position `at` that stayed in the backing file, from offset `offset`.
struct UnreadPart {
  Pos at = 1;
  std::size_t length = 0;
  std::uint64_t offset = 0;

  bool operator==(const UnreadPart&) const = default;
};

class FileImage {
 public:
  FileImage() = default;
  explicit FileImage(const std::vector<Byte>& bytes) : bytes_(bytes.begin(), bytes.end()) {}
  explicit FileImage(ImageBytes bytes) : bytes_(std::move(bytes)) {}
  // Bytes read from `backing`, but for the unread parts (rising, apart), which `backing` holds.
  FileImage(ImageBytes bytes, std::shared_ptr<const BackingFile> backing, std::vector<UnreadPart> unread);
  // A copy or a move is not recorded by the journal of its source, and a move out of an image
  // with a journal copies, so that the image does not change unrecorded. Assigning to an
  // image with a journal records the whole of its old bytes, unless the new ones are the same.
  // A copy writes only the bytes that were read: the memory of unread parts stays untouched
  // (copying an image of which most was left in its file costs what was read); copied into
  // storage with room, the storage is kept.
  FileImage(const FileImage& other) { CopyReadBytes(other); }
  FileImage(FileImage&& other);
  FileImage& operator=(const FileImage& other);
  FileImage& operator=(FileImage&& other);
  ~FileImage() = default;

  // While a journal is attached, every change is recorded in it before it happens (null:
  // none). The journal outlives its attachment.
  void Attach(ImageJournal* journal) { journal_ = journal; }
  ImageJournal* Journal() const { return journal_; }

  std::size_t Length() const { return bytes_.size(); }
  // Storage for n bytes, so that growing up to n bytes moves nothing.
  void Reserve(std::size_t n) { bytes_.reserve(n); }
  // Every byte; those of the unread parts are unspecified.
  const ImageBytes& Bytes() const { return bytes_; }
  // Hands the storage over for reuse (its bytes as they are) and leaves the image empty.
  // Not on an image with a journal (std::logic_error): the journal would miss the change.
  ImageBytes ReleaseStorage();

  // Where the bytes left in the backing file now stand, rising; empty when every byte is read.
  const std::vector<UnreadPart>& Unread() const { return unread_; }
  // The file that holds the unread parts; null when there are none.
  const BackingFile* Backing() const { return backing_.get(); }

  // True when the n bytes p .. p+n-1 all exist.
  bool Has(Pos p, std::size_t n) const { return p >= 1 && n <= bytes_.size() && p - 1 <= bytes_.size() - n; }

  Byte At(Pos p) const { return *Ptr(p, 1); }
  void Set(Pos p, Byte v) { Write(p, std::span<const Byte>(&v, 1)); }
  std::uint16_t Read16(Pos p) const { return ReadBE16(Ptr(p, 2)); }
  std::uint32_t Read32(Pos p) const { return ReadBE32(Ptr(p, 4)); }
  void Write16(Pos p, std::uint32_t v);
  void Write32(Pos p, std::int64_t v);
  void Write(Pos p, std::span<const Byte> src);

  // The n bytes from p; a range that runs past the end yields only the bytes that exist.
  std::span<const Byte> Take(Pos p, std::size_t n) const;

  // The bytes before p, then `insert`, then the bytes from p + cut on. Only on an image
  // without unread parts (std::logic_error otherwise).
  void Splice(Pos p, std::size_t cut, std::span<const Byte> insert = {});

  // Applies cuts that stand in rising, non-overlapping order, moving every byte at most once
  // (one forward pass, in place). Zero bytes put in may not outgrow the bytes removed up to
  // and including their cut, so nothing ever moves backwards. Checks every cut before it
  // changes a byte: a bad list throws std::out_of_range and leaves the image as it was.
  // Unread parts move with the bytes around them and lose the bytes cut from them. With a
  // journal, cuts that leave at most a quarter of an image read whole put what they keep into
  // new storage instead, and the journal keeps the old storage.
  void CutMany(std::span<const Cut> cuts);

  // std::logic_error unless every byte is read: for edits that cannot carry unread parts.
  void RequireAllRead(const char* edit) const;

  // The same bytes, and the same bytes left unread (the unspecified ones aside).
  bool operator==(const FileImage& other) const;

 private:
  friend class ImageBuilder;  // rebuilds the bytes, in place when their storage has room
  friend class ImageJournal;  // puts recorded bytes back
  friend class Checkpoint;    // puts the unread parts back with them
  // Checked inline, since every field access passes here; the throw stays out of line.
  const Byte* Ptr(Pos p, std::size_t n) const {
    if (!Has(p, n)) OutOfRange(p, n);
    return bytes_.data() + (p - 1);
  }
  Byte* Ptr(Pos p, std::size_t n) { return const_cast<Byte*>(static_cast<const FileImage*>(this)->Ptr(p, n)); }
  [[noreturn]] void OutOfRange(Pos p, std::size_t n) const;
  // The read bytes and the unread parts of `other`, in this image's storage when it has room.
  void CopyReadBytes(const FileImage& other);
  void TakeFrom(FileImage& other);
  // CutMany of a recorded image that keeps little of it.
  void CutIntoNewStorage(std::span<const Cut> cuts);
  ImageBytes bytes_;
  std::shared_ptr<const BackingFile> backing_;
  std::vector<UnreadPart> unread_;
  ImageJournal* journal_ = nullptr;
};

}  // namespace quorvan
