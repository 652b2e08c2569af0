// Windows: the file is opened for each read and closed again. Windows cannot replace a file
// that is open, and the image's own file is what a save over the input replaces; whether the
// file is still the one that was read is checked by size and time, as everywhere.
#include <cerrno>
#include <cstdio>

#include "SourceFile.h"
#include "SystemFiles.h"

namespace quorvan {
namespace {

std::error_code LastError() { return {errno ? errno : EIO, std::generic_category()}; }

}  // namespace

std::shared_ptr<SourceFile> SourceFile::Open(const std::filesystem::path& file, std::error_code& error) {
  error.clear();
  if (std::filesystem::is_directory(file, error)) {
    error = std::make_error_code(std::errc::is_a_directory);
    return nullptr;
  }
  errno = 0;
  std::FILE* stream = OpenForReading(file);
  if (stream == nullptr) {
    error = LastError();
    return nullptr;
  }
  std::fclose(stream);
  std::shared_ptr<SourceFile> source(new SourceFile(file, nullptr));
  source->size_ = std::filesystem::file_size(file, error);
  if (!error) source->time_ = std::filesystem::last_write_time(file, error);
  if (error) return nullptr;
  return source;
}

std::error_code SourceFile::ReadAt(std::uint64_t offset, std::span<Byte> bytes) const {
  if (bytes.empty()) return {};
  errno = 0;
  const std::unique_ptr<std::FILE, Close> stream(OpenForReading(path_));
  if (!stream) return LastError();
  std::setvbuf(stream.get(), nullptr, _IONBF, 0);  // the reads go straight into the image
  if (::_fseeki64(stream.get(), static_cast<__int64>(offset), SEEK_SET) != 0) return LastError();
  const std::size_t got = std::fread(bytes.data(), 1, bytes.size(), stream.get());
  if (got == bytes.size()) return {};
  if (std::ferror(stream.get())) return LastError();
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
