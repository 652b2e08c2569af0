#pragma once
// Output for a console window, which takes text as UTF-16 rather than bytes: what the program
// writes as UTF-8 is passed on as UTF-16 with each "\n" as CR LF.
#include <functional>
#include <streambuf>
#include <string>
#include <string_view>

namespace quorvan::cli {

class ConsoleBuffer final : public std::streambuf {
 public:
  // Takes the converted text and says whether all of it was written.
  using Writer = std::function<bool(std::u16string_view)>;
  explicit ConsoleBuffer(Writer write) : write_(std::move(write)) {}

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* text, std::streamsize count) override;
  // Passes on everything held but the start of a character whose other bytes have not come.
  int sync() override;

 private:
  Writer write_;
  std::string held_;  // UTF-8 not yet passed on
};

// UTF-8 as UTF-16 with "\n" as CR LF; a byte that is no part of a well-formed character
// becomes U+FFFD. `end`, when not null, receives where an incomplete last character begins
// (text.size() when there is none), and that character is left out.
std::u16string ConsoleText(std::string_view utf8, std::size_t* end = nullptr);

}  // namespace quorvan::cli
