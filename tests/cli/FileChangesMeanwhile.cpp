// Preloaded (LD_PRELOAD) into the program under test: another program changing a file while
// it is read, at a moment the test chooses, once per run. The file named by QUORVAN_CUT_SHORT
// is cut to QUORVAN_CUT_TO bytes once it has been mapped and its identity then looked at by
// its name (the reader's check that it did not change before it was mapped), so that the next
// touch of a page past the new end is the first one; with QUORVAN_CUT_WHEN_CLOSED, once the
// reader has closed the file it mapped instead (every check of it done, the pages not yet
// touched); or, with QUORVAN_CUT_ON_SAVING_TO, when a
// save first looks at that path (lstat), after the file was read. The file named by
// QUORVAN_REPLACE is replaced by QUORVAN_REPLACE_WITH (a rename over it, as a program saving
// it safely does) right after it is first opened for reading.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdarg>
#include <cstdlib>
#include <cstring>

namespace {

enum State { kWaiting, kMapped, kCut };  // kCut: changed, whichever way
std::atomic<int> state{kWaiting};
std::atomic<dev_t> mappedDevice{0};
std::atomic<ino_t> mappedInode{0};

template <class Function>
Function Next(const char* name) {
  return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

using StatFunction = int (*)(const char*, struct stat*);

// Whether `st` is the file to cut.
bool IsTarget(const struct stat& st) {
  const char* target = std::getenv("QUORVAN_CUT_SHORT");
  static const StatFunction realStat = Next<StatFunction>("stat");
  struct stat wanted;
  return target != nullptr && realStat(target, &wanted) == 0 && wanted.st_dev == st.st_dev &&
         wanted.st_ino == st.st_ino;
}

// Changes the file, once: cuts it short, or as `change` does; `from` is the state the change
// follows.
template <class Change>
void CutOnce(int from, Change change) {
  if (state.compare_exchange_strong(from, kCut)) change();
}

void CutOnce(int from) {
  CutOnce(from, [] {
    const char* to = std::getenv("QUORVAN_CUT_TO");
    [[maybe_unused]] const int cut = ::truncate(std::getenv("QUORVAN_CUT_SHORT"), to ? std::atoll(to) : 0);
  });
}

// After a look at `st` by name: cuts the file when it is the one mapped.
void AfterLook(int result, const struct stat* st) {
  if (result != 0 || state.load() != kMapped || std::getenv("QUORVAN_CUT_WHEN_CLOSED")) return;
  if (st->st_dev != mappedDevice.load() || st->st_ino != mappedInode.load()) return;
  CutOnce(kMapped);
}

}  // namespace

extern "C" void* mmap(void* address, size_t length, int protection, int flags, int fd, off_t offset) {
  using Function = void* (*)(void*, size_t, int, int, int, off_t);
  static const Function real = Next<Function>("mmap");
  void* mapped = real(address, length, protection, flags, fd, offset);
  struct stat st;
  if (mapped != MAP_FAILED && fd >= 0 && state.load() == kWaiting && !std::getenv("QUORVAN_CUT_ON_SAVING_TO") &&
      ::fstat(fd, &st) == 0 && IsTarget(st)) {
    mappedDevice.store(st.st_dev);
    mappedInode.store(st.st_ino);
    state.store(kMapped);
  }
  return mapped;
}

extern "C" int fclose(FILE* stream) {
  using Function = int (*)(FILE*);
  static const Function real = Next<Function>("fclose");
  struct stat st;
  const bool mapped = std::getenv("QUORVAN_CUT_WHEN_CLOSED") && state.load() == kMapped &&
                      ::fstat(::fileno(stream), &st) == 0 && st.st_dev == mappedDevice.load() &&
                      st.st_ino == mappedInode.load();
  const int result = real(stream);
  if (mapped) CutOnce(kMapped);
  return result;
}

extern "C" int fstatat(int folder, const char* path, struct stat* st, int flags) {
  using Function = int (*)(int, const char*, struct stat*, int);
  static const Function real = Next<Function>("fstatat");
  const int result = real(folder, path, st, flags);
  if (!(flags & AT_EMPTY_PATH)) AfterLook(result, st);
  return result;
}

extern "C" int lstat(const char* path, struct stat* st) {
  static const StatFunction real = Next<StatFunction>("lstat");
  const char* saving = std::getenv("QUORVAN_CUT_ON_SAVING_TO");
  if (saving != nullptr && std::strcmp(path, saving) == 0) CutOnce(kWaiting);
  return real(path, st);
}

extern "C" int openat(int folder, const char* path, int flags, ...) {
  using Function = int (*)(int, const char*, int, ...);
  static const Function real = Next<Function>("openat");
  va_list rest;
  va_start(rest, flags);
  const mode_t mode = (flags & O_CREAT) ? va_arg(rest, mode_t) : 0;
  va_end(rest);
  const int fd = real(folder, path, flags, mode);
  const char* replaced = std::getenv("QUORVAN_REPLACE");
  const char* with = std::getenv("QUORVAN_REPLACE_WITH");
  if (fd >= 0 && replaced && with && (flags & O_ACCMODE) == O_RDONLY && std::strcmp(path, replaced) == 0) {
    CutOnce(kWaiting, [&] { [[maybe_unused]] const int renamed = ::rename(with, replaced); });
  }
  return fd;
}
