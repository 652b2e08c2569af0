/*
 * Serves pieces of an image stretch from memory where it can, and otherwise from one window that
 * Fill() loads. Bytes() clips the request to the stretch, then looks for unread parts that touch
 * it. A window is kept until a request falls outside it, so the order of requests decides how
 * often the file is read. The image is held by reference and must outlive the reader.
 */
#include "StretchReader.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <system_error>

namespace quorvan {

StretchReader::StretchReader(const FileImage& image, Pos from, std::size_t size)
    : image_(image), from_(from), size_(size) {
  if (!image.Has(from, size)) throw std::out_of_range("StretchReader: the stretch lies outside the image");
}

std::span<const Byte> StretchReader::Bytes(std::uint64_t at, std::size_t n) {
  if (at >= size_) return {};
  n = static_cast<std::size_t>(std::min<std::uint64_t>(n, size_ - at));
  const Pos p = from_ + static_cast<Pos>(at);
  const bool inMemory = std::none_of(image_.Unread().begin(), image_.Unread().end(),
                                     [&](const UnreadPart& u) { return u.at < p + n && p < u.at + u.length; });
  if (inMemory) return image_.Take(p, n);
  // A window emptied by a failed read holds nothing, so the next request fills it again.
  if (at < windowAt_ || at + n > windowAt_ + window_.size()) Fill(at, n);
  return std::span<const Byte>(window_).subspan(static_cast<std::size_t>(at - windowAt_), n);
}

// The window from the start of the kWindow-aligned window that holds `at`, long enough for
// n bytes: bytes in memory copied, unread ones read from the file.
void StretchReader::Fill(std::uint64_t at, std::size_t n) {
  windowAt_ = at / kWindow * kWindow;
  // With a 262144-byte window, 200 bytes at 524200 load 262144 up to 524400: the window grows past
  // its usual end so that one span covers the request.
  const std::uint64_t end = std::min<std::uint64_t>(size_, std::max(windowAt_ + kWindow, at + n));
  window_.resize(static_cast<std::size_t>(end - windowAt_));
  Pos p = from_ + static_cast<Pos>(windowAt_);
  const Pos stop = from_ + static_cast<Pos>(end);
  Byte* out = window_.data();
  for (const UnreadPart& u : image_.Unread()) {
    if (u.at + u.length <= p) continue;
    // Stopping here relies on the unread parts being listed in rising order.
    if (u.at >= stop) break;
    if (u.at > p) {  // bytes in memory before the part
      std::memcpy(out, image_.Bytes().data() + (p - 1), u.at - p);
      out += u.at - p;
      p = u.at;
    }
    const std::size_t take = std::min(stop, u.at + u.length) - p;
    if (const std::error_code e = image_.Backing()->ReadAt(u.offset + (p - u.at), std::span<Byte>(out, take))) {
      // The window is only partly filled at this point; emptied, it cannot be served as if it were
      // whole.
      window_.clear();
      throw std::system_error(e);
    }
    out += take;
    p += take;
  }
  if (p < stop) std::memcpy(out, image_.Bytes().data() + (p - 1), stop - p);
}

}  // namespace quorvan
