// Windows: paths are UTF-16; files are opened with CreateFileW, so that what was opened can be
// asked what it is before a byte is read.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>

#include "FileErrors.h"
#include "LongPath.h"
#include "SystemFiles.h"
#include "WindowsError.h"

namespace quorvan {
namespace {

std::error_code LastError() { return LastWindowsError(); }

FileIdentity IdentityOfInformation(const BY_HANDLE_FILE_INFORMATION& info) {
  return {info.dwVolumeSerialNumber, (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow,
          (std::uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow,
          static_cast<std::int64_t>((std::uint64_t{info.ftLastWriteTime.dwHighDateTime} << 32) |
                                    info.ftLastWriteTime.dwLowDateTime)};
}

// Opens what `path` names, reparse points followed, for `access` (0: only to ask about it);
// what it is in `info`. A device (NUL, CON, a pipe) gives NotRegularFile(), a folder
// is_a_directory; the handle is closed then.
HANDLE OpenFile(const std::filesystem::path& path, DWORD access, BY_HANDLE_FILE_INFORMATION& info,
                std::error_code& error) {
  const HANDLE file =
      ::CreateFileW(LongPath(path).c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    error = LastError();
    return file;
  }
  if (::GetFileType(file) != FILE_TYPE_DISK) {
    error = NotRegularFile();
  } else if (!::GetFileInformationByHandle(file, &info)) {
    error = LastError();
  } else if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
    error = std::make_error_code(std::errc::is_a_directory);
  } else {
    error.clear();
    return file;
  }
  ::CloseHandle(file);
  return INVALID_HANDLE_VALUE;
}

}  // namespace

std::FILE* OpenForReading(const std::filesystem::path& path, FileIdentity& identity, std::error_code& error) {
  BY_HANDLE_FILE_INFORMATION info;
  const HANDLE file = OpenFile(path, GENERIC_READ, info, error);
  if (file == INVALID_HANDLE_VALUE) return nullptr;
  const int fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(file), _O_RDONLY | _O_BINARY);
  if (fd < 0) {
    ::CloseHandle(file);
    error = std::make_error_code(std::errc::too_many_files_open);
    return nullptr;
  }
  std::FILE* stream = ::_fdopen(fd, "rb");
  if (stream == nullptr) {
    ::_close(fd);
    error = std::make_error_code(std::errc::too_many_files_open);
    return nullptr;
  }
  identity = IdentityOfInformation(info);
  return stream;
}

std::error_code IdentityOf(const std::filesystem::path& path, FileIdentity& identity) {
  BY_HANDLE_FILE_INFORMATION info;
  std::error_code error;
  const HANDLE file = OpenFile(path, 0, info, error);
  if (file == INVALID_HANDLE_VALUE) return error;
  ::CloseHandle(file);
  identity = IdentityOfInformation(info);
  return {};
}

std::error_code IdentityOfOpen(std::FILE* stream, FileIdentity& identity) {
  BY_HANDLE_FILE_INFORMATION info;
  const HANDLE file = reinterpret_cast<HANDLE>(::_get_osfhandle(::_fileno(stream)));
  if (file == INVALID_HANDLE_VALUE || !::GetFileInformationByHandle(file, &info)) return LastError();
  identity = IdentityOfInformation(info);
  return {};
}

int SeekTo(std::FILE* stream, std::uint64_t offset) {
  return ::_fseeki64(stream, static_cast<__int64>(offset), SEEK_SET);
}

// A view of a file cannot be put in place of memory already taken: the file is read instead.
bool MapFileOver(std::FILE*, std::size_t, void*, std::string_view, CutShort) { return false; }

bool MappedFileChanged(const void*) { return false; }

const bool kDiskFileStaysOpen = false;

}  // namespace quorvan
