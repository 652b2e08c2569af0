#pragma once
// The bytes of one YEP file. Positions count from 1: position p is file offset p - 1.
// Every access is checked; a position outside the image is a programming error and throws
// std::out_of_range instead of reading or writing past the end.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "Codecs.h"

namespace quorvan {

using Pos = std::size_t;

class ImageBuilder;
class ImageJournal;

// One piece of a many-place edit: `length` bytes at `at` give way to `zeros` zero bytes.
struct Cut {
  Pos at = 1;
  std::size_t length = 0;
  std::size_t zeros = 0;
};

class FileImage {
 public:
  FileImage() = default;
  explicit FileImage(std::vector<Byte> bytes) : bytes_(std::move(bytes)) {}
  // A copy or a move is not recorded by the journal of its source, and a move out of an image
  // with a journal copies, so that the image does not change unrecorded. Assigning to an
  // image with a journal records the whole of its old bytes, unless the new ones are the same.
  FileImage(const FileImage& other) : bytes_(other.bytes_) {}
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
  const std::vector<Byte>& Bytes() const { return bytes_; }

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

  // The bytes before p, then `insert`, then the bytes from p + cut on.
  void Splice(Pos p, std::size_t cut, std::span<const Byte> insert = {});

  // Applies cuts that stand in rising, non-overlapping order, moving every byte at most once
  // (one forward pass, in place). Zero bytes put in may not outgrow the bytes removed up to
  // and including their cut, so nothing ever moves backwards. Checks every cut before it
  // changes a byte: a bad list throws std::out_of_range and leaves the image as it was.
  void CutMany(std::span<const Cut> cuts);

  bool operator==(const FileImage& other) const { return bytes_ == other.bytes_; }

 private:
  friend class ImageBuilder;  // rebuilds the bytes, in place when their storage has room
  friend class ImageJournal;  // puts recorded bytes back
  // Checked inline, since every field access passes here; the throw stays out of line.
  const Byte* Ptr(Pos p, std::size_t n) const {
    if (!Has(p, n)) OutOfRange(p, n);
    return bytes_.data() + (p - 1);
  }
  Byte* Ptr(Pos p, std::size_t n) { return const_cast<Byte*>(static_cast<const FileImage*>(this)->Ptr(p, n)); }
  [[noreturn]] void OutOfRange(Pos p, std::size_t n) const;
  std::vector<Byte> bytes_;
  ImageJournal* journal_ = nullptr;
};

}  // namespace quorvan
