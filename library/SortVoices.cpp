#include "SortVoices.h"

#include <algorithm>

namespace quorvan {
namespace {

constexpr char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Negative, zero or positive, as for strcmp: letters without case first, then bytes.
int CompareText(std::string_view a, std::string_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const auto x = static_cast<unsigned char>(Lower(a[i]));
    const auto y = static_cast<unsigned char>(Lower(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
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

  int Key(const VoiceRef& a, const VoiceRef& b) const {
    const LibraryFile& fa = files[a.file];
    const LibraryFile& fb = files[b.file];
    const LibraryVoice& va = fa.voices[a.voice];
    const LibraryVoice& vb = fb.voices[b.voice];
    switch (column) {
      case LibraryColumn::Name: return CompareText(va.name, vb.name);
      case LibraryColumn::Codes: return va.codes.compare(vb.codes);
      case LibraryColumn::Model: return CompareText(fa.model, fb.model);
      case LibraryColumn::Freed: return va.freed < vb.freed ? -1 : va.freed > vb.freed;
      case LibraryColumn::FileName: return CompareText(FileNamePart(fa.relative), FileNamePart(fb.relative));
      case LibraryColumn::Folder: return CompareText(FolderPart(fa.relative), FolderPart(fb.relative));
      case LibraryColumn::SameSound: return va.others < vb.others ? -1 : va.others > vb.others;
    }
    return 0;
  }
  bool operator()(const VoiceRef& a, const VoiceRef& b) const {
    if (const int k = Key(a, b); k != 0) return descending ? k > 0 : k < 0;
    return a.file != b.file ? a.file < b.file : a.voice < b.voice;
  }
};

}  // namespace

void SortVoices(const std::vector<LibraryFile>& files, std::span<VoiceRef> rows, LibraryColumn column, bool descending) {
  std::sort(rows.begin(), rows.end(), VoiceLess{files, column, descending});
}

void MergeVoices(const std::vector<LibraryFile>& files, std::vector<VoiceRef>& rows, std::size_t sorted,
                 LibraryColumn column, bool descending) {
  const VoiceLess less{files, column, descending};
  const auto middle = rows.begin() + static_cast<std::ptrdiff_t>(sorted);
  std::sort(middle, rows.end(), less);
  std::inplace_merge(rows.begin(), middle, rows.end(), less);
}

}  // namespace quorvan
