#include "FileImage.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

#include "ImageJournal.h"

namespace quorvan {

void FileImage::OutOfRange(Pos p, std::size_t n) const {
  throw std::out_of_range("FileImage: " + std::to_string(n) + " bytes at position " + std::to_string(p) +
                          " outside an image of " + std::to_string(bytes_.size()));
}

FileImage::FileImage(FileImage&& other) : bytes_(other.journal_ ? other.bytes_ : std::move(other.bytes_)) {}

FileImage& FileImage::operator=(const FileImage& other) {
  if (this == &other) return *this;
  if (journal_ && bytes_ != other.bytes_) journal_->ReplacingWhole(std::move(bytes_));
  bytes_ = other.bytes_;
  return *this;
}

FileImage& FileImage::operator=(FileImage&& other) {
  if (this == &other) return *this;
  if (journal_ && bytes_ != other.bytes_) journal_->ReplacingWhole(std::move(bytes_));
  bytes_ = other.journal_ ? other.bytes_ : std::move(other.bytes_);
  return *this;
}

void FileImage::Write16(Pos p, std::uint32_t v) { Write(p, EncodeBE16(v)); }

void FileImage::Write32(Pos p, std::int64_t v) { Write(p, EncodeBE32(v)); }

void FileImage::Write(Pos p, std::span<const Byte> src) {
  if (src.empty()) return;
  Byte* const at = Ptr(p, src.size());
  if (journal_) journal_->Writing(bytes_, p - 1, src);
  std::copy(src.begin(), src.end(), at);
}

std::span<const Byte> FileImage::Take(Pos p, std::size_t n) const {
  if (p < 1 || p > bytes_.size()) return {};
  return std::span<const Byte>(bytes_).subspan(p - 1, std::min(n, bytes_.size() - (p - 1)));
}

void FileImage::Splice(Pos p, std::size_t cut, std::span<const Byte> insert) {
  if (p < 1 || p - 1 > bytes_.size() || cut > bytes_.size() - (p - 1)) {
    throw std::out_of_range("FileImage: splice at position " + std::to_string(p) + " outside the image");
  }
  if (journal_) {
    const Replacement place{p - 1, cut, insert.size()};
    journal_->Replacing(bytes_, std::span(&place, 1));
  }
  const auto at = bytes_.begin() + static_cast<std::ptrdiff_t>(p - 1);
  const std::size_t common = std::min(cut, insert.size());
  std::copy_n(insert.begin(), common, at);
  if (cut > common) {
    bytes_.erase(at + static_cast<std::ptrdiff_t>(common), at + static_cast<std::ptrdiff_t>(cut));
  } else if (insert.size() > common) {
    bytes_.insert(at + static_cast<std::ptrdiff_t>(common), insert.begin() + static_cast<std::ptrdiff_t>(common),
                  insert.end());
  }
}

void FileImage::CutMany(std::span<const Cut> cuts) {
  std::size_t from = 0;     // file offset the pass has read up to
  std::size_t removed = 0;  // bytes removed so far, less the zero bytes put in
  for (const Cut& c : cuts) {
    if (c.at < 1 || c.at - 1 < from || c.at - 1 > bytes_.size() || c.length > bytes_.size() - (c.at - 1) ||
        c.length + removed < c.zeros) {
      throw std::out_of_range("FileImage: cut at position " + std::to_string(c.at) + " out of order or place");
    }
    from = c.at - 1 + c.length;
    removed = removed + c.length - c.zeros;
  }
  if (journal_) {
    std::vector<Replacement> places;
    places.reserve(cuts.size());
    for (const Cut& c : cuts) places.push_back({c.at - 1, c.length, c.zeros});
    journal_->Replacing(bytes_, places);
  }
  Byte* const base = bytes_.data();
  std::size_t read = 0;
  std::size_t write = 0;
  for (const Cut& c : cuts) {
    const std::size_t keep = c.at - 1 - read;
    if (write != read && keep != 0) std::memmove(base + write, base + read, keep);
    write += keep;
    if (c.zeros != 0) std::memset(base + write, 0, c.zeros);
    write += c.zeros;
    read = c.at - 1 + c.length;
  }
  const std::size_t rest = bytes_.size() - read;
  if (write != read && rest != 0) std::memmove(base + write, base + read, rest);
  bytes_.resize(write + rest);
}

}  // namespace quorvan
