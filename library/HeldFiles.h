#pragma once
// The files of a sound pass that hold the first block of a class, at hand for comparisons
// with it.
#include <cstddef>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "LibraryFile.h"
#include "format/Document.h"

namespace quorvan {

// A file read whole, or as much of it as its reader takes.
struct Held {
  Document doc;
};

// Reads `file` whole into `held` (its storage reused; mapped with `map`) and lists it; false
// with the reason when it cannot be read or listed.
bool ReadHeld(LibraryFile& file, Held& held, std::string& reason, bool map);

// Those being worked on, and of those done and read whole (or mapped) the ones lately used
// within a budget of bytes (the least lately used go first and are read again when asked
// for). Safe for the threads of a pass.
class HeldFiles {
 public:
  // `files` (the pass's, by number) outlives this; `map` maps the files read again.
  HeldFiles(const std::vector<LibraryFile>& files, bool map) : files_(files), map_(map), stamps_(files.size()) {}

  // File `file` is being worked on, as read at `stamp`; `held` holds every byte of it or none
  // of its wave data.
  void Begin(std::size_t file, std::shared_ptr<const Held> held, const FileStamp& stamp);

  // Its work is done; `keep` when it holds a first block (kept only when every byte of it is read).
  void End(std::size_t file, bool keep);

  // What is at hand of `file`: every byte of it (null when none), whether it is being worked
  // on, and its stamp as it was read first.
  struct AtHand {
    std::shared_ptr<const Held> held;
    bool working = false;
    FileStamp stamp;
  };
  AtHand Find(std::size_t file);

  // A file done, read whole again and kept; null when it has changed since it was first read.
  std::shared_ptr<const Held> ReadAgain(std::size_t file);

 private:
  static constexpr std::size_t kBudget = std::size_t{256} << 20;

  struct Entry {
    std::shared_ptr<const Held> held;
    std::list<std::size_t>::iterator use;
  };

  void Insert(std::size_t file, std::shared_ptr<const Held> held);
  void Erase(std::unordered_map<std::size_t, Entry>::iterator it);

  const std::vector<LibraryFile>& files_;
  const bool map_;
  std::mutex mutex_;
  std::vector<FileStamp> stamps_;  // as each file was read first
  std::unordered_map<std::size_t, std::shared_ptr<const Held>> working_;
  std::unordered_map<std::size_t, Entry> held_;
  std::list<std::size_t> used_;  // least lately used first
  std::size_t bytes_ = 0;
};

}  // namespace quorvan
