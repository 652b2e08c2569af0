#include "KeptMemory.h"

#ifdef __linux__
#include <malloc.h>
#endif

namespace quorvan::cli {

void KeepFreedMemory() {
#if defined(M_MMAP_THRESHOLD) && defined(M_TRIM_THRESHOLD)
  // Blocks up to 32 MiB, the most the setting takes, come from the heap, and the heap keeps
  // what is freed at its top.
  mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
  mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
#endif
}

}  // namespace quorvan::cli
