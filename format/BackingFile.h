#pragma once
// The file an image was read from, kept open while the image leaves some of the file's bytes
// unread (the wave data, for commands that never look at it), so that a write of the image
// can take those bytes from the file. A file that changed since it was read supplies
// nothing: every call then gives BackingFileChanged().
#include <cstdint>
#include <span>
#include <system_error>

#include "Codecs.h"

namespace quorvan {

class BackingFile {
 public:
  virtual ~BackingFile() = default;
  // Exactly bytes.size() bytes from file offset `offset`.
  virtual std::error_code ReadAt(std::uint64_t offset, std::span<Byte> bytes) const = 0;
  // Whether the file still has the length and modification time it had when it was opened.
  virtual std::error_code Unchanged() const = 0;
};

// "File changed while it was read": the file is shorter, longer or newer than when it was
// opened.
std::error_code BackingFileChanged();

}  // namespace quorvan
