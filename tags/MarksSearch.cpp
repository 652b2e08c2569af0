/*
 * Decides whether a sound's marks match the search text. The constructor settles on a whole tag
 * after "tag:" or on folded text to be found within tags and note, and Matches follows that
 * choice. Empty text matches nothing.
 */
#include "MarksSearch.h"

#include "library/CaseFold.h"

namespace quorvan {

namespace {
constexpr std::string_view kTagPrefix = "tag:";
}

MarksSearch::MarksSearch(std::string_view text) {
  if (text.starts_with(kTagPrefix)) {
    tagsOnly_ = true;
    tag_ = text.substr(kTagPrefix.size());
    return;
  }
  folded_ = FoldCase(text, TextEncoding::Utf8);
}

bool MarksSearch::Matches(const SoundMarks* marks) const {
  if (!marks) return false;
  if (tagsOnly_) return !tag_.empty() && marks->Has(tag_);
  if (folded_.empty()) return false;
  for (const std::string& tag : marks->tags) {
    if (ContainsFolded(tag, TextEncoding::Utf8, folded_)) return true;
  }
  return ContainsFolded(marks->note, TextEncoding::Utf8, folded_);
}

}  // namespace quorvan
