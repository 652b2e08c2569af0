/*
 * Sets the rules that tags and notes must meet, and compares tags without regard to case.
 * TagProblem finds the first rule a tag breaks and TagRefusal puts it into English; an empty
 * refusal means that the text is accepted. Both sides of a comparison go through FoldedTag.
 */
#include "SoundMarks.h"

#include <algorithm>

#include "Utf8Encode.h"
#include "text/JsonText.h"
#include "library/CaseFold.h"

namespace quorvan {
namespace {

// The characters of well-formed UTF-8 text.
std::size_t CountCharacters(std::string_view utf8) {
  // Continuation bytes have the form 10xxxxxx and are not counted, so C3 A9 is one character.
  return static_cast<std::size_t>(
      std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Whether well-formed UTF-8 text holds a C0 or C1 control character or DEL. C1 controls are
// U+0080..U+009F: C2 80..C2 9F.
bool HasControl(std::string_view utf8) {
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    if (c < 0x20 || c == 0x7F) return true;
    // The bound lets U+00A0, the no-break space (C2 A0), through.
    if (c == 0xC2 && i + 1 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) < 0xA0) return true;
  }
  return false;
}

}  // namespace

std::optional<Message> TagProblem(std::string_view tag) {
  if (tag.empty()) return Said(MessageId::TagEmpty);
  // This must come before the count and the control search, which both rely on well-formed text.
  if (!IsWellFormedUtf8(tag)) return Said(MessageId::TagNotUtf8);
  if (CountCharacters(tag) > kLongestTag) return Said(MessageId::TagTooLong, {Number(kLongestTag)});
  if (HasControl(tag)) return Said(MessageId::TagControl);
  if (tag.find(',') != std::string_view::npos) return Said(MessageId::TagComma);
  return std::nullopt;
}

std::string TagRefusal(std::string_view tag) {
  const std::optional<Message> problem = TagProblem(tag);
  return problem ? English(*problem) : std::string();
}

std::string NoteRefusal(std::string_view note) {
  // Unlike a tag, a note may be empty and may hold commas, line breaks and other controls.
  if (!IsWellFormedUtf8(note)) return "a note must be UTF-8 text";
  if (CountCharacters(note) > kLongestNote) return "a note has at most " + std::to_string(kLongestNote) + " characters";
  return {};
}

std::string FoldedTag(std::string_view tag) {
  std::string folded;
  for (const char32_t c : FoldCase(tag, TextEncoding::Utf8)) AppendUtf8(folded, c);
  return folded;
}

bool SoundMarks::Has(std::string_view tag) const {
  // The stored tags keep their own case, so each is folded anew for the comparison.
  const std::string folded = FoldedTag(tag);
  return std::any_of(tags.begin(), tags.end(), [&](const std::string& t) { return FoldedTag(t) == folded; });
}

}  // namespace quorvan
