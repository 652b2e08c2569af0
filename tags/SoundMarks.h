#pragma once
// What a user marks a sound with: tags and a note, kept apart from the YEP files and keyed by
// the sound's fingerprint, so that they follow the sound into every file, name and code.
//
// A tag is 1 to 40 characters (code points) of UTF-8 text in any script, without control
// characters (C0, DEL, C1) or commas; tags that are alike under full Unicode case folding are
// one tag, shown as it was first typed. The tag "favourite" is the favourite mark. A note is
// up to 2,000 characters of UTF-8 text.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "format/Message.h"

namespace quorvan {

inline constexpr std::size_t kLongestTag = 40;
inline constexpr std::size_t kLongestNote = 2000;
inline constexpr std::string_view kFavouriteTag = "favourite";

// Why `tag` cannot be a tag, or none when it can.
std::optional<Message> TagProblem(std::string_view tag);
// The same in English (one line naming it), or empty when it can.
std::string TagRefusal(std::string_view tag);
// Why `note` cannot be a note, or empty when it can.
std::string NoteRefusal(std::string_view note);

// The tag as it is compared: case-folded, in UTF-8.
std::string FoldedTag(std::string_view tag);

// The marks of one sound.
struct SoundMarks {
  std::vector<std::string> tags;  // as first typed, in the order of their folded forms
  std::string note;               // empty when none

  bool Empty() const { return tags.empty() && note.empty(); }
  bool Has(std::string_view tag) const;  // `tag` alike under case folding to one of `tags`
  bool operator==(const SoundMarks&) const = default;
};

}  // namespace quorvan
