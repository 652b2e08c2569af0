/*
 * Reads a file at given offsets and tells whether it still matches what was opened. Open records
 * size and modification time, which Unchanged later compares with the disk. kSourceStaysOpen
 * decides whether one stream serves the reads or ReadAt opens the path anew for each.
 */
#include "SourceFile.h"

#include <cerrno>

#include "SystemFiles.h"

namespace quorvan {
namespace {

// EIO stands in when errno is 0, so a failure is not returned as a success code.
std::error_code LastError() { return {errno ? errno : EIO, std::generic_category()}; }

}  // namespace

std::shared_ptr<SourceFile> SourceFile::Open(const std::filesystem::path& file, std::error_code& error) {
  error.clear();
  if (std::filesystem::is_directory(file, error)) {
    error = std::make_error_code(std::errc::is_a_directory);
    return nullptr;
  }
  // Cleared first, so that LastError cannot report a value left by an earlier call.
  errno = 0;
  std::FILE* stream = OpenForReading(file);  // the platform's own kind of name
  if (stream == nullptr) {
    error = LastError();
    return nullptr;
  }
  if (kSourceStaysOpen) {
    std::setvbuf(stream, nullptr, _IONBF, 0);  // the reads go straight into the image
  } else {
    // This opening only showed that the file can be read; the null stream makes ReadAt open it
    // again.
    std::fclose(stream);
    stream = nullptr;
  }
  std::shared_ptr<SourceFile> source(new SourceFile(file, stream));
  source->size_ = std::filesystem::file_size(file, error);
  if (!error) source->time_ = std::filesystem::last_write_time(file, error);
  if (error) return nullptr;
  return source;
}

std::error_code SourceFile::ReadAt(std::uint64_t offset, std::span<Byte> bytes) const {
  if (bytes.empty()) return {};
  errno = 0;
  std::unique_ptr<std::FILE, Close> opened;
  std::FILE* stream = stream_.get();
  if (stream == nullptr) {  // a file that may not stay open is opened for this read
    opened.reset(OpenForReading(path_));
    if (!opened) return LastError();
    std::setvbuf(opened.get(), nullptr, _IONBF, 0);
    stream = opened.get();
  }
  if (SeekTo(stream, offset) != 0) return LastError();
  const std::size_t got = std::fread(bytes.data(), 1, bytes.size(), stream);
  if (got == bytes.size()) return {};
  // A short read has two causes: a stream error is reported as such, while reaching the end means
  // the file shrank.
  if (std::ferror(stream)) return LastError();
  return SourceChanged();  // the file ends sooner than it did
}

std::error_code SourceFile::Unchanged() const {
  std::error_code error;
  const std::uint64_t size = std::filesystem::file_size(path_, error);
  if (error) return error;
  const auto time = std::filesystem::last_write_time(path_, error);
  if (error) return error;
  return size == size_ && time == time_ ? std::error_code() : SourceChanged();
}

}  // namespace quorvan
