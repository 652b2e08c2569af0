#pragma once
// Replacing a file safely: the bytes go to a temporary file in the target's folder, are
// flushed to disk, and the temporary file is then renamed over the target. A failure at any
// step leaves the old file as it was and removes the temporary file.
#include <filesystem>
#include <span>
#include <system_error>

#include "format/Codecs.h"
#include "format/FileImage.h"
#include "format/Status.h"

namespace quorvan {

inline constexpr const char* kWriteProtected = "Remove the write protection please.";

// The file-system steps of one safe write, one file at a time. Tests replace them to make
// any step fail.
class SaveSteps {
 public:
  virtual ~SaveSteps() = default;
  // Whether an existing target may be replaced (not write-protected).
  virtual std::error_code CheckReplaceable(const std::filesystem::path& target) = 0;
  // Creates `temp`, which must not exist, for writing; with the permissions of `target`
  // when that exists.
  virtual std::error_code Create(const std::filesystem::path& temp, const std::filesystem::path& target) = 0;
  virtual std::error_code Write(std::span<const Byte> bytes) = 0;
  // Appends `length` bytes of `source` from file offset `offset`; by default read through
  // a buffer and written with Write.
  virtual std::error_code WriteFrom(const ImageSource& source, std::uint64_t offset, std::uint64_t length);
  virtual std::error_code Sync() = 0;   // the written bytes reach the disk
  virtual std::error_code Close() = 0;  // also called after a failed Write or Sync
  virtual std::error_code Rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
  virtual void Remove(const std::filesystem::path& path) = 0;
};

// The operating system's steps.
SaveSteps& SystemSaveSteps();

// Writes `bytes` to `target` as described above. "Remove the write protection please."
// when the target is write-protected or no file can be created beside it; any later
// failure is reported with its cause, the old file being unchanged.
Status WriteFileAtomically(const std::filesystem::path& target, std::span<const Byte> bytes,
                           SaveSteps& steps = SystemSaveSteps());

// The same for the bytes of an image in one pass: what it holds from memory, its unread parts
// from the file it was read from. When that file changed since it was read, nothing is
// replaced and the reason is "File changed while it was read".
Status WriteFileAtomically(const std::filesystem::path& target, const FileImage& image,
                           SaveSteps& steps = SystemSaveSteps());

}  // namespace quorvan
