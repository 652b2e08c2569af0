#include "ScanFolder.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>

#include "FolderWalk.h"
#include "ListFile.h"

namespace quorvan {
namespace {

namespace fs = std::filesystem;

// A file found by the walk, not read yet.
LibraryFile Found(const fs::path& path, std::string relative) {
  LibraryFile file;
  file.path = path;
  file.relative = std::move(relative);
  return file;
}

struct Slot {
  LibraryFile file;
  std::string reason;
  bool done = false;
};

}  // namespace

bool HasYepName(const fs::path& file) {
  const std::u8string name = file.filename().u8string();
  if (name.size() < 4) return false;
  const std::u8string_view tail = std::u8string_view(name).substr(name.size() - 4);
  const auto lower = [](char8_t c) { return c >= u8'A' && c <= u8'Z' ? static_cast<char8_t>(c - u8'A' + u8'a') : c; };
  return tail[0] == u8'.' && lower(tail[1]) == u8'y' && lower(tail[2]) == u8'e' && lower(tail[3]) == u8'p';
}

ScanResult ScanFolder(const fs::path& folder, const ScanEvents& events, std::stop_token stop, unsigned threads) {
  FolderWalk walk = WalkFolder(folder, stop);
  ScanResult result{std::move(walk.folderError), {}, std::move(walk.problems), false};
  for (const ScanProblem& problem : result.problems) {
    if (events.unreadable) events.unreadable(problem);
  }
  const std::size_t count = walk.files.size();
  if (events.walked) events.walked(count);

  std::vector<Slot> slots(count);
  for (std::size_t i = 0; i < count; ++i) slots[i].file = std::move(walk.files[i]);
  std::mutex mutex;
  std::condition_variable_any ready;
  std::atomic<std::size_t> next{0};
  const auto read = [&] {
    Document scratch;  // every file this thread lists goes into its storage
    for (std::size_t i; !stop.stop_requested() && (i = next++) < count;) {
      LibraryFile file = Found(slots[i].file.path, slots[i].file.relative);
      std::string reason;
      try {
        reason = ListFile(file, scratch);
      } catch (const std::bad_alloc&) {  // the scan goes on with the next file
        reason = "cannot be read: there is not enough memory for it.";
        scratch = Document{};
      } catch (const std::exception& e) {
        reason = std::string("cannot be read: ") + e.what();
        scratch = Document{};
      }
      {
        const std::lock_guard lock(mutex);
        slots[i] = {std::move(file), std::move(reason), true};
      }
      ready.notify_all();
    }
  };
  if (threads == 0) threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
  std::vector<std::jthread> workers;
  try {
    for (unsigned t = 0; t < std::min<std::size_t>(threads, count); ++t) workers.emplace_back(read);
  } catch (const std::system_error&) {  // as many threads as the system gives, or this one
    if (workers.empty()) read();
  }

  for (std::size_t i = 0; i < count && !stop.stop_requested(); ++i) {
    std::unique_lock lock(mutex);
    if (!ready.wait(lock, stop, [&] { return slots[i].done; })) break;
    Slot slot = std::move(slots[i]);
    lock.unlock();
    if (slot.reason.empty()) {
      if (events.listed) {
        events.listed(std::move(slot.file));
      } else {
        result.files.push_back(std::move(slot.file));
      }
    } else {
      result.problems.push_back({slot.file.relative, slot.reason, false});
      if (events.unreadable) events.unreadable(result.problems.back());
    }
    if (events.progress) events.progress(i + 1, count);
  }
  result.cancelled = stop.stop_requested();
  return result;
}

}  // namespace quorvan
