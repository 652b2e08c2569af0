#pragma once
// A file open for reading at any offset, which notices when it changes: the backing file of an
// image that leaves bytes unread. Reads are unbuffered; one file serves one thread.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include "system/FileIdentity.h"
#include "format/BackingFile.h"

namespace quorvan {

class DiskFile final : public BackingFile {
 public:
  // The file opened for reading, its identity taken; null with `error` set when it cannot be
  // opened or is not a regular file (OpenForReading: a folder gives is_a_directory, a FIFO,
  // a device or a socket NotRegularFile(), at once).
  static std::shared_ptr<DiskFile> Open(const std::filesystem::path& file, std::error_code& error);

  std::uint64_t Size() const { return identity_.size; }
  // The file as it was opened.
  const FileIdentity& Identity() const { return identity_; }
  std::error_code ReadAt(std::uint64_t offset, std::span<Byte> bytes) const override;
  // Whether `file` still names the file opened, with the length and write time it had.
  std::error_code Unchanged() const override;
  // Whether the file opened still has the length and write time it had, whatever `file`
  // names now (another file saved in its place by a rename leaves it as it was): its bytes
  // read are those of one moment. Where the file does not stay open, as Unchanged.
  std::error_code Intact() const;
  // Whether `file` now names another file than the one opened (by the file's device and
  // number: the handle's identity against the name's), as another program's save by a rename
  // leaves it.
  bool Replaced() const;
  // The open stream, for the system's own ways of copying from it; null where the file may
  // not stay open (kDiskFileStaysOpen), and each read opens it.
  std::FILE* Stream() const { return stream_.get(); }

 private:
  struct Close {
    void operator()(std::FILE* f) const { std::fclose(f); }
  };
  DiskFile(std::filesystem::path path, std::FILE* stream) : path_(std::move(path)), stream_(stream) {}

  std::filesystem::path path_;
  std::unique_ptr<std::FILE, Close> stream_;
  FileIdentity identity_;
};

}  // namespace quorvan
