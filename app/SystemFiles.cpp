// POSIX: paths are bytes, as fopen takes them.
#include "SystemFiles.h"

namespace quorvan {

std::FILE* OpenForReading(const std::filesystem::path& path) { return std::fopen(path.c_str(), "rb"); }

}  // namespace quorvan
