#pragma once
// A path as the system shows paths to its users: with backslashes on Windows, as it is
// elsewhere. The program keeps relative paths with '/' (the library's keys, the CLI's
// output); what a message shows goes through this.
#include <algorithm>
#include <string>

namespace quorvan {

inline std::string ShownPath(std::string utf8) {
#ifdef _WIN32
  std::replace(utf8.begin(), utf8.end(), '/', '\\');
#endif
  return utf8;
}

}  // namespace quorvan
