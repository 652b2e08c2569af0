/*
 * Reads one file at any offset and tells whether it is still the file that was opened, judged
 * against the identity taken at opening. While the stream stays open, a read compares no
 * identities, so callers check with Intact or Unchanged after their last read. Otherwise a read
 * reopens the path and compares first.
 */
#include "DiskFile.h"

#include <cerrno>

#include "system/SystemFiles.h"

namespace quorvan {
namespace {

// EIO stands in for a zero errno, which would make the failure look like success.
std::error_code LastError() { return {errno ? errno : EIO, std::generic_category()}; }

}  // namespace

std::shared_ptr<DiskFile> DiskFile::Open(const std::filesystem::path& file, std::error_code& error) {
  FileIdentity identity;
  std::FILE* stream = OpenForReading(file, identity, error);  // the platform's own kind of name
  if (stream == nullptr) return nullptr;
  if (kDiskFileStaysOpen) {
    std::setvbuf(stream, nullptr, _IONBF, 0);  // the reads go straight into the image
  } else {
    std::fclose(stream);
    stream = nullptr;
  }
  std::shared_ptr<DiskFile> source(new DiskFile(file, stream));
  source->identity_ = identity;
  return source;
}

std::error_code DiskFile::ReadAt(std::uint64_t offset, std::span<Byte> bytes) const {
  if (bytes.empty()) return {};
  std::unique_ptr<std::FILE, Close> opened;
  std::FILE* stream = stream_.get();
  if (stream == nullptr) {  // a file that may not stay open is opened for this read
    std::error_code error;
    FileIdentity now;
    opened.reset(OpenForReading(path_, now, error));
    if (!opened) return error;
    if (now != identity_) return BackingFileChanged();
    std::setvbuf(opened.get(), nullptr, _IONBF, 0);
    stream = opened.get();
  }
  // Cleared so that LastError cannot report a stale value.
  errno = 0;
  if (SeekTo(stream, offset) != 0) return LastError();
  const std::size_t got = std::fread(bytes.data(), 1, bytes.size(), stream);
  // Asking for 100 bytes at offset 50 of a file now 120 long gets 70, with no stream error.
  if (got == bytes.size()) return {};
  if (std::ferror(stream)) return LastError();
  return BackingFileChanged();  // the file ends sooner than it did
}

std::error_code DiskFile::Unchanged() const {
  FileIdentity now;
  if (const std::error_code error = IdentityOf(path_, now)) return error;
  return now == identity_ ? std::error_code() : BackingFileChanged();
}

std::error_code DiskFile::Intact() const {
  if (!stream_) return Unchanged();
  FileIdentity now;
  if (const std::error_code error = IdentityOfOpen(stream_.get(), now)) return error;
  return now == identity_ ? std::error_code() : BackingFileChanged();
}

bool DiskFile::Replaced() const {
  FileIdentity now;
  // A name that cannot be looked up, such as a deleted file's, counts as not replaced.
  return !IdentityOf(path_, now) && !now.SameFile(identity_);
}

}  // namespace quorvan
