// Windows: paths are UTF-16, as _wfopen takes them.
#include <cstdio>

#include "SystemFiles.h"

namespace quorvan {

std::FILE* OpenForReading(const std::filesystem::path& path) { return ::_wfopen(path.c_str(), L"rb"); }

}  // namespace quorvan
