/*
 * Walks a folder for files by their name's ending, lists them on worker threads and hands on the
 * outcomes one by one. The walk ends first, so the number of files is known before any is read.
 * Each worker call turns an index into a file and a reason, where an empty reason means that it
 * was listed. The last lambda sorts these outcomes into files and problems and raises their
 * events.
 */
#include "ScanFolder.h"

#include <algorithm>
#include <new>

#include "InOrder.h"
#include "ListFile.h"
#include "system/FolderWalk.h"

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

}  // namespace

bool HasYepName(const fs::path& file) {
  const std::u8string name = file.filename().u8string();
  if (name.size() < 4) return false;
  const std::u8string_view tail = std::u8string_view(name).substr(name.size() - 4);
  // Changes ASCII letters only, so the bytes of longer UTF-8 characters are compared as they are.
  const auto lower = [](char8_t c) { return c >= u8'A' && c <= u8'Z' ? static_cast<char8_t>(c - u8'A' + u8'a') : c; };
  return tail[0] == u8'.' && lower(tail[1]) == u8'y' && lower(tail[2]) == u8'e' && lower(tail[3]) == u8'p';
}

FoundFiles FindYepFiles(const fs::path& folder, const std::stop_token& stop) {
  FolderWalk walk = WalkFolder(folder, HasYepName, stop);
  FoundFiles found{{}, {}, std::move(walk.folderError)};
  found.files.reserve(walk.files.size());
  for (WalkedFile& file : walk.files) found.files.push_back(Found(file.path, std::move(file.relative)));
  found.problems.reserve(walk.problems.size());
  for (WalkProblem& problem : walk.problems) {
    found.problems.push_back({std::move(problem.relative), std::move(problem.reason), problem.folder});
  }
  return found;
}

ScanResult ScanFolder(const fs::path& folder, const ScanEvents& events, std::stop_token stop, unsigned threads) {
  FoundFiles walk = FindYepFiles(folder, stop);
  ScanResult result{std::move(walk.folderError), {}, std::move(walk.problems), false};
  // The walk's own problems are reported before `walked` and before any file is read.
  for (const ScanProblem& problem : result.problems) {
    if (events.unreadable) events.unreadable(problem);
  }
  const std::size_t count = walk.files.size();
  if (events.walked) events.walked(count);

  struct Listed {
    LibraryFile file;
    std::string reason;
  };
  const auto makeWork = [&] {
    // Every file this thread lists goes into the storage of its one document.
    return [&walk, scratch = Document{}](std::size_t i) mutable {
      LibraryFile file = Found(walk.files[i].path, walk.files[i].relative);
      std::string reason;
      try {
        reason = ListFile(file, scratch).message();
      } catch (const std::bad_alloc&) {  // the scan goes on with the next file
        reason = NotEnoughMemoryToList(file);
        // The failure may have come with the document half filled, so the next file starts with an
        // empty one.
        scratch = Document{};
      } catch (const std::exception& e) {
        reason = std::string("cannot be read: ") + e.what();
        scratch = Document{};
      }
      return Listed{std::move(file), std::move(reason)};
    };
  };
  WorkInOrder(count, PassThreads(threads, 8, false), stop, makeWork, [&](std::size_t i, Listed&& slot) {
    if (slot.reason.empty()) {
      if (events.listed) {
        events.listed(std::move(slot.file));
      } else {
        result.files.push_back(std::move(slot.file));
      }
    } else {
      // Stored first, because the event gets a reference to the stored entry. A later push_back
      // may move that entry, so a handler that keeps the problem has to copy it.
      result.problems.push_back({slot.file.relative, slot.reason, false});
      if (events.unreadable) events.unreadable(result.problems.back());
    }
    // Failed files count as done too.
    if (events.progress) events.progress(i + 1, count);
  });
  result.cancelled = stop.stop_requested();
  return result;
}

}  // namespace quorvan
