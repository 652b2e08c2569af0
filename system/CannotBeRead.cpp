/*
 * Puts the reason on a second line; the error_code overload adds the full stop.
 */
#include "CannotBeRead.h"

namespace quorvan {

std::string CannotBeRead(std::string_view reason) {
  std::string text(kCannotBeRead);
  text += '\n';
  text += reason;
  return text;
}

std::string CannotBeRead(const std::error_code& error) { return CannotBeRead(error.message() + "."); }

}  // namespace quorvan
