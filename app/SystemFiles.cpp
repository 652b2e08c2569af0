// POSIX: paths are bytes, as fopen takes them.
#include "SystemFiles.h"

#include <sys/mman.h>
#include <sys/types.h>

namespace quorvan {

std::FILE* OpenForReading(const std::filesystem::path& path) { return std::fopen(path.c_str(), "rb"); }

int SeekTo(std::FILE* stream, std::uint64_t offset) { return ::fseeko(stream, static_cast<off_t>(offset), SEEK_SET); }

bool MapFileOver(std::FILE* stream, std::size_t size, void* storage) {
  if (stream == nullptr || size == 0) return false;
  if (::mmap(storage, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_FIXED, ::fileno(stream), 0) == storage) return true;
  // A failed fixed mapping may have taken the pages away: fresh zero ones go back.
  ::mmap(storage, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_FIXED | MAP_ANONYMOUS, -1, 0);
  return false;
}

const bool kSourceStaysOpen = true;

}  // namespace quorvan
