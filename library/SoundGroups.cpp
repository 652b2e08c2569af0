#include "SoundGroups.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>

#include "ListFile.h"
#include "SoundFile.h"

namespace quorvan {
namespace {

// A file read whole, with the sounds of its voices.
struct Held {
  Document doc;
  std::optional<SoundFile> sounds;
};

// The whole file and its listing; null with the reason when it cannot be read or listed.
std::shared_ptr<const Held> ReadHeld(LibraryFile& file, std::string& reason) {
  auto held = std::make_shared<Held>();
  reason = ReadWholeVoiceFile(file, held->doc);
  if (!reason.empty()) return nullptr;
  held->sounds.emplace(held->doc);
  return held;
}

// The files read lately, for comparisons with their voices, within a budget of bytes; the
// least lately used go first.
class HeldFiles {
 public:
  explicit HeldFiles(const std::vector<LibraryFile>& files) : files_(files), stamps_(files.size()) {}

  void Put(std::size_t file, std::shared_ptr<const Held> held, const FileStamp& stamp) {
    const std::lock_guard lock(mutex_);
    stamps_[file] = stamp;
    Insert(file, std::move(held));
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
    std::string reason;
    std::shared_ptr<const Held> held = ReadHeld(again, reason);
    const std::lock_guard lock(mutex_);
    if (!held || !(again.stamp == stamps_[file])) return nullptr;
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
    while (bytes_ > kBudget && used_.size() > 1) {
      const auto oldest = held_.find(used_.front());
      bytes_ -= oldest->second.held->doc.image.Length();
      held_.erase(oldest);
      used_.pop_front();
    }
  }

  const std::vector<LibraryFile>& files_;
  std::mutex mutex_;
  std::vector<FileStamp> stamps_;  // as each file was read first
  std::unordered_map<std::size_t, Entry> held_;
  std::list<std::size_t> used_;    // least lately used first
  std::size_t bytes_ = 0;
};

// The first voice found of each sound, by fingerprint.
class Sounds {
 public:
  explicit Sounds(HeldFiles& held) : held_(held) {}

  std::uint32_t Of(std::size_t file, const Held& self, std::size_t n) {
    std::unique_lock lock(mutex_);
    std::vector<First>& firsts = firsts_[*self.sounds->Print(n)];
    for (std::size_t checked = 0;;) {
      const std::vector<First> unchecked(firsts.begin() + static_cast<std::ptrdiff_t>(checked), firsts.end());
      checked = firsts.size();
      lock.unlock();
      for (const First& first : unchecked) {
        const std::shared_ptr<const Held> other = first.file == file ? nullptr : held_.Get(first.file);
        const Held* with = first.file == file ? &self : other.get();
        if (with && SameSound(*with->sounds, first.voice, *self.sounds, n)) return first.sound;
      }
      lock.lock();
      if (firsts.size() == checked) {  // no other thread added one meanwhile
        firsts.push_back({file, n, next_});
        return next_++;
      }
    }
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
  std::uint32_t next_ = 0;
};

struct Slot {
  SoundedFile result;
  bool done = false;
};

}  // namespace

std::size_t GroupSounds(const std::vector<LibraryFile>& files, const SoundEvents& events, std::stop_token stop,
                        unsigned threads) {
  const std::size_t count = files.size();
  HeldFiles held(files);
  Sounds sounds(held);
  std::vector<Slot> slots(count);
  std::mutex mutex;
  std::condition_variable_any ready;
  std::atomic<std::size_t> next{0};
  const auto work = [&] {
    for (std::size_t i; !stop.stop_requested() && (i = next++) < count;) {
      SoundedFile result;
      result.file.path = files[i].path;
      result.file.relative = files[i].relative;
      if (const std::shared_ptr<const Held> self = ReadHeld(result.file, result.reason)) {
        held.Put(i, self, result.file.stamp);
        for (LibraryVoice& voice : result.file.voices) {
          if (self->sounds->Print(voice.number)) voice.sound = sounds.Of(i, *self, voice.number);
        }
      }
      {
        const std::lock_guard lock(mutex);
        slots[i] = {std::move(result), true};
      }
      ready.notify_all();
    }
  };
  if (threads == 0) threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
  std::vector<std::jthread> workers;
  for (unsigned t = 0; t < std::min<std::size_t>(threads, count); ++t) workers.emplace_back(work);

  for (std::size_t i = 0; i < count && !stop.stop_requested(); ++i) {
    std::unique_lock lock(mutex);
    if (!ready.wait(lock, stop, [&] { return slots[i].done; })) break;
    SoundedFile result = std::move(slots[i].result);
    lock.unlock();
    if (events.sounded) events.sounded(std::move(result));
    if (events.progress) events.progress(i + 1, count);
  }
  workers.clear();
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
