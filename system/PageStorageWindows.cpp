// Windows: committed virtual memory, which the system gives as zero pages.
#include "PageStorage.h"

#include <windows.h>

namespace quorvan {

void* AllocatePages(std::size_t n) noexcept {
  return ::VirtualAlloc(nullptr, n, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
}

void FreePages(void* p, std::size_t) noexcept { ::VirtualFree(p, 0, MEM_RELEASE); }

}  // namespace quorvan
