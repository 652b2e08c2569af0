#pragma once
// The library search's part that reads the sounds' marks: "tag:TEXT" keeps only the voices
// whose sound has the tag TEXT (alike under case folding); any other text also matches a
// voice whose sound has a tag or a note that contains it, without case.
#include <string>
#include <string_view>

#include "SoundMarks.h"

namespace quorvan {

class MarksSearch {
 public:
  explicit MarksSearch(std::string_view text);

  // "tag:" was typed: the voice's name, codes and path are not searched.
  bool TagsOnly() const { return tagsOnly_; }
  // `marks` (null for none) match the text.
  bool Matches(const SoundMarks* marks) const;

 private:
  bool tagsOnly_ = false;
  std::string tag_;        // of "tag:"
  std::u32string folded_;  // any other text, folded
};

}  // namespace quorvan
