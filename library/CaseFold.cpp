#include "CaseFold.h"

#include <algorithm>
#include <array>
#include <utility>

#include "CaseFoldTable.h"

namespace quorvan {
namespace {

// A byte that is not part of valid UTF-8 becomes this plus the byte: no code point is as high.
constexpr char32_t kLoneByte = 0x110000;

void AppendFolded(char32_t c, std::u32string& out) {
  if (c < 0x80 || c >= kLoneByte) {
    out.push_back(c >= U'A' && c <= U'Z' ? c - U'A' + U'a' : c);
    return;
  }
  const CaseFold* const end = kCaseFolds + kCaseFoldCount;
  const CaseFold* at = std::lower_bound(kCaseFolds, end, c, [](const CaseFold& f, char32_t x) { return f.from < x; });
  if (at == end || at->from != c) {
    out.push_back(c);
    return;
  }
  for (const char32_t to : at->to) {
    if (to != 0) out.push_back(to);
  }
}

// The code point that begins at text[i] and its length; a byte that does not begin a valid
// sequence (a stray continuation byte, an overlong form, a surrogate, a value past U+10FFFF,
// a sequence cut short) is a lone byte of length 1.
std::pair<char32_t, std::size_t> DecodeUtf8(std::string_view text, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  const std::pair<char32_t, std::size_t> lone{kLoneByte + lead, 1};
  if (lead < 0x80) return {lead, 1};
  std::size_t length;
  char32_t c, least;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, c = lead & 0x1Fu, least = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, c = lead & 0x0Fu, least = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, c = lead & 0x07u, least = 0x10000;
  } else {
    return lone;
  }
  if (text.size() - i < length) return lone;
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0u) != 0x80) return lone;
    c = c << 6 | (byte(i + k) & 0x3Fu);
  }
  if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return lone;
  return {c, length};
}

// The fold of each Latin-1 character, worked out once: one or two code points ("ß": "ss").
struct Latin1Folds {
  std::array<std::array<char32_t, 2>, 256> to{};
  Latin1Folds() {
    std::u32string folded;
    for (char32_t c = 0; c < 256; ++c) {
      folded.clear();
      AppendFolded(c, folded);
      std::copy_n(folded.begin(), std::min<std::size_t>(folded.size(), 2), to[c].begin());
    }
  }
};

}  // namespace

void FoldCase(std::string_view text, TextEncoding encoding, std::u32string& out) {
  out.clear();
  if (encoding == TextEncoding::Latin1) {
    static const Latin1Folds latin1;
    for (const char c : text) {
      const auto& to = latin1.to[static_cast<unsigned char>(c)];
      out.push_back(to[0]);
      if (to[1] != 0) out.push_back(to[1]);
    }
    return;
  }
  for (std::size_t i = 0; i < text.size();) {
    const auto [c, length] = DecodeUtf8(text, i);
    AppendFolded(c, out);
    i += length;
  }
}

std::u32string FoldCase(std::string_view text, TextEncoding encoding) {
  std::u32string out;
  FoldCase(text, encoding, out);
  return out;
}

bool ContainsFolded(std::string_view text, TextEncoding encoding, std::u32string_view foldedPart) {
  thread_local std::u32string folded;  // a search folds text after text into one buffer
  FoldCase(text, encoding, folded);
  return std::u32string_view(folded).find(foldedPart) != std::u32string_view::npos;
}

}  // namespace quorvan
