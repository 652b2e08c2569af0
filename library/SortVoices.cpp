/*
 * Orders table rows that only point at voices, by file index and voice index, so sorting moves the
 * rows and leaves the files alone. One comparison serves both the full sort and the merge: it
 * takes the key of the chosen column, applies the direction, then breaks ties by position. Every
 * VoiceRef must therefore be a valid index pair into `files`.
 */
#include "SortVoices.h"

#include <algorithm>

namespace quorvan {
namespace {

constexpr char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The run of digits that begins at text[at], without its leading zeros; `at` moves behind it.
std::string_view Number(std::string_view text, std::size_t& at) {
  while (at < text.size() && text[at] == '0') ++at;
  // A run of zeros alone leaves an empty number, which equals "0" and comes before any other.
  const std::size_t first = at;
  while (at < text.size() && IsDigit(text[at])) ++at;
  return text.substr(first, at - first);
}

// Negative, zero or positive, as for strcmp: numbers by their value ("f2" before "f14"),
// letters without case, then bytes.
int CompareText(std::string_view a, std::string_view b) {
  std::size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    if (IsDigit(a[i]) && IsDigit(b[j])) {
      const std::string_view x = Number(a, i), y = Number(b, j);
      // Without leading zeros the longer run is the larger number, so no conversion is needed and
      // no count of digits can overflow. "f2" against "f14" compares lengths 1 and 2 and gives -1.
      if (x.size() != y.size()) return x.size() < y.size() ? -1 : 1;
      if (const int c = x.compare(y); c != 0) return c < 0 ? -1 : 1;
      continue;
    }
    // Unsigned, so that bytes of non-ASCII characters come after ASCII whatever the sign of char.
    const auto x = static_cast<unsigned char>(Lower(a[i++]));
    const auto y = static_cast<unsigned char>(Lower(b[j++]));
    if (x != y) return x < y ? -1 : 1;
  }
  // The text that ends first goes first: "bass" before "bass2".
  if (i < a.size() || j < b.size()) return i < a.size() ? 1 : -1;
  // Texts equal up to case and leading zeros are told apart by their bytes ("f02" before "f2",
  // "Bass" before "bass"), so only identical texts give 0.
  return a.compare(b) < 0 ? -1 : a.compare(b) > 0;
}

}  // namespace

std::string_view FileNamePart(std::string_view relative) {
  const auto slash = relative.rfind('/');
  return slash == std::string_view::npos ? relative : relative.substr(slash + 1);
}

std::string_view FolderPart(std::string_view relative) {
  const auto slash = relative.rfind('/');
  return slash == std::string_view::npos ? std::string_view() : relative.substr(0, slash);
}

namespace {

// The order of SortVoices as a comparison.
struct VoiceLess {
  const std::vector<LibraryFile>& files;
  LibraryColumn column;
  bool descending;
  const TextOrder& text;

  int Key(const VoiceRef& a, const VoiceRef& b) const {
    // The caller's order replaces the text columns only; codes and the two numeric columns keep
    // their own comparison.
    if (text && column != LibraryColumn::Codes && column != LibraryColumn::Freed &&
        column != LibraryColumn::SameSound) {
      return text(a, b);
    }
    const LibraryFile& fa = files[a.file];
    const LibraryFile& fb = files[b.file];
    const LibraryVoice& va = fa.voices[a.voice];
    const LibraryVoice& vb = fb.voices[b.voice];
    switch (column) {
      case LibraryColumn::Name:
        return CompareText(va.name, vb.name);
      case LibraryColumn::Codes:
        return va.codes.compare(vb.codes);
      case LibraryColumn::Model:
        return CompareText(fa.model, fb.model);
      case LibraryColumn::Freed:
        return va.freed < vb.freed ? -1 : va.freed > vb.freed;
      case LibraryColumn::FileName:
        return CompareText(FileNamePart(fa.relative), FileNamePart(fb.relative));
      case LibraryColumn::Folder:
        return CompareText(FolderPart(fa.relative), FolderPart(fb.relative));
      case LibraryColumn::SameSound:
        return va.others < vb.others ? -1 : va.others > vb.others;
    }
    return 0;
  }
  bool operator()(const VoiceRef& a, const VoiceRef& b) const {
    // Settled before the direction is applied, so voices with no others stay last both ways:
    // counts 0, 3, 1 sort to 1, 3, 0 rising and 3, 1, 0 descending.
    if (column == LibraryColumn::SameSound) {
      const bool aAlone = files[a.file].voices[a.voice].others == 0, bAlone = files[b.file].voices[b.voice].others == 0;
      if (aAlone != bAlone) return bAlone;
    }
    if (const int k = Key(a, b); k != 0) return descending ? k > 0 : k < 0;
    // No two different rows compare equal, so std::sort, which is not stable, still gives one
    // definite order.
    return a.file != b.file ? a.file < b.file : a.voice < b.voice;
  }
};

}  // namespace

void SortVoices(const std::vector<LibraryFile>& files, std::span<VoiceRef> rows, LibraryColumn column, bool descending,
                const TextOrder& text) {
  std::sort(rows.begin(), rows.end(), VoiceLess{files, column, descending, text});
}

void MergeVoices(const std::vector<LibraryFile>& files, std::vector<VoiceRef>& rows, std::size_t sorted,
                 LibraryColumn column, bool descending, const TextOrder& text) {
  const VoiceLess less{files, column, descending, text};
  // `sorted` must not exceed the number of rows, and those first rows must have been sorted with
  // the same column, direction and text order, or the merge below has no valid input.
  const auto middle = rows.begin() + static_cast<std::ptrdiff_t>(sorted);
  std::sort(middle, rows.end(), less);
  std::inplace_merge(rows.begin(), middle, rows.end(), less);
}

}  // namespace quorvan
