#pragma once
// The bytes of a file held in memory, as the source of an image's unread parts, and an
// image of those bytes with some of them left unread.
#include <algorithm>
#include <memory>
#include <span>
#include <vector>

#include "format/FileImage.h"

namespace quorvan::test {

class MemorySource final : public BackingFile {
 public:
  explicit MemorySource(std::vector<Byte> bytes) : bytes_(std::move(bytes)) {}
  std::error_code ReadAt(std::uint64_t offset, std::span<Byte> out) const override {
    if (offset > bytes_.size() || out.size() > bytes_.size() - offset) return BackingFileChanged();
    std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(offset), out.size(), out.begin());
    return {};
  }
  std::error_code Unchanged() const override { return changed_ ? BackingFileChanged() : std::error_code(); }
  // From now on the file reads as changed: shorter by `cut` bytes.
  void Change(std::size_t cut) {
    bytes_.resize(bytes_.size() - cut);
    changed_ = true;
  }

 private:
  std::vector<Byte> bytes_;
  bool changed_ = false;
};

// `file` as an image whose `unread` parts stay in a MemorySource; their memory holds 0xEE,
// and `room` more bytes of storage are reserved.
inline FileImage WithUnread(const std::vector<Byte>& file, std::vector<UnreadPart> unread,
                            std::shared_ptr<MemorySource> source = nullptr, std::size_t room = 0) {
  ImageBytes memory;
  memory.reserve(file.size() + room);
  memory.assign(file.begin(), file.end());
  for (const UnreadPart& u : unread) {
    if (u.at >= 1 && u.at - 1 + u.length <= file.size()) std::fill_n(memory.begin() + (u.at - 1), u.length, Byte{0xEE});
  }
  if (!source) source = std::make_shared<MemorySource>(file);
  return FileImage(std::move(memory), std::move(source), std::move(unread));
}

// The image's bytes with its unread parts taken from their source.
inline std::vector<Byte> Whole(const FileImage& image) {
  std::vector<Byte> bytes(image.Bytes().begin(), image.Bytes().end());
  for (const UnreadPart& u : image.Unread()) {
    if (image.Backing()->ReadAt(u.offset, std::span(bytes).subspan(u.at - 1, u.length))) bytes.clear();
  }
  return bytes;
}

}  // namespace quorvan::test
