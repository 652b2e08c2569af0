/*
 * Stores one document as what differs from another, and swaps the two. Difference measures the
 * shared start and end and keeps the bytes between, or the whole document when that middle is over
 * half of it. SwapSides then exchanges the kept part with the shown one in place, so a second call
 * undoes the first.
 */
#include "DocumentDelta.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <utility>
#include <vector>

namespace quorvan {
namespace {

constexpr std::size_t kBlock = 4096;  // compared with memcmp before the bytes one by one

// The number of leading bytes of a and b (n bytes each) that are equal.
std::size_t CommonStart(const Byte* a, const Byte* b, std::size_t n) {
  // A block that differs ends the first loop, and the second finds the exact byte inside it.
  std::size_t i = 0;
  while (n - i >= kBlock && std::memcmp(a + i, b + i, kBlock) == 0) i += kBlock;
  while (i < n && a[i] == b[i]) ++i;
  return i;
}

// The number of trailing bytes of a and b (n bytes each, ending at a + n and b + n) that are equal.
std::size_t CommonEnd(const Byte* a, const Byte* b, std::size_t n) {
  std::size_t i = 0;
  while (n - i >= kBlock && std::memcmp(a + n - i - kBlock, b + n - i - kBlock, kBlock) == 0) i += kBlock;
  while (i < n && a[n - i - 1] == b[n - i - 1]) ++i;
  return i;
}

std::size_t IndexBytes(const PaneIndex& index) {
  return (index.VoicePos.capacity() * sizeof(Pos)) +
         (index.VoiceSize.capacity() + index.VprmEntryOffset.capacity() + index.VprmEntrySize.capacity()) *
             sizeof(std::uint32_t);
}

}  // namespace

std::size_t DocumentDelta::Bytes() const {
  return sizeof(DocumentDelta) + kept.image.Bytes().capacity() + IndexBytes(kept.index) + kept.model.capacity();
}

bool Unchanged(const Document& a, const Document& b) {
  const auto& x = a.image.Bytes();
  const auto& y = b.image.Bytes();
  // Sizes come first, because CommonStart reads the same number of bytes from both.
  return x.size() == y.size() && CommonStart(x.data(), y.data(), x.size()) == x.size() && a.index == b.index &&
         a.model == b.model;
}

DocumentDelta Difference(Document&& kept, const Document& shown) {
  const auto& k = kept.image.Bytes();
  const auto& s = shown.image.Bytes();
  const std::size_t both = std::min(k.size(), s.size());
  DocumentDelta delta;
  delta.prefix = CommonStart(k.data(), s.data(), both);
  // The suffix may only use what the prefix left of the shorter document. With "abab" kept and
  // "ab" shown, the prefix is 2, so rest and suffix are 0 and the middle kept is "ab".
  const std::size_t rest = both - delta.prefix;
  delta.suffix = CommonEnd(k.data() + k.size() - rest, s.data() + s.size() - rest, rest);
  const std::size_t middle = k.size() - delta.prefix - delta.suffix;
  if (middle > k.size() / 2) {
    delta.whole = true;
    delta.prefix = delta.suffix = 0;
    delta.kept = std::move(kept);
    return delta;
  }
  delta.kept.image = FileImage(ImageBytes(k.begin() + static_cast<std::ptrdiff_t>(delta.prefix),
                                          k.end() - static_cast<std::ptrdiff_t>(delta.suffix)));
  delta.kept.index = kept.index;
  delta.kept.model = kept.model;
  return delta;
}

void SwapSides(Document& shown, DocumentDelta& delta) {
  if (delta.whole) {
    std::swap(shown, delta.kept);
    return;
  }
  const auto& s = shown.image.Bytes();
  // A shorter document would make the subtraction below wrap around.
  if (s.size() < delta.prefix + delta.suffix) throw std::logic_error("SwapSides: the delta was taken against another document");
  const std::size_t length = s.size() - delta.prefix - delta.suffix;
  // Copied out before Splice overwrites these bytes.
  FileImage middle(std::vector<Byte>(s.begin() + static_cast<std::ptrdiff_t>(delta.prefix),
                                     s.begin() + static_cast<std::ptrdiff_t>(delta.prefix + length)));
  // Splice counts positions from 1. Prefix and suffix stay as they are, since both states share
  // those bytes.
  shown.image.Splice(delta.prefix + 1, length, delta.kept.image.Bytes());
  delta.kept.image = std::move(middle);
  std::swap(shown.index, delta.kept.index);
  std::swap(shown.model, delta.kept.model);
}

}  // namespace quorvan
