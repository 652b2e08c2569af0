/*
 * Turns three refusal reasons into std::error_code values with a category of their own, which
 * supplies the words for each.
 */
#include "FileErrors.h"

#include <string>

namespace quorvan {
namespace {

// Starts at 1, since an error_code with value 0 tests as no error.
enum Reason { kNotRegular = 1, kLinkToNoFile, kChangedOnDisk };

class FileCategory final : public std::error_category {
 public:
  const char* name() const noexcept override { return "file"; }
  std::string message(int reason) const override {
    switch (reason) {
      case kNotRegular:
        return "Not a regular file";
      case kLinkToNoFile:
        return "A link to no file";
      default:
        return "The file changed on disk since it was read";
    }
  }
};

std::error_code Error(Reason reason) {
  // One object serves every code, as error categories are compared by address.
  static const FileCategory category;
  return {reason, category};
}

}  // namespace

std::error_code NotRegularFile() { return Error(kNotRegular); }
std::error_code LinkToNoFile() { return Error(kLinkToNoFile); }
std::error_code ChangedOnDisk() { return Error(kChangedOnDisk); }

}  // namespace quorvan
