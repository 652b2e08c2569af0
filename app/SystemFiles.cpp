// POSIX: paths are bytes, as fopen takes them.
#include "SystemFiles.h"

#include <sys/types.h>

namespace quorvan {

std::FILE* OpenForReading(const std::filesystem::path& path) { return std::fopen(path.c_str(), "rb"); }

int SeekTo(std::FILE* stream, std::uint64_t offset) { return ::fseeko(stream, static_cast<off_t>(offset), SEEK_SET); }

const bool kSourceStaysOpen = true;

}  // namespace quorvan
