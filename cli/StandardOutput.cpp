#include "StandardOutput.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <streambuf>
#include <string>

#include "Command.h"

namespace quorvan::cli {
namespace {

// Passes every write on to the buffer below, keeping the reason of the first that fails: a
// later write or flush may fail without one, once the stream below has given up.
class KeptErrorBuffer final : public std::streambuf {
 public:
  void Below(std::streambuf* below) { below_ = below; }
  std::streambuf* Below() const { return below_; }
  int Error() const { return error_; }

 protected:
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    const bool failed = traits_type::eq_int_type(below_->sputc(traits_type::to_char_type(c)), traits_type::eof());
    return Kept(failed) ? traits_type::eof() : c;
  }
  std::streamsize xsputn(const char* text, std::streamsize count) override {
    const std::streamsize written = below_->sputn(text, count);
    Kept(written != count);
    return written;
  }
  int sync() override { return Kept(below_->pubsync() != 0) ? -1 : 0; }

 private:
  bool Kept(bool failed) {
    if (failed && !failed_) {
      failed_ = true;
      error_ = errno;
    }
    return failed;
  }

  std::streambuf* below_ = nullptr;
  bool failed_ = false;
  int error_ = 0;
};

KeptErrorBuffer buffer;

}  // namespace

void KeepOutputErrors() {
  buffer.Below(std::cout.rdbuf());
  std::cout.rdbuf(&buffer);
}

int CheckedOutput(int exit) {
  errno = 0;
  std::cout.flush();
  const bool failed = !std::cout || std::fflush(stdout) != 0 || std::ferror(stdout);
  // std::cout goes back to its own buffer, which outlives this one: the streams are flushed
  // once more as the program ends.
  std::cout.rdbuf(buffer.Below());
  if (!failed) return exit;
  const int error = buffer.Error() != 0 ? buffer.Error() : errno;
  std::cerr << "quorvan-cli: the output could not be written"
            << (error != 0 ? std::string(": ") + std::strerror(error) : std::string()) << ".\n";
  return exit == kOk ? kRefused : exit;
}

}  // namespace quorvan::cli
