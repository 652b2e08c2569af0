/*
 * Makes the one error value that reports a changed backing file; its category is a function-local
 * static, so codes from separate calls compare equal.
 */
#include "BackingFile.h"

#include <string>

namespace quorvan {
namespace {

class BackingFileCategory final : public std::error_category {
 public:
  const char* name() const noexcept override { return "backing file"; }
  std::string message(int) const override { return "File changed while it was read"; }
};

}  // namespace

std::error_code BackingFileChanged() {
  static const BackingFileCategory category;
  return {1, category};
}

}  // namespace quorvan
