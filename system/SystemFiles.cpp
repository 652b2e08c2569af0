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
#include <cstdint>
#include <mutex>

#include "FileErrors.h"

namespace quorvan {
namespace {

// Where files are mapped. A bus error touching one of them means another program cut the
// file short under the mapping: the run ends as a read of a changed file is refused. A place
// stays registered once its storage is given back (nothing but a mapping faults there).
constexpr std::size_t kMappedPlaces = 64;
std::atomic<std::uintptr_t> mappedFrom[kMappedPlaces];
std::atomic<std::uintptr_t> mappedTo[kMappedPlaces];
std::atomic<std::size_t> mappedPlaces{0};

void OnBusError(int signal, siginfo_t* info, void*) {
  const auto at = reinterpret_cast<std::uintptr_t>(info->si_addr);
  const std::size_t places = mappedPlaces.load();
  for (std::size_t i = 0; i < places; ++i) {
    if (at >= mappedFrom[i].load() && at < mappedTo[i].load()) {
      static const char kRefusal[] = "The file cannot be read.\nFile changed while it was read.\n";
      [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, kRefusal, sizeof kRefusal - 1);
      ::_exit(1);
    }
  }
  ::signal(signal, SIG_DFL);  // any other bus error is what it would have been: the access faults again
}

// Registers [storage, storage + size) before it is mapped; false when it cannot be watched.
bool Watch(void* storage, std::size_t size) {
  static const bool handled = [] {
    struct sigaction action {};
    action.sa_sigaction = OnBusError;
    action.sa_flags = SA_SIGINFO;
    sigemptyset(&action.sa_mask);
    return ::sigaction(SIGBUS, &action, nullptr) == 0;
  }();
  if (!handled) return false;
  const auto from = reinterpret_cast<std::uintptr_t>(storage);
  static std::mutex placing;
  const std::lock_guard lock(placing);
  const std::size_t places = mappedPlaces.load();
  for (std::size_t i = 0; i < places; ++i) {  // storage mapped over again keeps its place
    if (mappedFrom[i].load() != from) continue;
    if (mappedTo[i].load() < from + size) mappedTo[i].store(from + size);
    return true;
  }
  if (places == kMappedPlaces) return false;
  mappedFrom[places].store(from);
  mappedTo[places].store(from + size);
  mappedPlaces.store(places + 1);
  return true;
}

std::error_code Errno() { return {errno, std::generic_category()}; }

FileIdentity IdentityOfStat(const struct stat& st) {
  return {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
          static_cast<std::uint64_t>(st.st_size),
          static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

}  // namespace

std::FILE* OpenForReading(const std::filesystem::path& path, FileIdentity& identity, std::error_code& error) {
  // O_NONBLOCK: opening a FIFO without a writer returns at once instead of waiting for one.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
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
  if (::stat(path.c_str(), &st) != 0) return Errno();
  identity = IdentityOfStat(st);
  return {};
}

int SeekTo(std::FILE* stream, std::uint64_t offset) { return ::fseeko(stream, static_cast<off_t>(offset), SEEK_SET); }

bool MapFileOver(std::FILE* stream, std::size_t size, void* storage) {
  if (stream == nullptr || size == 0 || !Watch(storage, size)) return false;
  if (::mmap(storage, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_FIXED, ::fileno(stream), 0) == storage) return true;
  // A failed fixed mapping may have taken the pages away: fresh zero ones go back.
  ::mmap(storage, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_FIXED | MAP_ANONYMOUS, -1, 0);
  return false;
}

const bool kDiskFileStaysOpen = true;

}  // namespace quorvan
