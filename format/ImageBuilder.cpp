#include "ImageBuilder.h"

#include <stdexcept>
#include <string>

namespace quorvan {

void ImageBuilder::Add(std::span<const Byte> bytes) {
  if (bytes.empty()) return;
  pieces_.push_back({bytes.data(), bytes.size()});
  size_ += bytes.size();
}

void ImageBuilder::AddRange(const FileImage& image, Pos from, Pos to) {
  if (from < 1 || to < from || to - 1 > image.Length()) {
    throw std::out_of_range("ImageBuilder: range " + std::to_string(from) + ".." + std::to_string(to) +
                            " outside an image of " + std::to_string(image.Length()));
  }
  Add(std::span<const Byte>(image.Bytes()).subspan(from - 1, to - from));
}

void ImageBuilder::AddZeros(std::size_t n) {
  if (n == 0) return;
  pieces_.push_back({nullptr, n});
  size_ += n;
}

FileImage ImageBuilder::Build() const {
  std::vector<Byte> out;
  out.reserve(size_);
  for (const Piece& p : pieces_) {
    if (p.data) {
      out.insert(out.end(), p.data, p.data + p.size);
    } else {
      out.insert(out.end(), p.size, 0);
    }
  }
  return FileImage(std::move(out));
}

}  // namespace quorvan
