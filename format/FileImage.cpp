/*
 * Holds a file's bytes under positions that count from 1, and overwrites, splices or cuts them.
 * Ranges listed in unread_ take up their full size in bytes_ while their content is still in the
 * backing file, so copying, comparing and cutting step around them. With a journal attached, an
 * edit reports to it before bytes_ changes, because the journal needs the old content. Splice and
 * CutMany check their ranges before that, so a rejected range leaves image and journal as they
 * were.
 */
#include "FileImage.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

#include "ImageBuilder.h"
#include "ImageJournal.h"

namespace quorvan {

FileImage::FileImage(ImageBytes bytes, std::shared_ptr<const BackingFile> backing, std::vector<UnreadPart> unread)
    : bytes_(std::move(bytes)), backing_(std::move(backing)), unread_(std::move(unread)) {
  // Empty parts go first, so that a list of nothing else counts as fully read and drops the
  // backing file below.
  std::erase_if(unread_, [](const UnreadPart& u) { return u.length == 0; });
  Pos from = 1;
  for (const UnreadPart& u : unread_) {
    // Parts must ascend without overlap, since the passes over them only move forward: one at 5 of
    // length 10 lets the next start at 15 or later.
    if (u.at < from || !Has(u.at, u.length)) throw std::out_of_range("FileImage: unread part out of order or place");
    from = u.at + u.length;
  }
  if (unread_.empty())
    backing_.reset();
  else if (!backing_)
    throw std::logic_error("FileImage: unread parts without their file");
}

// Afterwards the content of bytes_ inside unread parts is unspecified; only the ranges between
// them are copied. journal_ is left alone.
void FileImage::CopyReadBytes(const FileImage& other) {
  backing_ = other.backing_;
  unread_ = other.unread_;
  if (unread_.empty()) {
    bytes_ = other.bytes_;
    return;
  }
  if (bytes_.capacity() < other.bytes_.size()) {
    ImageBytes fresh;  // new zero pages, touched only where bytes are copied
    fresh.reserve(other.bytes_.size());
    bytes_ = std::move(fresh);
  }
  bytes_.resize(other.bytes_.size());  // growth writes nothing
  std::size_t from = 0;
  for (const UnreadPart& u : unread_) {
    std::copy(other.bytes_.begin() + from, other.bytes_.begin() + (u.at - 1), bytes_.begin() + from);
    // A part at 9 of length 4 covers offsets 8 to 11: offsets 0 to 7 are copied, then the pass
    // goes on from 12.
    from = u.at - 1 + u.length;
  }
  std::copy(other.bytes_.begin() + from, other.bytes_.end(), bytes_.begin() + from);
}

// Unread ranges must match in place, but their content in bytes_ is skipped, since CopyReadBytes
// leaves it unset.
bool FileImage::operator==(const FileImage& other) const {
  if (bytes_.size() != other.bytes_.size() || unread_ != other.unread_) return false;
  std::size_t from = 0;
  for (const UnreadPart& u : unread_) {
    if (!std::equal(bytes_.begin() + from, bytes_.begin() + (u.at - 1), other.bytes_.begin() + from)) return false;
    from = u.at - 1 + u.length;
  }
  return std::equal(bytes_.begin() + from, bytes_.end(), other.bytes_.begin() + from);
}

void FileImage::RequireAllRead(const char* edit) const {
  if (!unread_.empty()) throw std::logic_error(std::string("FileImage: ") + edit + " on an image with unread parts");
}

void FileImage::OutOfRange(Pos p, std::size_t n) const {
  throw std::out_of_range("FileImage: " + std::to_string(n) + " bytes at position " + std::to_string(p) +
                          " outside an image of " + std::to_string(bytes_.size()));
}

// A move out of a recorded image copies, so that the image cannot change unrecorded.
void FileImage::TakeFrom(FileImage& other) {
  if (other.journal_) {
    CopyReadBytes(other);
  } else {
    bytes_ = std::move(other.bytes_);
    backing_ = std::move(other.backing_);
    unread_ = std::move(other.unread_);
  }
}

FileImage::FileImage(FileImage&& other) { TakeFrom(other); }

FileImage& FileImage::operator=(const FileImage& other) {
  if (this == &other) return *this;
  // The comparison needs the old bytes, so it comes before they are moved out. Assigning an equal
  // image records nothing.
  if (journal_ && *this != other) journal_->ReplacingWhole(std::move(bytes_));
  CopyReadBytes(other);
  return *this;
}

FileImage& FileImage::operator=(FileImage&& other) {
  if (this == &other) return *this;
  if (journal_ && *this != other) journal_->ReplacingWhole(std::move(bytes_));
  TakeFrom(other);
  return *this;
}

ImageBytes FileImage::ReleaseStorage() {
  // Bytes handed out here would leave the image without a record.
  if (journal_) throw std::logic_error("the storage of an image with a journal cannot be released");
  backing_.reset();
  unread_.clear();
  return std::move(bytes_);
}

void FileImage::Write16(Pos p, std::uint32_t v) { Write(p, EncodeBE16(v)); }

void FileImage::Write32(Pos p, std::int64_t v) { Write(p, EncodeBE32(v)); }

void FileImage::Write(Pos p, std::span<const Byte> src) {
  if (src.empty()) return;
  Byte* const at = Ptr(p, src.size());
  if (journal_) journal_->Writing(bytes_, p - 1, src);
  std::copy(src.begin(), src.end(), at);
}

// Clamps instead of throwing: in an image of 10 bytes, position 8 with n = 5 gives 3 bytes, and
// position 0 or 11 gives none.
std::span<const Byte> FileImage::Take(Pos p, std::size_t n) const {
  if (p < 1 || p > bytes_.size()) return {};
  return std::span<const Byte>(bytes_).subspan(p - 1, std::min(n, bytes_.size() - (p - 1)));
}

void FileImage::Splice(Pos p, std::size_t cut, std::span<const Byte> insert) {
  // Unlike CutMany, this does not shift the unread parts behind the edit.
  RequireAllRead("splice");
  // p may be one past the last byte, to append. Comparing cut with the remaining size avoids a sum
  // that could overflow.
  if (p < 1 || p - 1 > bytes_.size() || cut > bytes_.size() - (p - 1)) {
    throw std::out_of_range("FileImage: splice at position " + std::to_string(p) + " outside the image");
  }
  if (journal_) {
    const Replacement place{p - 1, cut, insert.size()};
    journal_->Replacing(bytes_, std::span(&place, 1));
  }
  const auto at = bytes_.begin() + static_cast<std::ptrdiff_t>(p - 1);
  // The shared length is overwritten in place and only the difference moves the tail: cut 4 and
  // insert 6 overwrites four bytes and inserts two. `insert` must not point into bytes_, which may
  // reallocate.
  const std::size_t common = std::min(cut, insert.size());
  std::copy_n(insert.begin(), common, at);
  if (cut > common) {
    bytes_.erase(at + static_cast<std::ptrdiff_t>(common), at + static_cast<std::ptrdiff_t>(cut));
  } else if (insert.size() > common) {
    bytes_.insert(at + static_cast<std::ptrdiff_t>(common), insert.begin() + static_cast<std::ptrdiff_t>(common),
                  insert.end());
  }
}

// The bytes the cuts keep, and their zeros, into new storage with room; the old storage goes
// to the journal whole. Its record is then about the bytes cut out, and taking the cut back
// or doing it again swaps the storage instead of moving bytes.
void FileImage::CutIntoNewStorage(std::span<const Cut> cuts) {
  std::size_t size = bytes_.size();
  for (const Cut& c : cuts) size = size - c.length + c.zeros;
  ImageBytes kept(bytes_.get_allocator());
  kept.reserve(size + GrowthRoom(size));
  std::size_t read = 0;
  for (const Cut& c : cuts) {
    kept.insert(kept.end(), bytes_.begin() + static_cast<std::ptrdiff_t>(read),
                bytes_.begin() + static_cast<std::ptrdiff_t>(c.at - 1));
    kept.insert(kept.end(), c.zeros, 0);
    read = c.at - 1 + c.length;
  }
  kept.insert(kept.end(), bytes_.begin() + static_cast<std::ptrdiff_t>(read), bytes_.end());
  // Handed over only now, because the copies above read from the old storage.
  journal_->ReplacingWhole(std::move(bytes_));
  bytes_ = std::move(kept);
}

// Each cut replaces c.length bytes at c.at by c.zeros zero bytes. All positions refer to the image
// before the call, in ascending order.
void FileImage::CutMany(std::span<const Cut> cuts) {
  std::size_t from = 0;     // file offset the pass has read up to
  std::size_t removed = 0;  // bytes removed so far, less the zero bytes put in
  for (const Cut& c : cuts) {
    // A cut may put in more zeros than it removes only as far as earlier cuts made room: after 10
    // bytes removed, a cut of 2 may hold up to 12. So the write offset never passes the read
    // offset, and the pass below cannot overwrite bytes it has yet to move.
    if (c.at < 1 || c.at - 1 < from || c.at - 1 > bytes_.size() || c.length > bytes_.size() - (c.at - 1) ||
        c.length + removed < c.zeros) {
      throw std::out_of_range("FileImage: cut at position " + std::to_string(c.at) + " out of order or place");
    }
    from = c.at - 1 + c.length;
    removed = removed + c.length - c.zeros;
  }
  // Taken when at most a quarter of the size remains: 100 bytes cut to 25 qualify, cut to 26 do
  // not.
  if (journal_ && unread_.empty() && 4 * (bytes_.size() - removed) <= bytes_.size()) return CutIntoNewStorage(cuts);
  if (journal_) {
    std::vector<Replacement> places;
    places.reserve(cuts.size());
    for (const Cut& c : cuts) places.push_back({c.at - 1, c.length, c.zeros});
    journal_->Replacing(bytes_, places);
  }
  Byte* const base = bytes_.data();
  std::vector<UnreadPart> moved;
  std::size_t next = 0;  // the first unread part not yet passed
  // Moves n kept bytes from offset `source` down to offset `to`; unread bytes are not touched,
  // their part moves instead.
  const auto keep = [&](std::size_t source, std::size_t to, std::size_t n) {
    while (n != 0) {
      while (next < unread_.size() && unread_[next].at - 1 + unread_[next].length <= source) ++next;
      std::size_t loaded = n;
      if (next < unread_.size()) {
        const UnreadPart& u = unread_[next];
        const std::size_t start = u.at - 1;
        if (start <= source) {
          const std::size_t take = std::min(n, start + u.length - source);
          // A part at 101 of length 50 and file offset 1000, kept from source 120 to 20 for 10
          // bytes, becomes a part at 21 of length 10 and offset 1020. A cut inside a part thus
          // leaves two.
          moved.push_back({to + 1, take, u.offset + (source - start)});
          source += take;
          to += take;
          n -= take;
          continue;
        }
        loaded = std::min(n, start - source);
      }
      // The ranges may overlap, hence memmove; before the first shift nothing has to move.
      if (to != source) std::memmove(base + to, base + source, loaded);
      source += loaded;
      to += loaded;
      n -= loaded;
    }
  };
  std::size_t read = 0;
  std::size_t write = 0;
  for (const Cut& c : cuts) {
    const std::size_t kept = c.at - 1 - read;
    keep(read, write, kept);
    write += kept;
    if (c.zeros != 0) std::memset(base + write, 0, c.zeros);
    write += c.zeros;
    read = c.at - 1 + c.length;
  }
  const std::size_t rest = bytes_.size() - read;
  keep(read, write, rest);
  unread_ = std::move(moved);
  // The cuts may have removed the last unread part, and then the file is no longer needed.
  if (unread_.empty()) backing_.reset();
  // The size shrinks last, since the pass reads up to the old end.
  bytes_.resize(write + rest);
}

}  // namespace quorvan
