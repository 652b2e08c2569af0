#pragma once
// The storage of a FileImage: a vector of bytes whose memory comes zeroed (calloc, or for
// large images whole pages from the system: PageStorage) and that grows without writing its
// new bytes. Large storage is zero pages that cost nothing until they are touched, so reading
// a file into new storage writes each byte once, and bytes that are never read or written
// (the wave data of a file read without it) never cost a page; its pages are aligned, so a
// file's pages may take their place (MapFileOver). New bytes are zero only in storage that
// was never used past them: the image writes every byte it grows into, except in fresh
// storage.
#include <algorithm>
#include <cstdlib>
#include <new>
#include <span>
#include <utility>
#include <vector>

#include "Codecs.h"
#include "PageStorage.h"

namespace quorvan {

template <class T>
struct ImageAllocator {
  using value_type = T;
  ImageAllocator() = default;
  template <class U>
  ImageAllocator(const ImageAllocator<U>&) noexcept {}

  T* allocate(std::size_t n) {
    void* p = n * sizeof(T) >= kPageStorageFrom ? AllocatePages(n * sizeof(T)) : std::calloc(n, sizeof(T));
    if (p == nullptr) throw std::bad_alloc();
    return static_cast<T*>(p);
  }
  void deallocate(T* p, std::size_t n) noexcept {
    if (n * sizeof(T) >= kPageStorageFrom) {
      FreePages(p, n * sizeof(T));
    } else {
      std::free(p);
    }
  }

  // Growing leaves the new bytes as they are; a value given is written.
  template <class U>
  void construct(U* p) noexcept {
    ::new (static_cast<void*>(p)) U;
  }
  template <class U, class... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }

  friend bool operator==(const ImageAllocator&, const ImageAllocator&) { return true; }
};

using ImageBytes = std::vector<Byte, ImageAllocator<Byte>>;

inline bool operator==(const ImageBytes& a, const std::vector<Byte>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

}  // namespace quorvan
