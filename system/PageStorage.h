#pragma once
// Storage of large images straight from the system: whole pages, zero until they are first
// touched, page-aligned, so that the pages of a file can take the place of its front
// (MapFileOver). One file per platform: PageStorage.cpp, PageStorageWindows.cpp.
#include <cstddef>

namespace quorvan {

// Images of page storage (ImageStorageKind::Pages) take it from here when they have at least
// this many bytes; smaller ones from calloc.
inline constexpr std::size_t kPageStorageFrom = 64 * 1024;

// `n` bytes of fresh zero pages; null when the system has none.
void* AllocatePages(std::size_t n) noexcept;
// Gives back what AllocatePages(n) gave, with whatever took the place of its pages.
void FreePages(void* p, std::size_t n) noexcept;

}  // namespace quorvan
