#pragma once
// A new version of a FileImage described as a run of pieces (ranges of the old bytes, new
// bytes, zero fill) and put in place in one pass, so that an edit inserting bytes in several
// places moves every byte of the file once. When the image's storage has room, the old
// bytes are moved within it; otherwise they go into new storage that keeps room for the
// edits that follow. Unread parts of the image (FileImage::Unread) move along untouched.
#include <span>
#include <vector>

#include "FileImage.h"

namespace quorvan {

// The room that storage for an image of `size` bytes keeps for edits that grow it: an
// eighth more, reserved and not written until an edit needs it.
constexpr std::size_t GrowthRoom(std::size_t size) { return size / 8; }

class ImageBuilder {
 public:
  // `base` is the image being rebuilt; it must not change until BuildInto.
  explicit ImageBuilder(const FileImage& base) : base_(base) {}

  // Bytes that stay alive and unchanged until BuildInto.
  void Add(std::span<const Byte> bytes);
  // The bytes of `image` from position `from` up to, not including, position `to`.
  void AddRange(const FileImage& image, Pos from, Pos to);
  void AddZeros(std::size_t n);

  std::size_t Size() const { return size_; }

  // Replaces the bytes of `image`, the base, with the pieces. New storage, when needed,
  // keeps GrowthRoom.
  void BuildInto(FileImage& image) const;

 private:
  struct Piece {
    const Byte* data;  // null: zero bytes, unless `old`
    std::size_t size;
    bool old;  // a range of the base, from file offset `from`
    std::size_t from;
  };
  // A stretch of the base's bytes, in memory or (part set) inside that unread part.
  struct Stretch {
    std::size_t from;
    std::size_t size;
    const UnreadPart* part;
  };
  // The base's bytes from file offset `from` on, cut where unread parts begin and end.
  std::vector<Stretch> Split(std::size_t from, std::size_t size) const;
  // Whether the pieces can be put in place back to front: no piece lands on old bytes that
  // an earlier piece has yet to take, and no new bytes lie inside the base's storage.
  bool FitsInPlace() const;
  // Tells the base's journal what the rebuild replaces: the old bytes between the ranges it
  // keeps, with the bytes put in their place; the whole image when the ranges are out of order.
  void Record(ImageJournal& journal) const;

  const FileImage& base_;
  std::vector<Piece> pieces_;
  std::size_t size_ = 0;
};

}  // namespace quorvan
