#include "SoundGroups.h"

#include <algorithm>
#include <atomic>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <unordered_map>

#include "InOrder.h"
#include "ListFile.h"
#include "SoundFile.h"

namespace quorvan {
namespace {

// A file read whole, with the sounds of its voices.
struct Held {
  Document doc;
  std::optional<SoundFile> sounds;
};

// Reads `file` whole into `held` (its storage reused) and lists it; false with the reason
// when it cannot be read or listed.
bool ReadHeld(LibraryFile& file, Held& held, std::string& reason) {
  held.sounds.reset();
  reason = ReadWholeVoiceFileReusing(file, held.doc);
  if (!reason.empty()) return false;
  held.sounds.emplace(held.doc);
  return true;
}

// The files that hold the first voice found of a sound, for comparisons with it, kept
// within a budget of bytes (the least lately used go first and are read again when asked
// for); the others go as soon as they are done.
class HeldFiles {
 public:
  explicit HeldFiles(const std::vector<LibraryFile>& files) : files_(files), stamps_(files.size()) {}

  void Put(std::size_t file, std::shared_ptr<const Held> held, const FileStamp& stamp) {
    const std::lock_guard lock(mutex_);
    stamps_[file] = stamp;
    Insert(file, std::move(held));
  }

  void Drop(std::size_t file) {
    const std::lock_guard lock(mutex_);
    if (const auto it = held_.find(file); it != held_.end()) Erase(it);
  }

  // The file as it was read first, read again if need be; null when it has changed since.
  std::shared_ptr<const Held> Get(std::size_t file) {
    {
      const std::lock_guard lock(mutex_);
      if (const auto it = held_.find(file); it != held_.end()) {
        used_.splice(used_.end(), used_, it->second.use);
        return it->second.held;
      }
    }
    LibraryFile again = files_[file];
    auto held = std::make_shared<Held>();
    std::string reason;
    const bool read = ReadHeld(again, *held, reason);
    const std::lock_guard lock(mutex_);
    if (!read || !(again.stamp == stamps_[file])) return nullptr;
    Insert(file, held);
    return held;
  }

 private:
  static constexpr std::size_t kBudget = std::size_t{256} << 20;

  struct Entry {
    std::shared_ptr<const Held> held;
    std::list<std::size_t>::iterator use;
  };

  void Insert(std::size_t file, std::shared_ptr<const Held> held) {
    if (held_.count(file)) return;
    bytes_ += held->doc.image.Length();
    used_.push_back(file);
    held_[file] = {std::move(held), std::prev(used_.end())};
    while (bytes_ > kBudget && used_.size() > 1) Erase(held_.find(used_.front()));
  }

  void Erase(std::unordered_map<std::size_t, Entry>::iterator it) {
    bytes_ -= it->second.held->doc.image.Length();
    used_.erase(it->second.use);
    held_.erase(it);
  }

  const std::vector<LibraryFile>& files_;
  std::mutex mutex_;
  std::vector<FileStamp> stamps_;  // as each file was read first
  std::unordered_map<std::size_t, Entry> held_;
  std::list<std::size_t> used_;    // least lately used first
  std::size_t bytes_ = 0;
};

// The first voice found of each sound, by fingerprint. A voice of an earlier file with the
// same sound takes the place of the one found first, so that the voices compared with lie
// in few files, the earliest.
class Sounds {
 public:
  Sounds(HeldFiles& held, std::size_t files) : held_(held), firstsIn_(files) {}

  // The files one thread compares the voices of its file with, each with the comparison.
  using Comparisons = std::unordered_map<std::size_t, std::pair<std::shared_ptr<const Held>, std::optional<SoundComparison>>>;

  std::uint32_t Of(std::size_t file, const Held& self, std::size_t n, Comparisons& comparisons) {
    std::unique_lock lock(mutex_);
    std::vector<First>& firsts = firsts_[*self.sounds->Print(n)];
    for (std::size_t checked = 0;;) {
      const std::vector<First> unchecked(firsts.begin() + static_cast<std::ptrdiff_t>(checked), firsts.end());
      const std::size_t from = checked;
      checked = firsts.size();
      lock.unlock();
      for (std::size_t k = 0; k < unchecked.size(); ++k) {
        const First& first = unchecked[k];
        auto with = comparisons.find(first.file);
        if (with == comparisons.end()) {
          with = comparisons.try_emplace(first.file, first.file == file ? nullptr : held_.Get(first.file), std::nullopt).first;
          const Held* other = first.file == file ? &self : with->second.first.get();
          if (other) with->second.second.emplace(*other->sounds, *self.sounds);
        }
        if (!with->second.second || !with->second.second->Same(first.voice, n)) continue;
        lock.lock();
        First& kept = firsts[from + k];
        if (file < kept.file) {
          if (--firstsIn_[kept.file] == 0 && kept.file != file) dropped_.push_back(kept.file);
          ++firstsIn_[file];
          kept.file = file;
          kept.voice = n;
        }
        return first.sound;
      }
      lock.lock();
      if (firsts.size() == checked) {  // no other thread added one meanwhile
        firsts.push_back({file, n, next_});
        ++firstsIn_[file];
        return next_++;
      }
    }
  }

  // The files done, in the order given, that hold no first voice any more.
  std::vector<std::size_t> Unneeded(std::size_t file) {
    const std::lock_guard lock(mutex_);
    std::vector<std::size_t> files = std::move(dropped_);
    dropped_.clear();
    if (firstsIn_[file] == 0) files.push_back(file);
    return files;
  }

  std::size_t Count() const { return next_; }

 private:
  struct First {
    std::size_t file;
    std::size_t voice;
    std::uint32_t sound;
  };
  HeldFiles& held_;
  std::mutex mutex_;
  std::unordered_map<Fingerprint, std::vector<First>, FingerprintHash> firsts_;
  std::vector<std::uint32_t> firstsIn_;  // per file
  std::vector<std::size_t> dropped_;     // files whose last first voice moved away
  std::uint32_t next_ = 0;
};

}  // namespace

std::size_t GroupSounds(const std::vector<LibraryFile>& files, const SoundEvents& events, std::stop_token stop,
                        unsigned threads) {
  const std::size_t count = files.size();
  HeldFiles kept(files);
  Sounds sounds(kept, count);
  const auto makeWork = [&] {
    // The storage of one file read serves the next, unless the file is kept for comparisons.
    return [&, held = std::make_shared<Held>()](std::size_t i) mutable {
      // One no other thread holds any more is read over (the fence orders its readers'
      // last reads before that).
      if (held.use_count() > 1) held = std::make_shared<Held>();
      std::atomic_thread_fence(std::memory_order_acquire);
      SoundedFile result;
      result.file.path = files[i].path;
      result.file.relative = files[i].relative;
      try {
        if (ReadHeld(result.file, *held, result.reason)) {
          kept.Put(i, held, result.file.stamp);
          Sounds::Comparisons comparisons;
          for (LibraryVoice& voice : result.file.voices) {
            if (held->sounds->Print(voice.number)) voice.sound = sounds.Of(i, *held, voice.number, comparisons);
          }
          for (const std::size_t unneeded : sounds.Unneeded(i)) kept.Drop(unneeded);
        }
      } catch (const std::exception& e) {  // a file the checks passed but that cannot be compared: no thread ends for it
        result.file.voices.clear();
        result.reason = std::string("cannot be compared: ") + e.what();
      }
      return result;
    };
  };
  WorkInOrder(count, threads, stop, makeWork, [&](std::size_t i, SoundedFile&& result) {
    if (events.sounded) events.sounded(std::move(result));
    if (events.progress) events.progress(i + 1, count);
  });
  return sounds.Count();
}

void CountSounds(std::vector<LibraryFile>& files) {
  std::vector<std::uint32_t> members;
  for (const LibraryFile& file : files) {
    for (const LibraryVoice& voice : file.voices) {
      if (voice.sound == kNoSound) continue;
      if (voice.sound >= members.size()) members.resize(std::size_t{voice.sound} + 1);
      ++members[voice.sound];
    }
  }
  std::vector<bool> seen(members.size());
  for (LibraryFile& file : files) {
    for (LibraryVoice& voice : file.voices) {
      voice.others = voice.sound == kNoSound ? 0 : members[voice.sound] - 1;
      voice.repeat = voice.sound != kNoSound && seen[voice.sound];
      if (voice.sound != kNoSound) seen[voice.sound] = true;
    }
  }
}

}  // namespace quorvan
