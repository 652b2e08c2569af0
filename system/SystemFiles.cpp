// POSIX: paths are bytes, as fopen takes them.
#include "SystemFiles.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <mutex>
#include <string>

#include "CannotBeRead.h"
#include "FileErrors.h"

namespace quorvan {
namespace {

// Where files are mapped, each with what it was mapped from: a copy of the file's handle, its
// length and write time then, and what a page past the end of a file cut short under it does.
// A bus error touching one of them means another program cut the file short under the
// mapping (or the disk failed). A place stays registered once its storage is given back
// (nothing but a mapping faults there); mapped over again, it takes the new file's.
struct MappedPlace {
  std::atomic<std::uintptr_t> from{0}, to{0};
  std::atomic<int> handle{-1};
  std::atomic<std::int64_t> length{0}, written{0};
  std::atomic<bool> readsZeros{false};
  std::atomic<const char*> name{nullptr};
  std::atomic<std::size_t> nameLength{0};
};
constexpr std::size_t kMappedPlaces = 64;
MappedPlace places[kMappedPlaces];
std::string placeNames[kMappedPlaces];  // what `name` points into, set while holding `placing`
std::atomic<std::size_t> placeCount{0};
std::size_t pageSize = 4096;

std::int64_t WrittenAt(const struct stat& st) {
  return std::int64_t{st.st_mtim.tv_sec} * 1000000000 + st.st_mtim.tv_nsec;
}

void WriteError(const char* text, std::size_t length) {
  [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, text, length);
}

// Ends the run with the refusal of the file mapped at `place`.
[[noreturn]] void EndRun(const MappedPlace& place, bool changed) {
  static const char kChanged[] = "\nFile changed while it was read.\n";
  static const char kFailed[] = "\nInput/output error.\n";
  WriteError(place.name.load(), place.nameLength.load());
  WriteError(": ", 2);
  WriteError(kCannotBeRead.data(), kCannotBeRead.size());
  if (changed) {
    WriteError(kChanged, sizeof kChanged - 1);
  } else {
    WriteError(kFailed, sizeof kFailed - 1);
  }
  ::_exit(1);
}

// Whether the file mapped at `place` has another length or write time than it had then.
bool PlaceChanged(const MappedPlace& place) {
  struct stat st;
  return ::fstat(place.handle.load(), &st) != 0 || st.st_size != place.length.load() ||
         WrittenAt(st) != place.written.load();
}

void OnBusError(int signal, siginfo_t* info, void*) {
  const auto at = reinterpret_cast<std::uintptr_t>(info->si_addr);
  const std::size_t count = placeCount.load();
  for (std::size_t i = 0; i < count; ++i) {
    const MappedPlace& place = places[i];
    if (at < place.from.load() || at >= place.to.load()) continue;
    const bool changed = PlaceChanged(place);
    if (changed && place.readsZeros.load()) {
      void* page = reinterpret_cast<void*>(at & ~(std::uintptr_t{pageSize} - 1));
      if (::mmap(page, pageSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_FIXED | MAP_ANONYMOUS, -1, 0) == page)
        return;
    }
    EndRun(place, changed);
  }
  ::signal(signal, SIG_DFL);  // any other bus error is what it would have been: the access faults again
}

// Registers [storage, storage + size) for the file open as `handle` before it is mapped;
// false when it cannot be watched.
bool Watch(void* storage, std::size_t size, int handle, std::string_view name, CutShort cutShort) {
  static const bool handled = [] {
    if (const long page = ::sysconf(_SC_PAGESIZE); page > 0) pageSize = static_cast<std::size_t>(page);
    struct sigaction action {};
    action.sa_sigaction = OnBusError;
    action.sa_flags = SA_SIGINFO;
    sigemptyset(&action.sa_mask);
    return ::sigaction(SIGBUS, &action, nullptr) == 0;
  }();
  struct stat st;
  if (!handled || ::fstat(handle, &st) != 0) return false;
  const auto from = reinterpret_cast<std::uintptr_t>(storage);
  static std::mutex placing;
  const std::lock_guard lock(placing);
  const std::size_t count = placeCount.load();
  std::size_t i = 0;
  while (i < count && places[i].from.load() != from) ++i;  // storage mapped over again keeps its place
  if (i == kMappedPlaces) return false;
  const int copy = ::fcntl(handle, F_DUPFD_CLOEXEC, 0);
  if (copy < 0) return false;
  MappedPlace& place = places[i];
  if (const int old = place.handle.exchange(copy); old >= 0) ::close(old);
  place.length.store(st.st_size);
  place.written.store(WrittenAt(st));
  place.readsZeros.store(cutShort == CutShort::ReadsZeros);
  placeNames[i].assign(name);
  place.name.store(placeNames[i].c_str());
  place.nameLength.store(placeNames[i].size());
  if (i == count) {
    place.from.store(from);
    place.to.store(from + size);
    placeCount.store(count + 1);
  } else if (place.to.load() < from + size) {
    place.to.store(from + size);
  }
  return true;
}

std::error_code Errno() { return {errno, std::generic_category()}; }

FileIdentity IdentityOfStat(const struct stat& st) {
  return {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
          static_cast<std::uint64_t>(st.st_size), WrittenAt(st)};
}

// Calls `call(folder, name)` for `path`: with AT_FDCWD and the whole path while the system takes
// it whole, and for a longer one (ENAMETOOLONG) with the handle of its folder and its last
// name. That folder is reached from the start of the path a run of names at a time, each run
// opened relative to the folder before it (openat) and shorter than PATH_MAX, so that a file
// of any depth can be opened. A result below 0 leaves errno set.
template <class Call>
int AtFolderOf(const std::string& path, Call call) {
  const int whole = call(AT_FDCWD, path.c_str());
  if (whole >= 0 || errno != ENAMETOOLONG) return whole;
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos || path.size() - slash > PATH_MAX) return whole;  // a name too long by itself
#ifdef O_PATH
  constexpr int kFolderFlags = O_PATH | O_DIRECTORY | O_CLOEXEC;  // a folder one may search but not list
#else
  constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
#endif
  int folder = path[0] == '/' ? ::open("/", kFolderFlags) : AT_FDCWD;
  for (std::size_t at = 0; folder != -1 && at < slash;) {
    std::size_t end = slash;
    if (end - at >= PATH_MAX) end = path.rfind('/', at + PATH_MAX - 1);
    if (end <= at) {  // a run of slashes, or a folder's name too long by itself
      if (end == at) {
        ++at;
        continue;
      }
      ::close(folder);
      errno = ENAMETOOLONG;
      return -1;
    }
    const int next = ::openat(folder, path.substr(at, end - at).c_str(), kFolderFlags);
    const int error = errno;
    if (folder != AT_FDCWD) ::close(folder);
    folder = next;
    errno = error;
    at = end + 1;
  }
  if (folder == -1) return -1;
  const int result = call(folder, path.c_str() + slash + 1);
  const int error = errno;
  if (folder != AT_FDCWD) ::close(folder);
  errno = error;
  return result;
}

}  // namespace

std::FILE* OpenForReading(const std::filesystem::path& path, FileIdentity& identity, std::error_code& error) {
  // O_NONBLOCK: opening a FIFO without a writer returns at once instead of waiting for one.
  const int fd = AtFolderOf(path.native(), [](int folder, const char* name) {
    return ::openat(folder, name, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  });
  if (fd < 0) {
    error = Errno();
    return nullptr;
  }
  struct stat st;
  if (::fstat(fd, &st) != 0) {
    error = Errno();
  } else if (S_ISDIR(st.st_mode)) {
    error = std::make_error_code(std::errc::is_a_directory);
  } else if (!S_ISREG(st.st_mode)) {
    error = NotRegularFile();
  } else if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
    error = Errno();
  } else if (std::FILE* stream = ::fdopen(fd, "rb")) {
    identity = IdentityOfStat(st);
    error.clear();
    return stream;
  } else {
    error = Errno();
  }
  ::close(fd);
  return nullptr;
}

std::error_code IdentityOf(const std::filesystem::path& path, FileIdentity& identity) {
  struct stat st;
  if (AtFolderOf(path.native(), [&st](int folder, const char* name) { return ::fstatat(folder, name, &st, 0); }) != 0) {
    return Errno();
  }
  identity = IdentityOfStat(st);
  return {};
}

std::error_code IdentityOfOpen(std::FILE* stream, FileIdentity& identity) {
  struct stat st;
  if (::fstat(::fileno(stream), &st) != 0) return Errno();
  identity = IdentityOfStat(st);
  return {};
}

int SeekTo(std::FILE* stream, std::uint64_t offset) { return ::fseeko(stream, static_cast<off_t>(offset), SEEK_SET); }

bool MapFileOver(std::FILE* stream, std::size_t size, void* storage, std::string_view name, CutShort cutShort) {
  if (stream == nullptr || size == 0 || !Watch(storage, size, ::fileno(stream), name, cutShort)) return false;
  if (::mmap(storage, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_FIXED, ::fileno(stream), 0) == storage)
    return true;
  // A failed fixed mapping may have taken the pages away: fresh zero ones go back.
  ::mmap(storage, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_FIXED | MAP_ANONYMOUS, -1, 0);
  return false;
}

bool MappedFileChanged(const void* storage) {
  const auto from = reinterpret_cast<std::uintptr_t>(storage);
  const std::size_t count = placeCount.load();
  for (std::size_t i = 0; i < count; ++i) {
    if (places[i].from.load() == from) return PlaceChanged(places[i]);
  }
  return false;
}

const bool kDiskFileStaysOpen = true;

}  // namespace quorvan
