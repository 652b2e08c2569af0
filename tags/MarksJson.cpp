/*
 * Writes the marks of sounds as JSON text and reads such text back. MarksJson orders the entries
 * by fingerprint and appends them one by one. ParseMarksJson moves a Reader forward through the
 * text, hands each element of "sounds" to ReadSound and skips other keys. A fault anywhere below
 * it is thrown with its byte offset and caught there, so the caller gets either the whole list or
 * an error with an empty one.
 */
#include "MarksJson.h"

#include <algorithm>
#include <stdexcept>

#include "SoundKey.h"
#include "Utf8Encode.h"
#include "text/JsonText.h"

namespace quorvan {
namespace {

// A reader of the JSON values the file holds; every fault throws std::invalid_argument with
// the byte offset where it was found.
class Reader {
 public:
  // Only a view is kept, so the text must outlive the reader.
  explicit Reader(std::string_view text) : text_(text) {}

  [[noreturn]] void Fail(const std::string& what) const {
    throw std::invalid_argument(what + " at byte " + std::to_string(at_));
  }
  void Space() {
    while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r'))
      ++at_;
  }
  // Takes `c` if it comes next and otherwise leaves it for the caller to try something else; white
  // space is consumed in both cases.
  bool Take(char c) {
    Space();
    if (at_ < text_.size() && text_[at_] == c) {
      ++at_;
      return true;
    }
    return false;
  }
  void Expect(char c) {
    if (!Take(c)) Fail(std::string("'") + c + "' expected");
  }
  bool AtEnd() {
    Space();
    return at_ == text_.size();
  }

  std::string String() {
    Expect('"');
    std::string out;
    while (true) {
      if (at_ >= text_.size()) Fail("a string is not closed");
      const char c = text_[at_++];
      if (c == '"') break;
      // Without the cast, bytes from 0x80 up would be negative where char is signed, and UTF-8
      // text would be refused as control characters.
      if (static_cast<unsigned char>(c) < 0x20) Fail("a control character in a string");
      if (c != '\\') {
        out.push_back(c);
        continue;
      }
      if (at_ >= text_.size()) Fail("a string is not closed");
      switch (const char e = text_[at_++]) {
        case '"':
        case '\\':
        case '/':
          out.push_back(e);
          break;
        case 'b':
          out.push_back('\b');
          break;
        case 'f':
          out.push_back('\f');
          break;
        case 'n':
          out.push_back('\n');
          break;
        case 'r':
          out.push_back('\r');
          break;
        case 't':
          out.push_back('\t');
          break;
        case 'u':
          AppendUtf8(out, CodePoint());
          break;
        default:
          Fail("an unknown escape in a string");
      }
    }
    // The check waits for the whole string, because the bytes of a character are copied one at a
    // time.
    if (!IsWellFormedUtf8(out)) Fail("a string that is not UTF-8");
    return out;
  }

  // Passes over any value.
  void Skip() {
    Space();
    if (at_ >= text_.size()) Fail("a value expected");
    const char c = text_[at_];
    if (c == '"') {
      String();
    } else if (c == '[' || c == '{') {
      const char close = c == '[' ? ']' : '}';
      ++at_;
      // An empty list or object ends here; the loop below expects at least one value.
      if (Take(close)) return;
      do {
        if (close == '}') {
          String();
          Expect(':');
        }
        Skip();
      } while (Take(','));
      Expect(close);
    } else {
      // Numbers, true, false and null are passed over as a run of the characters they are made of,
      // without a check of their form. An empty run means that no value starts here.
      const std::size_t from = at_;
      while (at_ < text_.size() &&
             std::string_view("+-.0123456789eEtruefalsn").find(text_[at_]) != std::string_view::npos)
        ++at_;
      if (at_ == from) Fail("a value expected");
    }
  }

 private:
  unsigned Hex4() {
    // Checked once for all four digits, so the loop can read without testing the end.
    if (at_ + 4 > text_.size()) Fail("a \\u escape is cut short");
    unsigned value = 0;
    for (int i = 0; i < 4; ++i) {
      const char c = text_[at_++];
      const int digit = c >= '0' && c <= '9'   ? c - '0'
                        : c >= 'a' && c <= 'f' ? c - 'a' + 10
                        : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                               : -1;
      if (digit < 0) Fail("a \\u escape with a character that is no hex digit");
      value = value * 16 + static_cast<unsigned>(digit);
    }
    return value;
  }
  char32_t CodePoint() {
    const unsigned first = Hex4();
    if (first >= 0xDC00 && first < 0xE000) Fail("a lone low surrogate");
    if (first < 0xD800 || first >= 0xDC00) return first;
    if (at_ + 2 > text_.size() || text_[at_] != '\\' || text_[at_ + 1] != 'u') Fail("a lone high surrogate");
    at_ += 2;
    const unsigned second = Hex4();
    if (second < 0xDC00 || second >= 0xE000) Fail("a lone high surrogate");
    // Each surrogate carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
    return 0x10000 + ((first - 0xD800) << 10) + (second - 0xDC00);
  }
  std::string_view text_;
  std::size_t at_ = 0;
};

std::pair<SoundFingerprint, SoundMarks> ReadSound(Reader& in) {
  // Keys may come in any order, so a missing "sound" can only be told once the object is closed.
  std::optional<SoundFingerprint> print;
  SoundMarks marks;
  in.Expect('{');
  if (!in.Take('}')) {
    do {
      const std::string key = in.String();
      in.Expect(':');
      if (key == "sound") {
        print = PrintFromHex(in.String());
        if (!print) in.Fail("a sound that is not 32 hex digits");
      } else if (key == "tags") {
        in.Expect('[');
        if (!in.Take(']')) {
          do {
            marks.tags.push_back(in.String());
            // Tags from a file meet the same rules as TagRefusal sets elsewhere; one refused tag
            // fails the whole file.
            if (const std::string refusal = TagRefusal(marks.tags.back()); !refusal.empty()) in.Fail(refusal);
          } while (in.Take(','));
          in.Expect(']');
        }
      } else if (key == "note") {
        // A repeated "note" replaces the earlier one, while the tags of a repeated "tags" are
        // added to those already read.
        marks.note = in.String();
        if (const std::string refusal = NoteRefusal(marks.note); !refusal.empty()) in.Fail(refusal);
      } else {
        in.Skip();
      }
    } while (in.Take(','));
    in.Expect('}');
  }
  if (!print) in.Fail("a sound without its \"sound\"");
  return {*print, std::move(marks)};
}

}  // namespace

std::string MarksJson(const MarksOfSounds& marks) {
  std::vector<const MarksOfSounds::value_type*> sounds;
  // Pointers are sorted instead of entries, so no marks are copied; they hold as long as `marks`
  // is unchanged.
  for (const auto& entry : marks) sounds.push_back(&entry);
  std::sort(sounds.begin(), sounds.end(),
            [](const auto* a, const auto* b) { return PrintHex(a->first) < PrintHex(b->first); });
  std::string out = "{\"sounds\":[";
  for (std::size_t i = 0; i < sounds.size(); ++i) {
    // The separator goes before each entry, so none trails after the last, which JSON would not
    // allow.
    out += i == 0 ? "\n" : ",\n";
    out += "{\"sound\":\"" + PrintHex(sounds[i]->first) + "\",\"tags\":[";
    const std::vector<std::string>& tags = sounds[i]->second.tags;
    for (std::size_t t = 0; t < tags.size(); ++t) {
      if (t) out += ',';
      out += JsonString(tags[t]);
    }
    out += "],\"note\":" + JsonString(sounds[i]->second.note) + "}";
  }
  out += "\n]}\n";
  return out;
}

std::vector<std::pair<SoundFingerprint, SoundMarks>> ParseMarksJson(std::string_view json, std::string& error) {
  std::vector<std::pair<SoundFingerprint, SoundMarks>> sounds;
  error.clear();
  try {
    Reader in(json);
    bool found = false;
    in.Expect('{');
    if (!in.Take('}')) {
      do {
        const std::string key = in.String();
        in.Expect(':');
        if (key != "sounds") {
          in.Skip();
          // In a do-while loop `continue` goes to the condition, so the comma after the skipped
          // value is still taken.
          continue;
        }
        // Tells an empty list, which is valid and gives no sounds, from a file without the key,
        // which is an error.
        found = true;
        in.Expect('[');
        if (in.Take(']')) continue;
        do {
          sounds.push_back(ReadSound(in));
        } while (in.Take(','));
        in.Expect(']');
      } while (in.Take(','));
      in.Expect('}');
    }
    // Only white space may follow the closing brace.
    if (!in.AtEnd()) in.Fail("text after the end");
    if (!found) in.Fail("no \"sounds\"");
  } catch (const std::invalid_argument& e) {
    error = e.what();
    // Sounds read before the fault are dropped, so that a damaged file is not taken over in part.
    sounds.clear();
  }
  return sounds;
}

}  // namespace quorvan
