/*
 * Narrows lists of voice references by a text and by whether a voice repeats a sound. The text is
 * folded once and each file's path tested once, so a row costs only a look at its codes and name.
 * References are indices, so they hold only for the file list they were made from.
 */
#include "VoiceSearch.h"

#include "CaseFold.h"

namespace quorvan {

VoiceSearch::VoiceSearch(std::string_view text) : text_(text), folded_(FoldCase(text, TextEncoding::Utf8)) {}

bool VoiceSearch::PathMatches(const LibraryFile& file) const {
  return ContainsFolded(file.relative, TextEncoding::Utf8, folded_);
}

bool VoiceSearch::Matches(const LibraryVoice& voice, bool pathMatches) const {
  // The codes are compared with the text as typed, the name with its folded form.
  return pathMatches || voice.codes.starts_with(text_) || ContainsFolded(voice.name, TextEncoding::Latin1, folded_);
}

std::vector<VoiceRef> FilterVoices(const std::vector<LibraryFile>& files, std::span<const VoiceRef> rows,
                                   std::string_view text, bool oneOfEach) {
  if (oneOfEach) {
    std::vector<VoiceRef> kept;
    for (const VoiceRef& row : rows) {
      if (!files[row.file].voices[row.voice].repeat) kept.push_back(row);
    }
    // Here oneOfEach takes its default of false, so the recursion goes one level deep.
    return FilterVoices(files, kept, text);
  }
  if (text.empty()) return {rows.begin(), rows.end()};
  const VoiceSearch search(text);
  std::vector<char> pathMatches(files.size());
  for (std::size_t f = 0; f < files.size(); ++f) pathMatches[f] = search.PathMatches(files[f]);
  std::vector<VoiceRef> kept;
  for (const VoiceRef& row : rows) {
    if (search.Matches(files[row.file].voices[row.voice], pathMatches[row.file])) kept.push_back(row);
  }
  return kept;
}

std::vector<VoiceRef> AllVoices(const std::vector<LibraryFile>& files) {
  std::vector<VoiceRef> all;
  for (std::uint32_t f = 0; f < files.size(); ++f) {
    for (std::uint32_t v = 0; v < files[f].voices.size(); ++v) all.push_back({f, v});
  }
  return all;
}

}  // namespace quorvan
