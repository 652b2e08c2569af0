// What both platforms share of the writers' lock: it is released with its last owner.
#include "FileLock.h"

#include <utility>

namespace quorvan {

FileLock::FileLock(FileLock&& other) noexcept : handle_(std::exchange(other.handle_, kNone)) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
  if (this != &other) {
    Release(handle_);
    handle_ = std::exchange(other.handle_, kNone);
  }
  return *this;
}

FileLock::~FileLock() { Release(handle_); }

}  // namespace quorvan
