#pragma once
// A new FileImage described as a run of pieces (ranges of existing bytes, new bytes, zero
// fill) and assembled in one pass with one allocation, so that an edit inserting bytes in
// several places moves every byte of the file once.
#include <span>
#include <vector>

#include "FileImage.h"

namespace quorvan {

class ImageBuilder {
 public:
  // Bytes that stay alive and unchanged until Build.
  void Add(std::span<const Byte> bytes);
  // The bytes of `image` from position `from` up to, not including, position `to`.
  void AddRange(const FileImage& image, Pos from, Pos to);
  void AddZeros(std::size_t n);

  std::size_t Size() const { return size_; }
  FileImage Build() const;

 private:
  struct Piece {
    const Byte* data;  // null: zero bytes
    std::size_t size;
  };
  std::vector<Piece> pieces_;
  std::size_t size_ = 0;
};

}  // namespace quorvan
