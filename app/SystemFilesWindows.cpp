// Windows: paths are UTF-16, as _wfopen takes them.
#include <cstdio>

#include "SystemFiles.h"

namespace quorvan {

std::FILE* OpenForReading(const std::filesystem::path& path) { return ::_wfopen(path.c_str(), L"rb"); }

int SeekTo(std::FILE* stream, std::uint64_t offset) {
  return ::_fseeki64(stream, static_cast<__int64>(offset), SEEK_SET);
}

// A view of a file cannot be put in place of memory already taken: the file is read instead.
bool MapFileOver(std::FILE*, std::size_t, void*) { return false; }

const bool kSourceStaysOpen = false;

}  // namespace quorvan
