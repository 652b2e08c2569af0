// POSIX: the arguments arrive as the bytes the user typed, in the locale's encoding (mostly
// UTF-8), and the streams are binary.
#include "Console.h"

#include "text/EscapedText.h"

#include <iconv.h>
#include <langinfo.h>
#include <locale.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string_view>

namespace quorvan::cli {
namespace {

// The locale's character encoding: what the system's locale data says, else the part of the
// locale's name after the '.'.
struct Encoding {
  std::string name;  // as the system names it, for iconv
  std::string key;   // upper case without '-' and '_'
};

Encoding LocaleEncoding() {
  std::string name;
  if (const locale_t locale = ::newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(0))) {
    name = ::nl_langinfo_l(CODESET, locale);
    ::freelocale(locale);
  } else {
    for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
      const char* value = std::getenv(variable);
      if (value == nullptr || *value == '\0') continue;
      const std::string_view text(value);
      const auto dot = text.find('.');
      if (dot != std::string_view::npos) name = text.substr(dot + 1, text.find('@', dot) - dot - 1);
      break;
    }
  }
  std::string key;
  for (const char c : name) {
    if (c != '-' && c != '_') key.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
  }
  return {name, key};
}

// `text` in `encoding` as UTF-8, through iconv; unchanged when it cannot be converted.
std::string FromEncoding(const std::string& text, const std::string& encoding) {
  const iconv_t convert = ::iconv_open("UTF-8", encoding.c_str());
  if (convert == reinterpret_cast<iconv_t>(-1)) return text;
  std::string in = text, out(text.size() * 4 + 4, '\0');
  char* from = in.data();
  char* to = out.data();
  std::size_t left = in.size(), room = out.size();
  const bool done = ::iconv(convert, &from, &left, &to, &room) != static_cast<std::size_t>(-1);
  ::iconv_close(convert);
  if (!done) return text;
  out.resize(out.size() - room);
  return out;
}

}  // namespace

std::vector<std::string> Arguments(int argc, char** argv) { return std::vector<std::string>(argv + 1, argv + argc); }

std::string TypedText(const std::string& operand) {
  if (std::all_of(operand.begin(), operand.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
    return operand;
  }
  // The C locale (ANSI_X3.4-1968) names no encoding for these bytes: a terminal sends UTF-8.
  static const Encoding encoding = LocaleEncoding();
  const std::string& key = encoding.key;
  if (key.empty() || key == "UTF8" || key == "ANSIX3.41968" || key == "ASCII") return operand;
  return FromEncoding(operand, encoding.name);
}

void SetUpOutput() {}

std::string OutputName(std::string_view latin1) { return EscapedName(latin1); }

}  // namespace quorvan::cli
