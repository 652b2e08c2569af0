#pragma once
// The outcome of a core operation: either done, or refused with the text the user sees.
#include <string>
#include <utility>

namespace quorvan {

class [[nodiscard]] Status {
 public:
  static Status Ok() { return Status(); }
  static Status Fail(std::string message) { return Status(std::move(message)); }

  bool ok() const { return message_.empty(); }
  const std::string& message() const { return message_; }

 private:
  Status() = default;
  explicit Status(std::string message) : message_(std::move(message)) {
    if (message_.empty()) message_ = "Refused.";
  }
  std::string message_;
};

}  // namespace quorvan
