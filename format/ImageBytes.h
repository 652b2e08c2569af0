#pragma once
// The storage of a FileImage: a vector of bytes whose memory comes zeroed and that grows
// without writing its new bytes. Large blocks come straight from the system as zero pages
// that cost nothing until they are touched, so reading a file into new storage writes each
// byte once, and bytes that are never read or written (the wave data of a file read without
// it) never cost a page. New bytes are zero only in storage that was never used past them:
// the image writes every byte it grows into, except in fresh storage.
//
// Storage is of two kinds. From calloc, which keeps freed blocks for the next: a file opened
// after another reuses its memory instead of faulting in fresh pages. Or, asked for by a run
// that maps its files (MapFileOver), whole pages of its own from the system (PageStorage),
// aligned so that a file's pages may take their place. A copy of a vector takes calloc
// storage; a move takes the storage with its kind.
#include <algorithm>
#include <cstdlib>
#include <new>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "Codecs.h"
#include "system/PageStorage.h"

namespace quorvan {

enum class ImageStorageKind { Calloc, Pages };

template <class T>
struct ImageAllocator {
  using value_type = T;
  using propagate_on_container_move_assignment = std::true_type;
  using propagate_on_container_swap = std::true_type;

  ImageAllocator() = default;
  explicit ImageAllocator(ImageStorageKind k) noexcept : kind(k) {}
  template <class U>
  ImageAllocator(const ImageAllocator<U>& other) noexcept : kind(other.kind) {}
  ImageAllocator select_on_container_copy_construction() const { return {}; }

  T* allocate(std::size_t n) {
    void* p = FromPages(n) ? AllocatePages(n * sizeof(T)) : std::calloc(n, sizeof(T));
    if (p == nullptr) throw std::bad_alloc();
    return static_cast<T*>(p);
  }
  void deallocate(T* p, std::size_t n) noexcept {
    if (FromPages(n)) {
      FreePages(p, n * sizeof(T));
    } else {
      std::free(p);
    }
  }
  bool FromPages(std::size_t n) const { return kind == ImageStorageKind::Pages && n * sizeof(T) >= kPageStorageFrom; }

  // Growing leaves the new bytes as they are; a value given is written.
  template <class U>
  void construct(U* p) noexcept {
    ::new (static_cast<void*>(p)) U;
  }
  template <class U, class... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }

  friend bool operator==(const ImageAllocator& a, const ImageAllocator& b) { return a.kind == b.kind; }

  ImageStorageKind kind = ImageStorageKind::Calloc;
};

using ImageBytes = std::vector<Byte, ImageAllocator<Byte>>;

inline bool operator==(const ImageBytes& a, const std::vector<Byte>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

}  // namespace quorvan
