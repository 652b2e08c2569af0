/*
 * Renders a Message in English: English() renders the arguments first, each a Message of its own,
 * and has Filled() put the results into the pattern from EnglishText(), while Text and Number end
 * the recursion with their stored text.
 */
#include "Message.h"

namespace quorvan {

std::vector<MessageId> CatalogueIds() {
  return {
#define QUORVAN_MESSAGE_ID(id, english) MessageId::id,
      QUORVAN_MESSAGES(QUORVAN_MESSAGE_ID)
#undef QUORVAN_MESSAGE_ID
  };
}

std::string_view EnglishText(MessageId id) {
  switch (id) {
    case MessageId::Text:
    case MessageId::Number:
      return "%1";
#define QUORVAN_MESSAGE_TEXT(id, english) \
  case MessageId::id:                     \
    return english;
      QUORVAN_MESSAGES(QUORVAN_MESSAGE_TEXT)
#undef QUORVAN_MESSAGE_TEXT
  }
  // Reached only by a value that is no enumerator, since the macro makes a case for each catalogue
  // id.
  return {};
}

std::string Filled(std::string_view pattern, const std::vector<std::string>& args) {
  std::string out;
  out.reserve(pattern.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
      const std::size_t n = static_cast<std::size_t>(pattern[i + 1] - '1');
      // A marker without its argument falls through and is copied: with the one argument "a", "%1:
      // %2" becomes "a: %2".
      if (n < args.size()) {
        out += args[n];
        ++i;
        continue;
      }
    }
    out += c;
  }
  return out;
}

std::string English(const Message& message) {
  if (message.id == MessageId::Text || message.id == MessageId::Number) return message.text;
  std::vector<std::string> args;
  args.reserve(message.args.size());
  for (const Message& arg : message.args) args.push_back(English(arg));
  return Filled(EnglishText(message.id), args);
}

}  // namespace quorvan
