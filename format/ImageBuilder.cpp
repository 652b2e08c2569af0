#include "ImageBuilder.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>

#include "ImageJournal.h"

namespace quorvan {

void ImageBuilder::Add(std::span<const Byte> bytes) {
  if (bytes.empty()) return;
  pieces_.push_back({bytes.data(), bytes.size(), false, 0});
  size_ += bytes.size();
}

void ImageBuilder::AddRange(const FileImage& image, Pos from, Pos to) {
  // `to` is exclusive, so 1 to Length() + 1 takes the whole image.
  if (from < 1 || to < from || to - 1 > image.Length()) {
    throw std::out_of_range("ImageBuilder: range " + std::to_string(from) + ".." + std::to_string(to) +
                            " outside an image of " + std::to_string(image.Length()));
  }
  if (&image != &base_) {
    // A range of another image becomes plain new bytes, which have no way to point at a part left
    // in a file.
    image.RequireAllRead("a range of another image");
    return Add(std::span<const Byte>(image.Bytes()).subspan(from - 1, to - from));
  }
  if (to == from) return;
  pieces_.push_back({nullptr, to - from, true, from - 1});
  size_ += to - from;
}

void ImageBuilder::AddZeros(std::size_t n) {
  if (n == 0) return;
  pieces_.push_back({nullptr, n, false, 0});
  size_ += n;
}

bool ImageBuilder::FitsInPlace() const {
  const Byte* begin = base_.Bytes().data();
  const Byte* end = begin + base_.Length();
  const std::less<const Byte*> before;
  std::size_t at = 0;
  std::size_t oldEnd = 0;  // end of the old bytes that the pieces so far take
  for (const Piece& p : pieces_) {
    // This piece is written before the earlier ones are moved, so it must start behind what they
    // take: after old bytes 50..99 placed at 10, new bytes would land at 60 and destroy bytes not
    // yet moved.
    if (at < oldEnd) return false;
    if (p.old) {
      oldEnd = std::max(oldEnd, p.from + p.size);
    } else if (p.data && !before(p.data, begin) && before(p.data, end)) {
      return false;
    }
    at += p.size;
  }
  return true;
}

void ImageBuilder::Record(ImageJournal& journal) const {
  std::vector<Replacement> places;
  std::size_t read = 0;  // old bytes up to here are kept or replaced
  std::size_t put = 0;   // new bytes since the last kept range
  for (const Piece& p : pieces_) {
    if (!p.old) {
      put += p.size;
      continue;
    }
    // The places must rise, and a range that goes back cannot give such a place. The journal gets
    // a copy of the whole, as the build still reads these bytes.
    if (p.from < read) return journal.ReplacingWhole(ImageJournal::ImageStorage(base_.bytes_));
    // With offsets 0 to 49 kept, then 4 new bytes, then offsets 60 on, the second place is 10 old
    // bytes at 50 giving way to 4.
    places.push_back({read, p.from - read, put});
    read = p.from + p.size;
    put = 0;
  }
  places.push_back({read, base_.Length() - read, put});
  journal.Replacing(base_.bytes_, places);
}

std::vector<ImageBuilder::Stretch> ImageBuilder::Split(std::size_t from, std::size_t size) const {
  std::vector<Stretch> stretches;
  const std::size_t end = from + size;
  for (const UnreadPart& u : base_.Unread()) {
    const std::size_t start = u.at - 1;
    const std::size_t stop = start + u.length;
    if (stop <= from) continue;
    if (start >= end) break;
    // A range of 40 bytes from offset 90 over a part at position 101 of length 20 gives 90..99 in
    // memory, 100..119 unread and 120..129 in memory.
    if (start > from) stretches.push_back({from, start - from, nullptr});
    const std::size_t take = std::min(end, stop) - std::max(from, start);
    stretches.push_back({std::max(from, start), take, &u});
    from = std::max(from, start) + take;
  }
  if (from < end) stretches.push_back({from, end - from, nullptr});
  return stretches;
}

void ImageBuilder::BuildInto(FileImage& image) const {
  if (&image != &base_) throw std::logic_error("ImageBuilder: built into an image other than its base");
  if (image.journal_) Record(*image.journal_);
  ImageBytes& bytes = image.bytes_;
  std::vector<UnreadPart> unread;  // where the base's unread parts land
  const auto unreadAt = [&](std::size_t to, const Stretch& s) {
    unread.push_back({to + 1, s.size, s.part->offset + (s.from - (s.part->at - 1))});
  };
  if (size_ <= bytes.capacity() && FitsInPlace()) {
    bytes.resize(std::max(size_, bytes.size()));
    std::size_t at = size_;
    for (auto p = pieces_.rbegin(); p != pieces_.rend(); ++p) {
      at -= p->size;
      if (p->old) {
        // Stretch by stretch as one memmove would go: from the front when moving down.
        const std::vector<Stretch> stretches = Split(p->from, p->size);
        const auto place = [&](const Stretch& s) {
          const std::size_t to = at + (s.from - p->from);
          if (s.part) {
            unreadAt(to, s);
          } else {
            std::memmove(bytes.data() + to, bytes.data() + s.from, s.size);
          }
        };
        if (at < p->from) {
          std::for_each(stretches.begin(), stretches.end(), place);
        } else {
          std::for_each(stretches.rbegin(), stretches.rend(), place);
        }
      } else if (p->data) {
        std::memcpy(bytes.data() + at, p->data, p->size);
      } else {
        std::memset(bytes.data() + at, 0, p->size);
      }
    }
    bytes.resize(size_);
    std::sort(unread.begin(), unread.end(), [](const UnreadPart& a, const UnreadPart& b) { return a.at < b.at; });
  } else {
    ImageBytes out;
    out.reserve(size_ + GrowthRoom(size_));
    for (const Piece& p : pieces_) {
      if (p.old) {
        for (const Stretch& s : Split(p.from, p.size)) {
          if (s.part) {
            unreadAt(out.size(), s);
            out.resize(out.size() + s.size);  // fresh storage, left untouched
          } else {
            out.insert(out.end(), bytes.begin() + static_cast<std::ptrdiff_t>(s.from),
                       bytes.begin() + static_cast<std::ptrdiff_t>(s.from + s.size));
          }
        }
      } else if (p.data) {
        out.insert(out.end(), p.data, p.data + p.size);
      } else {
        out.insert(out.end(), p.size, 0);
      }
    }
    bytes = std::move(out);
  }
  image.unread_ = std::move(unread);
  if (image.unread_.empty()) image.backing_.reset();
}

}  // namespace quorvan
