#pragma once
// A file's bytes read front to back through a window of a few hundred KiB, for a pass that
// looks at each block of wave data once: the bytes pass through the processor's cache, not
// through memory of the file's length.
#include <cstdint>
#include <span>
#include <vector>

#include "format/Codecs.h"
#include "format/BackingFile.h"

namespace quorvan {

class WaveWindow {
 public:
  // Reads from `backing` no further than file offset `end`, where the bytes looked at end,
  // into `buffer` (its storage reused; it grows, never shrinks, so no byte is filled twice).
  // Both outlive this.
  WaveWindow(const BackingFile& backing, std::uint64_t end, std::vector<Byte>& buffer)
      : backing_(backing), end_(end), buffer_(buffer) {}

  // The `length` bytes from file offset `offset`, valid until the next call. Cheapest when
  // the offsets asked for rise; one behind the window reads again. Throws std::system_error
  // when the file cannot give them (it changed or ends sooner).
  std::span<const Byte> At(std::uint64_t offset, std::size_t length);

 private:
  static constexpr std::size_t kPiece = 256 * 1024;
  const BackingFile& backing_;
  const std::uint64_t end_;
  std::vector<Byte>& buffer_;
  std::uint64_t from_ = 0;  // the file offset of buffer_[0]
  std::size_t count_ = 0;   // the bytes of buffer_ read
};

}  // namespace quorvan
