#pragma once
// The outcome of a core operation: either done, or not done with the text the user sees and a
// code that says why, so that a caller decides by the code and never by the text.
#include <string>
#include <utility>

namespace quorvan {

enum class StatusCode {
  Ok,
  Refused,      // the operation does not apply: bad input, a file it cannot handle, a limit
  Cancelled,    // the user stopped it part way; nothing changed
  AlreadyUsed,  // the voice codes asked for are another voice's
  NoMemory,     // there was not enough memory for it; the text says how much it needs
  BadFile,      // the bytes are no YEP file, or a damaged one: the parse's refusal ("Bad file" first)
  CannotBeRead,  // the file's bytes could not be had (kCannotBeRead first, the reason second)
};

class [[nodiscard]] Status {
 public:
  static Status Ok() { return Status(); }
  static Status Fail(std::string message) { return Status(StatusCode::Refused, std::move(message)); }
  static Status Fail(StatusCode code, std::string message) { return Status(code, std::move(message)); }

  bool ok() const { return code_ == StatusCode::Ok; }
  StatusCode code() const { return code_; }
  const std::string& message() const { return message_; }

 private:
  Status() = default;
  // A status that is not Ok always has a code other than Ok and a text ("Refused." when none).
  Status(StatusCode code, std::string message)
      : code_(code == StatusCode::Ok ? StatusCode::Refused : code), message_(std::move(message)) {
    if (message_.empty()) message_ = "Refused.";
  }
  StatusCode code_ = StatusCode::Ok;
  std::string message_;
};

}  // namespace quorvan
