#include "SoundGroups.h"

#include <atomic>
#include <deque>
#include <exception>
#include <memory>
#include <new>
#include <optional>
#include <system_error>
#include <unordered_map>

#include "CountedBytes.h"
#include "HeldFiles.h"
#include "ImageWindow.h"
#include "InOrder.h"
#include "ListFile.h"
#include "SoundClasses.h"
#include "files/DiskFile.h"
#include "format/BankCodes.h"
#include "format/Model.h"
#include "files/ReadYepFile.h"

namespace quorvan {
namespace {

// What a thread of the pass keeps from file to file.
struct ThreadStore {
  std::shared_ptr<Held> held = std::make_shared<Held>();
  HeaderList list;  // of the file worked on
  BlockClasses::Recent recent;
  std::deque<std::vector<Byte>> buffers;  // of the windows over files, the first for the file worked on

  std::vector<Byte>& Buffer(std::size_t k) {
    while (buffers.size() <= k) buffers.emplace_back();
    return buffers[k];
  }
};

// Seeds that keep the hashes of the keys of waves, entries and voices apart.
enum Seed : std::uint64_t { kWaveSeed = 2, kEntrySeed = 3, kVoiceSeed = 4 };

// The classes of the pass: a voice's sound is the class of its key.
struct Classes {
  BlockClasses blocks;
  KeyClasses waves{kWaveSeed};
  KeyClasses entries{kEntrySeed};
  KeyClasses sounds{kVoiceSeed};
};

void AppendNumber(std::vector<Byte>& key, std::uint32_t n) { AppendBE32(key, std::int64_t{n}); }

// The parts of a file that its voices use: each voice's entry (0: none), the entries the
// voices use, the waves those play and the length of every block of those waves.
struct UsedParts {
  static constexpr std::uint32_t kUnused = 0xFFFFFFFF;
  std::vector<std::size_t> entryOfVoice;                  // per voice of the file
  std::vector<std::optional<CountedEntryBytes>> entries;  // per entry, those used
  std::vector<bool> waveUsed;                             // per wave
  std::vector<std::uint32_t> blockLength;                 // per block of the header list, kUnused when unplayed
};

UsedParts FindUsedParts(const Document& doc, const HeaderList& list, const std::vector<LibraryVoice>& voices) {
  UsedParts used;
  used.entryOfVoice = EntryOfEachVoice(doc.image, doc.index);
  used.entries.resize(doc.index.VprmEntryCount());
  used.waveUsed.resize(list.section.waveCount);
  used.blockLength.assign(list.blocks.size(), UsedParts::kUnused);
  for (const LibraryVoice& voice : voices) {
    const std::size_t i = used.entryOfVoice.at(voice.number - 1);
    if (i == 0 || used.entries[i - 1]) continue;
    used.entries[i - 1] = CountedEntry(doc, i);
    for (const std::uint32_t w : used.entries[i - 1]->waves) {
      const auto [a, z] = WaveHeaders(doc.image, list.section, w);
      if (used.waveUsed[w]) continue;
      used.waveUsed[w] = true;
      for (std::uint32_t h = a; h <= z; ++h) {
        const HeaderRecord& r = list.headers.at(h);
        for (unsigned b = 0; b < r.blockCount; ++b) used.blockLength[r.block[b]] = r.length[b];
      }
    }
  }
  return used;
}

// The keys of one level, and the classes they were given.
struct LevelKeys {
  KeyBatch batch;
  std::vector<std::uint32_t> numbers;
};

// The class of every used block, in the order the blocks stand, each hashed and then
// compared at once with the first of its hash (`fetch` brings that one's bytes). Returns
// whether a block became the first of its class.
bool ClassifyBlocks(const Document& doc, std::size_t file, const HeaderList& list, const UsedParts& used,
                    BlockClasses& classes, const BlockClasses::Fetch& fetch, ThreadStore& store,
                    std::vector<std::uint32_t>& blockClass) {
  ImageWindow bytes(doc.image, store.Buffer(0));
  bool first = false;
  blockClass.assign(list.blocks.size(), 0);
  for (std::size_t k = 0; k < list.blocks.size(); ++k) {
    const std::uint32_t length = used.blockLength[k];
    if (length == UsedParts::kUnused) continue;
    const Pos at = doc.index.VwdtData() + static_cast<Pos>(list.blocks[k]);
    const BlockClasses::Found found = classes.Of(bytes.At(at, length), {file, at, length}, fetch, store.recent);
    blockClass[k] = found.number;
    first = first || found.first;
  }
  return first;
}

// The class of every used wave (index: wave number): its headers as the sound counts them,
// each with its blocks' lengths and classes.
std::vector<std::uint32_t> NumberWaves(const Document& doc, const HeaderList& list, const UsedParts& used,
                                       const std::vector<std::uint32_t>& blockClass, KeyClasses& classes,
                                       LevelKeys& keys) {
  const bool fromA2000 = NamedModel(doc) == Model::A2000;
  KeyBatch& batch = keys.batch;
  batch.Clear();
  for (std::uint32_t w = 0; w < list.section.waveCount; ++w) {
    if (!used.waveUsed[w]) continue;
    const auto [a, z] = WaveHeaders(doc.image, list.section, w);
    AppendNumber(batch.bytes, z - a + 1);
    for (std::uint32_t h = a; h <= z; ++h) {
      const HeaderRecord& r = list.headers.at(h);
      const auto header = CountedHeader(doc.image, list.section.pos + r.offset, fromA2000);
      batch.bytes.insert(batch.bytes.end(), header.begin(), header.end());
      batch.bytes.push_back(r.blockCount);
      for (unsigned b = 0; b < r.blockCount; ++b) {
        AppendNumber(batch.bytes, r.length[b]);
        AppendNumber(batch.bytes, blockClass[r.block[b]]);
      }
    }
    batch.End();
  }
  classes.Number(batch, keys.numbers);
  std::vector<std::uint32_t> waveClass(list.section.waveCount);
  for (std::uint32_t w = 0, k = 0; w < list.section.waveCount; ++w) {
    if (used.waveUsed[w]) waveClass[w] = keys.numbers[k++];
  }
  return waveClass;
}

// The class of every used entry (index: entry - 1): its bytes as the sound counts them and
// the classes of the waves its items play.
std::vector<std::uint32_t> NumberEntries(const UsedParts& used, const std::vector<std::uint32_t>& waveClass,
                                         KeyClasses& classes, LevelKeys& keys) {
  KeyBatch& batch = keys.batch;
  batch.Clear();
  for (const std::optional<CountedEntryBytes>& entry : used.entries) {
    if (!entry) continue;
    AppendNumber(batch.bytes, static_cast<std::uint32_t>(entry->bytes.size()));
    batch.bytes.insert(batch.bytes.end(), entry->bytes.begin(), entry->bytes.end());
    AppendNumber(batch.bytes, static_cast<std::uint32_t>(entry->waves.size()));
    for (const std::uint32_t w : entry->waves) AppendNumber(batch.bytes, waveClass[w]);
    batch.End();
  }
  classes.Number(batch, keys.numbers);
  std::vector<std::uint32_t> entryClass(used.entries.size());
  for (std::size_t i = 0, k = 0; i < used.entries.size(); ++i) {
    if (used.entries[i]) entryClass[i] = keys.numbers[k++];
  }
  return entryClass;
}

// The sound of every voice with an entry: its bytes as the sound counts them and its
// entry's class.
void NumberVoices(const Document& doc, const UsedParts& used, const std::vector<std::uint32_t>& entryClass,
                  KeyClasses& classes, LevelKeys& keys, std::vector<LibraryVoice>& voices) {
  KeyBatch& batch = keys.batch;
  batch.Clear();
  for (const LibraryVoice& voice : voices) {
    const std::size_t i = used.entryOfVoice[voice.number - 1];
    if (i == 0) continue;
    const auto counted = CountedVoiceBytes(doc, voice.number);
    batch.bytes.insert(batch.bytes.end(), counted.begin(), counted.end());
    AppendNumber(batch.bytes, entryClass[i - 1]);
    batch.End();
  }
  classes.Number(batch, keys.numbers);
  for (std::size_t v = 0, k = 0; v < voices.size(); ++v) {
    if (used.entryOfVoice[voices[v].number - 1] != 0) voices[v].sound = keys.numbers[k++];
  }
}

// Gives each voice of `doc` (file `file` of the pass, listed as `voices`, its header list in
// `store`) with an entry its sound: the blocks its voices play are classed, then the waves,
// the entries and the voices, each level from the classes of the one before. Returns
// whether a block became the first of its class.
bool NumberSounds(const Document& doc, std::size_t file, std::vector<LibraryVoice>& voices, Classes& classes,
                  const BlockClasses::Fetch& fetch, ThreadStore& store) {
  const HeaderList& list = store.list;
  const UsedParts used = FindUsedParts(doc, list, voices);
  std::vector<std::uint32_t> blockClass;
  const bool first = ClassifyBlocks(doc, file, list, used, classes.blocks, fetch, store, blockClass);
  LevelKeys keys;
  const std::vector<std::uint32_t> waveClass = NumberWaves(doc, list, used, blockClass, classes.waves, keys);
  const std::vector<std::uint32_t> entryClass = NumberEntries(used, waveClass, classes.entries, keys);
  NumberVoices(doc, used, entryClass, classes.sounds, keys, voices);
  return first;
}

// What serves, while file `current` is worked on, the first blocks of the files its blocks
// are compared with: every byte of a file at hand, or a window over a file on disk. Each
// file is opened when its first block is asked for.
class ComparedFiles {
 public:
  ComparedFiles(const std::vector<LibraryFile>& files, HeldFiles& kept, std::size_t current, ThreadStore& store)
      : files_(files), kept_(kept), current_(current), store_(store) {}

  // The bytes of the block at `place`; none when its file has changed since the scan (its
  // blocks then compare unequal).
  std::optional<std::span<const Byte>> Fetch(const BlockClasses::Place& place) {
    auto [it, fresh] = others_.try_emplace(place.file);
    if (fresh) Open(place.file, it->second);
    Other& other = it->second;
    if (other.held) return other.held->doc.image.Take(static_cast<Pos>(place.at), place.length);
    if (!other.window) return std::nullopt;
    try {
      return other.window->At(place.at - 1, place.length);
    } catch (const std::system_error&) {  // the file changed since: its blocks compare unequal
      return std::nullopt;
    }
  }

 private:
  struct Other {
    std::shared_ptr<const Held> held;
    std::shared_ptr<DiskFile> file;
    std::optional<WaveWindow> window;
  };

  // The file worked on serves itself: whole, or through a window over its unread wave data.
  // Another is at hand (kept, or read again when no thread works on it), or read through a
  // window while it stays as the scan found it.
  void Open(std::size_t f, Other& other) {
    if (f == current_) {
      const FileImage& image = store_.held->doc.image;
      if (image.Unread().empty()) {
        other.held = store_.held;
      } else {
        other.window.emplace(*image.Backing(), image.Unread().back().offset + image.Unread().back().length,
                             store_.Buffer(others_.size()));
      }
      return;
    }
    const HeldFiles::AtHand at = kept_.Find(f);
    if (at.held || !at.working) {
      other.held = at.held ? at.held : kept_.ReadAgain(f);
      return;
    }
    std::error_code error;
    FileStamp now;
    other.file = DiskFile::Open(files_[f].path, error);
    if (other.file && !StampOf(files_[f].path, now) && now == at.stamp) {
      other.window.emplace(*other.file, other.file->Size(), store_.Buffer(others_.size()));
    }
  }

  const std::vector<LibraryFile>& files_;
  HeldFiles& kept_;
  std::size_t current_;
  ThreadStore& store_;
  std::unordered_map<std::size_t, Other> others_;
};

// Ends the work on a file when it goes out of scope: the file is kept unless it is known to
// hold no first block.
struct KeptUnlessNoFirst {
  HeldFiles& kept;
  std::size_t file;
  bool first = true;
  ~KeptUnlessNoFirst() { kept.End(file, first); }
};

// One thread's work in the pass: file after file read, listed and given its sounds. The
// storage of one file read serves the next, unless the file is kept for comparisons.
class SoundWork {
 public:
  SoundWork(const std::vector<LibraryFile>& files, HeldFiles& kept, Classes& classes, bool mapFiles)
      : files_(files), kept_(kept), classes_(classes), mapFiles_(mapFiles) {}

  // "cannot be read: File changed while it was read."
  static inline const std::string kChangedWhileRead = "cannot be read: " + BackingFileChanged().message() + ".";

  SoundedFile operator()(std::size_t i) {
    // One no other thread holds any more is read over (the fence orders its readers' last
    // reads before that); none after a file ran short of memory.
    std::shared_ptr<Held>& held = store_.held;
    if (!held || held.use_count() > 1) held = std::make_shared<Held>();
    std::atomic_thread_fence(std::memory_order_acquire);
    SoundedFile result;
    result.file.path = files_[i].path;
    result.file.relative = files_[i].relative;
    ComparedFiles compared(files_, kept_, i, store_);
    const BlockClasses::Fetch fetch = [&compared](const BlockClasses::Place& place) { return compared.Fetch(place); };
    try {
      const std::string reason = ListFileForPass(result.file, held->doc, mapFiles_, store_.list).message();
      if (!reason.empty()) {
        result.reason = ChangedWhileMapped(result.file) ? kChangedWhileRead : reason;
        return result;
      }
      kept_.Begin(i, held, result.file.stamp);
      KeptUnlessNoFirst ending{kept_, i};
      ending.first = NumberSounds(held->doc, i, result.file.voices, classes_, fetch, store_);
      // Its wave data was read piece by piece, or its pages are those of the file: the file
      // must not have changed meanwhile.
      if (const std::error_code error = ReadFileIntact(held->doc)) {
        ending.first = false;
        throw std::system_error(error);
      }
    } catch (const std::bad_alloc&) {  // the pass goes on with the next file, in fresh storage
      result.file.voices.clear();
      result.reason = NotEnoughMemoryToList(result.file);
      held.reset();
    } catch (const std::system_error& e) {
      result.file.voices.clear();
      result.reason = "cannot be read: " + e.code().message() + ".";
    } catch (const std::exception& e) {  // a file the checks passed but that cannot be compared: no thread ends for it
      result.file.voices.clear();
      result.reason = std::string("cannot be compared: ") + e.what();
    }
    return result;
  }

 private:
  // Whether `file`, refused when mapped, is no longer as it was found: its refusal may come
  // from the zeros that the pages of a file cut short under its mapping read as.
  bool ChangedWhileMapped(const LibraryFile& file) const {
    FileStamp now;
    return mapFiles_ && !StampOf(file.path, now) && now != file.stamp;
  }

  const std::vector<LibraryFile>& files_;
  HeldFiles& kept_;
  Classes& classes_;
  bool mapFiles_;
  ThreadStore store_;
};

}  // namespace

std::size_t GroupSounds(const std::vector<LibraryFile>& files, const SoundEvents& events, std::stop_token stop,
                        unsigned threads, bool mapFiles) {
  const std::size_t count = files.size();
  HeldFiles kept(files, mapFiles);
  Classes classes;
  WorkInOrder(
      count, PassThreads(threads, 16, true), stop, [&] { return SoundWork(files, kept, classes, mapFiles); },
      [&](std::size_t i, SoundedFile&& result) {
        if (events.sounded) events.sounded(std::move(result));
        if (events.progress) events.progress(i + 1, count);
      });
  return classes.sounds.Count();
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
