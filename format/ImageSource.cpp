/*
 * Supplies the one error code for a file that changed, value 1 in a private category; the category
 * is static because error codes point to it and compare by its address.
 */
#include "ImageSource.h"

#include <string>

namespace quorvan {
namespace {

class SourceCategory final : public std::error_category {
 public:
  const char* name() const noexcept override { return "image source"; }
  std::string message(int) const override { return "File changed while it was read"; }
};

}  // namespace

std::error_code SourceChanged() {
  static const SourceCategory category;
  return {1, category};
}

}  // namespace quorvan
