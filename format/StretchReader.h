#pragma once
// Reading a stretch of an image (the wave data, say) piece by piece, whether its bytes are
// in memory or left unread in the image's file: bytes in memory come as they are, unread
// ones through a window of the file, read a window at a time so that neighbouring reads
// (forwards or backwards) cost one read of the file.
#include <cstdint>
#include <span>
#include <vector>

#include "FileImage.h"

namespace quorvan {

class StretchReader {
 public:
  // The `size` bytes of `image` from position `from`, which must exist.
  StretchReader(const FileImage& image, Pos from, std::size_t size);

  std::size_t Size() const { return size_; }

  // The n bytes at offset `at` of the stretch (as many as exist), valid until the next
  // call. Throws std::system_error (BackingFileChanged or the system's error) when the image's
  // file cannot supply them.
  std::span<const Byte> Bytes(std::uint64_t at, std::size_t n);

 private:
  static constexpr std::size_t kWindow = 256 * 1024;
  void Fill(std::uint64_t at, std::size_t n);

  const FileImage& image_;
  Pos from_;
  std::size_t size_;
  std::vector<Byte> window_;
  std::uint64_t windowAt_ = 0;  // stretch offset of window_[0]
};

}  // namespace quorvan
