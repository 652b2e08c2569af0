#pragma once
// The bytes of an image at its positions: from memory where the image holds them, through a
// WaveWindow over its file where they were left there (its wave data, read as a pass goes).
#include <optional>
#include <span>
#include <vector>

#include "WaveWindow.h"
#include "format/FileImage.h"

namespace quorvan {

class ImageWindow {
 public:
  // `image` and `buffer` (the window's) outlive this.
  ImageWindow(const FileImage& image, std::vector<Byte>& buffer);

  // The `length` bytes at `at`, valid until the next call; cheapest when `at` rises. Throws
  // std::out_of_range for bytes past the end, std::system_error when the file cannot give
  // those left in it.
  std::span<const Byte> At(Pos at, std::size_t length);

 private:
  std::span<const Byte> Pieced(Pos at, std::size_t length);

  const FileImage& image_;
  std::optional<WaveWindow> window_;
  std::vector<Byte> pieced_;
};

}  // namespace quorvan
