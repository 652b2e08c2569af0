#include "VoiceSearch.h"

namespace quorvan {
namespace {

constexpr char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
  if (part.size() > text.size()) return false;
  for (std::size_t at = 0; at + part.size() <= text.size(); ++at) {
    std::size_t i = 0;
    while (i < part.size() && Lower(text[at + i]) == Lower(part[i])) ++i;
    if (i == part.size()) return true;
  }
  return false;
}

VoiceSearch::VoiceSearch(std::string_view text) : text_(text) {}

bool VoiceSearch::PathMatches(const LibraryFile& file) const { return ContainsIgnoringCase(file.relative, text_); }

bool VoiceSearch::Matches(const LibraryVoice& voice, bool pathMatches) const {
  return pathMatches || voice.codes.starts_with(text_) || ContainsIgnoringCase(voice.name, text_);
}

std::vector<VoiceRef> FilterVoices(const std::vector<LibraryFile>& files, std::span<const VoiceRef> rows,
                                   std::string_view text, bool oneOfEach) {
  if (oneOfEach) {
    std::vector<VoiceRef> kept;
    for (const VoiceRef& row : rows) {
      if (!files[row.file].voices[row.voice].repeat) kept.push_back(row);
    }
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
