// POSIX: anonymous private mappings.
#include "PageStorage.h"

#include <sys/mman.h>

namespace quorvan {

// Maps zeroed pages and unmaps them again; the caller must keep the size.
void* AllocatePages(std::size_t n) noexcept {
  void* p = ::mmap(nullptr, n, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  // mmap reports failure as MAP_FAILED, which is not null.
  return p == MAP_FAILED ? nullptr : p;
}

void FreePages(void* p, std::size_t n) noexcept { ::munmap(p, n); }

}  // namespace quorvan
