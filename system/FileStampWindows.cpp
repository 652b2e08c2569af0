// Windows: the size and last write time from the file's attributes, the write time in the
// file system's 100 ns ticks (the C runtime's stat, which std::filesystem reads here, keeps
// whole seconds only, so a file rewritten within a second at the same size looked unchanged).
#include <windows.h>

#include "FileStamp.h"
#include "WindowsError.h"

namespace quorvan {

std::error_code StampOf(const std::filesystem::path& file, FileStamp& stamp) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!::GetFileAttributesExW(file.c_str(), GetFileExInfoStandard, &data)) return LastWindowsError();
  const auto join = [](DWORD high, DWORD low) { return (static_cast<std::uint64_t>(high) << 32) | low; };
  stamp = {join(data.nFileSizeHigh, data.nFileSizeLow),
           static_cast<std::int64_t>(join(data.ftLastWriteTime.dwHighDateTime, data.ftLastWriteTime.dwLowDateTime))};
  return {};
}

}  // namespace quorvan
