#include "ImageJournal.h"

#include <cstring>
#include <limits>
#include <stdexcept>

#include "FileImage.h"
#include "ImageBuilder.h"

namespace quorvan {
namespace {

// A write this close behind the last change joins it, gap included: a record of its own
// would take about as much.
constexpr std::uint64_t kJoinGap = 16;
// Bytes compared at once while looking for the bytes a write really changes.
constexpr std::size_t kWord = 8;
constexpr std::uint64_t kMaxChange = std::numeric_limits<std::uint32_t>::max();

// Replaces, in `bytes`, `places` (rising, not overlapping) with their new bytes, which follow
// one another in `data`. Every byte moves at most once: in place when the storage has room
// (the bytes that move towards the start first, from the front, then those that move
// towards the end, from the back; the two never meet), else into new storage with room.
void ReplaceAt(ImageJournal::ImageStorage& bytes, std::span<const Replacement> places, const Byte* data) {
  const std::size_t oldSize = bytes.size();
  std::size_t newSize = oldSize;
  for (const Replacement& r : places) newSize = newSize - r.oldLength + r.newLength;
  if (newSize > bytes.capacity()) {
    ImageJournal::ImageStorage out;
    out.reserve(newSize + GrowthRoom(newSize));
    std::size_t read = 0;
    for (const Replacement& r : places) {
      out.insert(out.end(), bytes.begin() + static_cast<std::ptrdiff_t>(read),
                 bytes.begin() + static_cast<std::ptrdiff_t>(r.at));
      out.insert(out.end(), data, data + r.newLength);
      data += r.newLength;
      read = r.at + r.oldLength;
    }
    out.insert(out.end(), bytes.begin() + static_cast<std::ptrdiff_t>(read), bytes.end());
    bytes.swap(out);
    return;
  }
  // The kept stretch k lies before place k (the last one behind every place); it moves by
  // shift[k].
  const std::size_t m = places.size();
  std::vector<std::int64_t> shift(m + 1, 0);
  for (std::size_t k = 0; k < m; ++k) {
    shift[k + 1] =
        shift[k] + static_cast<std::int64_t>(places[k].newLength) - static_cast<std::int64_t>(places[k].oldLength);
  }
  const auto from = [&](std::size_t k) { return k == 0 ? 0 : places[k - 1].at + places[k - 1].oldLength; };
  const auto to = [&](std::size_t k) { return k < m ? places[k].at : oldSize; };
  if (newSize > oldSize) bytes.resize(newSize);
  Byte* const base = bytes.data();
  const auto move = [&](std::size_t k) {
    const std::size_t length = to(k) - from(k);
    if (length != 0) std::memmove(base + from(k) + shift[k], base + from(k), length);
  };
  for (std::size_t k = 0; k <= m; ++k) {
    if (shift[k] < 0) move(k);
  }
  for (std::size_t k = m + 1; k-- > 0;) {
    if (shift[k] > 0) move(k);
  }
  for (std::size_t k = 0; k < m; ++k) {
    if (places[k].newLength != 0) std::memcpy(base + places[k].at + shift[k], data, places[k].newLength);
    data += places[k].newLength;
  }
  bytes.resize(newSize);
}

}  // namespace

void ImageJournal::Save(std::span<const Byte> image, std::uint64_t at, std::uint64_t n) {
  const auto bytes = image.subspan(at, n);
  saved_.insert(saved_.end(), bytes.begin(), bytes.end());
}

void ImageJournal::Reserve(std::size_t more) {
  const std::size_t needed = saved_.size() + more;
  if (needed > saved_.capacity()) saved_.reserve(needed + needed / 64);
}

void ImageJournal::StartRun(Kind kind) { runs_.push_back({kind, changes_.size(), saved_.size()}); }

bool ImageJournal::InFresh(std::uint64_t begin, std::uint64_t end) const {
  for (const Range& r : fresh_) {
    if (begin >= r.begin && end <= r.end) return true;
  }
  return false;
}

void ImageJournal::Writing(std::span<const Byte> image, std::uint64_t at, std::span<const Byte> src) {
  const Byte* const old = image.data() + at;
  const std::size_t n = src.size();
  std::size_t first = 0;
  while (n - first >= kWord && std::memcmp(old + first, src.data() + first, kWord) == 0) first += kWord;
  while (first < n && old[first] == src[first]) ++first;
  if (first == n) return;
  std::size_t last = n;
  while (last - first >= kWord && std::memcmp(old + last - kWord, src.data() + last - kWord, kWord) == 0) last -= kWord;
  while (old[last - 1] == src[last - 1]) --last;
  const std::uint64_t begin = at + first;
  const std::uint64_t end = at + last;
  if (InFresh(begin, end)) return;
  if (end - begin > kMaxChange) return ReplacingWhole(ImageStorage(image.begin(), image.end()));
  if (open_) {
    Change& c = changes_.back();
    const std::uint64_t cEnd = c.at + c.oldLength;
    if (begin >= c.at && begin <= cEnd + kJoinGap && end - c.at <= kMaxChange) {
      if (end > cEnd) {
        Save(image, cEnd, end - cEnd);
        c.oldLength = c.newLength = static_cast<std::uint32_t>(end - c.at);
      }
      return;
    }
  } else {
    StartRun(Kind::Writes);
    open_ = true;
  }
  changes_.push_back({begin, static_cast<std::uint32_t>(end - begin), static_cast<std::uint32_t>(end - begin)});
  Save(image, begin, end - begin);
}

void ImageJournal::Replacing(std::span<const Byte> image, std::span<const Replacement> places) {
  bool changes = false;
  for (const Replacement& r : places) {
    if (r.oldLength > kMaxChange || r.newLength > kMaxChange) {
      return ReplacingWhole(ImageStorage(image.begin(), image.end()));
    }
    changes = changes || r.oldLength != 0 || r.newLength != 0;
  }
  if (!changes) return;
  open_ = false;
  StartRun(Kind::Replacement);
  fresh_.clear();
  // Room for the old bytes of all the places, and for the fields an edit writes after them
  // (a 64th more): storage grown place by place, or by a field written later, would move
  // every byte saved before (a delete of most of a file keeps tens of MiB).
  std::uint64_t oldBytes = 0;
  for (const Replacement& r : places) oldBytes += r.oldLength;
  Reserve(static_cast<std::size_t>(oldBytes));
  std::int64_t shift = 0;
  for (const Replacement& r : places) {
    if (r.oldLength == 0 && r.newLength == 0) continue;
    changes_.push_back({r.at, static_cast<std::uint32_t>(r.oldLength), static_cast<std::uint32_t>(r.newLength)});
    Save(image, r.at, r.oldLength);
    const std::uint64_t at = r.at + static_cast<std::uint64_t>(shift);
    if (r.newLength != 0) fresh_.push_back({at, at + r.newLength});
    shift += static_cast<std::int64_t>(r.newLength) - static_cast<std::int64_t>(r.oldLength);
  }
}

void ImageJournal::ReplacingWhole(ImageStorage&& old) {
  open_ = false;
  StartRun(Kind::Whole);
  wholes_.push_back(std::move(old));
  fresh_.assign(1, {0, std::numeric_limits<std::uint64_t>::max()});
}

ImageJournal::Mark ImageJournal::Here() {
  open_ = false;
  fresh_.clear();
  return {runs_.size(), changes_.size(), saved_.size(), wholes_.size()};
}

void ImageJournal::RollBack(FileImage& image, const Mark& to, ImageJournal* forward) {
  if (to.runs > runs_.size()) throw std::logic_error("ImageJournal: rolled back to a mark it has passed back");
  if (forward != nullptr) {
    // About as many records lead forward as back.
    forward->Here();
    forward->runs_.reserve(forward->runs_.size() + runs_.size() - to.runs);
    forward->changes_.reserve(forward->changes_.size() + changes_.size() - to.changes);
    forward->saved_.reserve(forward->saved_.size() + saved_.size() - to.bytes);
  }
  for (std::size_t r = runs_.size(); r-- > to.runs;) RollBackRun(image.bytes_, r, forward);
  runs_.resize(to.runs);
  changes_.resize(to.changes);
  saved_.resize(to.bytes);
  Here();
  if (forward != nullptr) forward->Here();
}

// Takes back run r, the last one still recorded.
void ImageJournal::RollBackRun(ImageStorage& image, std::size_t r, ImageJournal* forward) {
  const Run& run = runs_[r];
  const std::span<const Change> changes(changes_.data() + run.firstChange, changes_.size() - run.firstChange);
  if (forward != nullptr) forward->StartRun(run.kind);
  switch (run.kind) {
    case Kind::Writes: {
      std::size_t byte = saved_.size();
      for (auto c = changes.rbegin(); c != changes.rend(); ++c) {
        byte -= c->oldLength;
        if (forward != nullptr) {
          forward->changes_.push_back(*c);
          forward->Save(image, c->at, c->oldLength);
        }
        std::memcpy(image.data() + c->at, saved_.data() + byte, c->oldLength);
      }
      break;
    }
    case Kind::Replacement: {
      std::vector<Replacement> back;
      back.reserve(changes.size());
      std::int64_t shift = 0;
      for (const Change& c : changes) {
        back.push_back({c.at + static_cast<std::uint64_t>(shift), c.newLength, c.oldLength});
        shift += std::int64_t{c.newLength} - std::int64_t{c.oldLength};
      }
      if (forward != nullptr) {
        std::uint64_t oldBytes = 0;
        for (const Replacement& b : back) oldBytes += b.oldLength;
        forward->Reserve(static_cast<std::size_t>(oldBytes));
        for (const Replacement& b : back) {
          forward->changes_.push_back(
              {b.at, static_cast<std::uint32_t>(b.oldLength), static_cast<std::uint32_t>(b.newLength)});
          forward->Save(image, b.at, b.oldLength);
        }
      }
      ReplaceAt(image, back, saved_.data() + run.firstByte);
      break;
    }
    case Kind::Whole:
      if (forward != nullptr) forward->wholes_.push_back(std::move(image));
      image = std::move(wholes_.back());
      wholes_.pop_back();
      break;
  }
  changes_.resize(run.firstChange);
  saved_.resize(run.firstByte);
}

std::size_t ImageJournal::Bytes() const {
  std::size_t wholes = wholes_.capacity() * sizeof(ImageStorage);
  for (const auto& w : wholes_) wholes += w.capacity();
  return runs_.capacity() * sizeof(Run) + changes_.capacity() * sizeof(Change) + saved_.capacity() +
         fresh_.capacity() * sizeof(Range) + wholes;
}

void ImageJournal::Shrink() {
  Here();
  fresh_.shrink_to_fit();
  runs_.shrink_to_fit();
  changes_.shrink_to_fit();
  // Giving back a little spare would move all of the bytes kept.
  if (saved_.capacity() - saved_.size() > saved_.size() / 32) saved_.shrink_to_fit();
}

}  // namespace quorvan
