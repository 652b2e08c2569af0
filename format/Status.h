#pragma once
// The outcome of a core operation: either done, or not done with the message the user sees and
// a code that says why, so that a caller decides by the code and never by the text.
#include <string>
#include <utility>

#include "Message.h"

namespace quorvan {

enum class StatusCode {
  Ok,
  Refused,       // the operation does not apply: bad input, a file it cannot handle, a limit
  Cancelled,     // the user stopped it part way; nothing changed
  AlreadyUsed,   // the voice codes asked for are another voice's
  NoMemory,      // there was not enough memory for it; the text says how much it needs
  BadFile,       // the bytes are no YEP file, or a damaged one: the parse's refusal ("Bad file" first)
  CannotBeRead,  // the file's bytes could not be had (kCannotBeRead first, the reason second)
};

class [[nodiscard]] Status {
 public:
  static Status Ok() { return Status(); }
  static Status Fail(Message message) { return Status(StatusCode::Refused, std::move(message)); }
  static Status Fail(StatusCode code, Message message) { return Status(code, std::move(message)); }

  bool ok() const { return code_ == StatusCode::Ok; }
  StatusCode code() const { return code_; }
  // In English, as the command line prints it.
  const std::string& message() const { return english_; }
  // For the window, which writes it in the user's language.
  const Message& said() const { return said_; }

 private:
  Status() = default;
  // A status that is not Ok always has a code other than Ok and a text ("Refused." when none).
  Status(StatusCode code, Message message)
      : code_(code == StatusCode::Ok ? StatusCode::Refused : code),
        said_(std::move(message)),
        english_(English(said_)) {
    if (english_.empty()) said_ = Text(english_ = "Refused.");
  }
  StatusCode code_ = StatusCode::Ok;
  Message said_;
  std::string english_;
};

}  // namespace quorvan
