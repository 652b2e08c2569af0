#pragma once
// How the system words "no such file", as the messages quote it: Windows' own text there,
// the C library's elsewhere.
#include <string>

#ifdef _WIN32
#include "system/WindowsError.h"
#endif

namespace quorvan::test {

inline std::string NoSuchFileText() {
#ifdef _WIN32
  return WindowsError(2).message();  // ERROR_FILE_NOT_FOUND
#else
  return "No such file or directory";
#endif
}

}  // namespace quorvan::test
