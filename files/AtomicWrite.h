#pragma once
// Replacing a file safely: the bytes go to a new private file in the target's folder, are
// flushed to disk, and the new file then takes the target's place in one rename. A failure
// at any step leaves the old file as it was and removes the new one.
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <system_error>

#include "system/FileIdentity.h"
#include "format/Codecs.h"
#include "format/FileImage.h"
#include "format/Message.h"
#include "format/Status.h"

namespace quorvan {

inline constexpr const char* kWriteProtected = "Remove the write protection please.";

// "No permission to write in FOLDER.": a save refused by the permissions of the folder the
// file goes into (FOLDER absolute, as messages show paths).
Message NoPermissionToWriteIn(const std::filesystem::path& folder);

// What a save found at its target before writing.
struct SaveTarget {
  std::filesystem::path file;  // the file replaced: the target, or the file its links lead to
  bool exists = false;
  FileIdentity identity;  // of the existing file
};

// The file-system steps of one safe write, one file at a time. Tests replace them to make
// any step fail.
class SaveSteps {
 public:
  virtual ~SaveSteps() = default;
  // What `target` is. Refused: a folder (is_a_directory), anything else but a regular file
  // or a link to one (NotRegularFile()), a link to no file (LinkToNoFile()), a write-protected
  // file (permission_denied).
  virtual std::error_code Inspect(const std::filesystem::path& target, SaveTarget& found) = 0;
  // Opens a new file for writing in the folder of `target.file`, readable by this user only:
  // without a name where the file system allows it, else under a fresh random name.
  virtual std::error_code Create(const SaveTarget& target) = 0;
  virtual std::error_code Write(std::span<const Byte> bytes) = 0;
  // Appends `length` bytes of `source` from file offset `offset`; by default read through
  // a buffer and written with Write.
  virtual std::error_code WriteFrom(const BackingFile& source, std::uint64_t offset, std::uint64_t length);
  virtual std::error_code Sync() = 0;  // the written bytes reach the disk
  // Gives the new file its final permissions (the target's, or those of any new file), a
  // name beside the target if it has none, and closes it.
  virtual std::error_code Close(const SaveTarget& target) = 0;
  // Renames the new file over `target.file`, when that is still `expected` (if given): else
  // ChangedOnDisk(), and nothing is replaced.
  virtual std::error_code Replace(const SaveTarget& target, const FileIdentity* expected) = 0;
  // After a failure at any step after Create: closes the new file and removes it.
  virtual void Discard() = 0;
  // After Close: the name of the new file's owner when it could not be given the replaced
  // file's (only an administrator, or the owner saving, may keep it); empty otherwise.
  virtual std::string OwnerNotKept() const { return {}; }
};

// The operating system's steps.
SaveSteps& SystemSaveSteps();

// Whether `target` names the file of `origin` and that is no longer as it was then:
// written, replaced or gone.
bool ChangedSince(const std::filesystem::path& target, const FileOrigin& origin);

// Writes `bytes` to `target` as described above. "Remove the write protection please."
// when the target or its medium is write-protected, NoPermissionToWriteIn when its folder's
// permissions refuse a new file; any other failure is reported with its
// cause, the old file being unchanged. With `readFrom`, a target that is that file is
// replaced only while it is still as it was read: else "The file changed on disk since it
// was read; nothing was written."
// A replaced file keeps its mode, its group where the saver belongs to it, and its owner where
// the system allows: when it does not, the save still happens and `notice` (when given) says
// whom the file belongs to now.
Status WriteFileAtomically(const std::filesystem::path& target, std::span<const Byte> bytes,
                           SaveSteps& steps = SystemSaveSteps(), const FileOrigin* readFrom = nullptr,
                           std::optional<Message>* notice = nullptr);

// The same for the bytes of an image in one pass: what it holds from memory, its unread parts
// from the file it was read from. When that file changed since it was read, nothing is
// replaced and the reason is "File changed while it was read".
Status WriteFileAtomically(const std::filesystem::path& target, const FileImage& image,
                           SaveSteps& steps = SystemSaveSteps(), const FileOrigin* readFrom = nullptr,
                           std::optional<Message>* notice = nullptr);

}  // namespace quorvan
