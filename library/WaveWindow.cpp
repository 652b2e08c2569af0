/*
 * Serves ranges of a file from one reused buffer, moving the window forward and reading only the
 * bytes it does not yet hold.
 */
#include "WaveWindow.h"

#include <algorithm>
#include <system_error>

namespace quorvan {

std::span<const Byte> WaveWindow::At(std::uint64_t offset, std::size_t length) {
  if (offset >= from_ && offset - from_ + length <= count_)
    return std::span<const Byte>(buffer_).subspan(offset - from_, length);
  // What the window holds from `offset` on stays; the rest is read, up to a piece ahead.
  std::size_t kept = 0;
  // With 262144 bytes held from offset 0, a request for 1000 at 262000 moves the last 144 to the
  // front and reads on from 262144.
  if (offset >= from_ && offset - from_ < count_) {
    kept = static_cast<std::size_t>(count_ - (offset - from_));
    std::copy_n(buffer_.begin() + static_cast<std::ptrdiff_t>(offset - from_), kept, buffer_.begin());
  }
  // The read ahead stops at `end_`; only the requested length itself can reach further.
  const std::uint64_t to = std::max(offset + length, std::min(end_, offset + kPiece));
  const std::size_t size = static_cast<std::size_t>(to - offset);
  if (buffer_.size() < size) buffer_.resize(size);
  from_ = offset;
  count_ = kept;
  if (const std::error_code error =
          backing_.ReadAt(offset + kept, std::span<Byte>(buffer_).subspan(kept, size - kept))) {
    // Empties the window, so that no later call is served bytes that the failed read did not fill.
    count_ = 0;
    throw std::system_error(error);
  }
  count_ = size;
  return std::span<const Byte>(buffer_).first(length);
}

}  // namespace quorvan
