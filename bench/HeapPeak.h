#pragma once
// Heap use of the benchmark process, counted by the replaced global operator new and
// delete, so that a benchmark can report how much memory an operation takes on top of what
// was allocated before it.
#include <cstddef>

namespace quorvan::bench {

// Bytes allocated and not yet freed.
std::size_t HeapLive();

// Starts a new peak at the present use.
void ResetHeapPeak();

// The highest use since the last ResetHeapPeak.
std::size_t HeapPeak();

}  // namespace quorvan::bench
