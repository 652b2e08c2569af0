/*
 * At serves a request from memory when it touches no unread part, through the window when it lies
 * wholly within one, and by Pieced when it crosses an edge. The window exists only when the image
 * has a backing file and unread parts.
 */
#include "ImageWindow.h"

#include <algorithm>
#include <stdexcept>

namespace quorvan {

ImageWindow::ImageWindow(const FileImage& image, std::vector<Byte>& buffer) : image_(image) {
  if (image.Backing() != nullptr && !image.Unread().empty()) {
    window_.emplace(*image.Backing(), image.Unread().back().offset + image.Unread().back().length, buffer);
  }
}

std::span<const Byte> ImageWindow::At(Pos at, std::size_t length) {
  const Pos end = at + length;
  for (const UnreadPart& part : image_.Unread()) {
    if (end <= part.at || at >= part.at + part.length) continue;
    if (at >= part.at && end <= part.at + part.length) return window_->At(part.offset + (at - part.at), length);
    return Pieced(at, length);
  }
  return image_.Take(at, length);
}

// Bytes partly read, partly left in the file (the read of the chunks before the wave data
// reads a little way into it), put together.
std::span<const Byte> ImageWindow::Pieced(Pos at, std::size_t length) {
  pieced_.clear();
  // Each round runs up to the nearest edge of a part. With a part at 100 of length 50, 20 bytes at
  // 90 come as 10 from memory, then 10 through the window from the part's offset.
  for (Pos p = at; p < at + length;) {
    const UnreadPart* in = nullptr;
    Pos next = at + length;
    for (const UnreadPart& part : image_.Unread()) {
      if (p >= part.at && p < part.at + part.length) in = &part;
      if (part.at > p) next = std::min(next, part.at);
    }
    if (in) next = std::min(next, in->at + in->length);
    const std::size_t n = next - p;
    const std::span<const Byte> bytes = in ? window_->At(in->offset + (p - in->at), n) : image_.Take(p, n);
    // A short piece would shift all the bytes after it.
    if (bytes.size() != n) throw std::out_of_range("a block runs past the end of the file");
    pieced_.insert(pieced_.end(), bytes.begin(), bytes.end());
    p = next;
  }
  return pieced_;
}

}  // namespace quorvan
