#pragma once
// The library's search, in the window and on the command line: a voice matches a text (UTF-8)
// when its name (Latin-1) or its file's path (relative to the scanned folder, UTF-8) contains
// the text, letters matched without case over all of Unicode (CaseFold), or when its codes
// text ("063-000-001") begins with it. The empty text matches every voice.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "LibraryFile.h"

namespace quorvan {

// A voice of a list of files: files[file].voices[voice].
struct VoiceRef {
  std::uint32_t file = 0;
  std::uint32_t voice = 0;

  bool operator==(const VoiceRef&) const = default;
};

class VoiceSearch {
 public:
  explicit VoiceSearch(std::string_view text);

  bool PathMatches(const LibraryFile& file) const;
  // `pathMatches` is PathMatches(file) of the voice's file, worked out once per file.
  bool Matches(const LibraryVoice& voice, bool pathMatches) const;

 private:
  std::string text_;
  std::u32string folded_;  // text_ folded
};

// The rows of `rows` whose voice matches `text`, in their order; with `oneOfEach`, only
// those that are no repeat of a sound.
std::vector<VoiceRef> FilterVoices(const std::vector<LibraryFile>& files, std::span<const VoiceRef> rows,
                                   std::string_view text, bool oneOfEach = false);

// Every voice of `files`, in file order then voice order.
std::vector<VoiceRef> AllVoices(const std::vector<LibraryFile>& files);

}  // namespace quorvan
