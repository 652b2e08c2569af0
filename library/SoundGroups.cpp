#include "SoundGroups.h"

#include <atomic>
#include <deque>
#include <exception>
#include <memory>
#include <optional>
#include <system_error>
#include <unordered_map>

#include "CountedBytes.h"
#include "FileStamp.h"
#include "HeldFiles.h"
#include "ImageWindow.h"
#include "InOrder.h"
#include "ListFile.h"
#include "SoundClasses.h"
#include "app/DiskFile.h"
#include "format/BankCodes.h"
#include "format/Model.h"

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

// Gives each voice of `doc` (file `file` of the pass, listed as `voices`, its header list in
// `store`) with an entry its sound. The blocks its voices play are taken in the order they stand, each hashed and then
// compared at once with the first of its hash. Returns whether a block became the first of
// its class.
bool NumberSounds(const Document& doc, std::size_t file, std::vector<LibraryVoice>& voices, Classes& classes,
                  const BlockClasses::Fetch& fetch, ThreadStore& store) {
  const HeaderList& list = store.list;
  ImageWindow bytes(doc.image, store.Buffer(0));
  const std::vector<std::size_t> entryOfVoice = EntryOfEachVoice(doc.image, doc.index);
  const bool fromA2000 = doc.model == kModelA2000;
  // The entries the voices use, the waves they play and the blocks of those.
  std::vector<std::optional<CountedEntryBytes>> entries(doc.index.VprmEntryCount());
  std::vector<bool> waveUsed(list.section.waveCount);
  constexpr std::uint32_t kUnused = 0xFFFFFFFF;
  std::vector<std::uint32_t> blockLength(list.blocks.size(), kUnused);
  for (const LibraryVoice& voice : voices) {
    const std::size_t i = entryOfVoice.at(voice.number - 1);
    if (i == 0 || entries[i - 1]) continue;
    entries[i - 1] = CountedEntry(doc, i);
    for (const std::uint32_t w : entries[i - 1]->waves) {
      const auto [a, z] = WaveHeaders(doc.image, list.section, w);
      if (waveUsed[w]) continue;
      waveUsed[w] = true;
      for (std::uint32_t h = a; h <= z; ++h) {
        const HeaderRecord& r = list.headers.at(h);
        for (unsigned b = 0; b < r.blockCount; ++b) blockLength[r.block[b]] = r.length[b];
      }
    }
  }
  bool first = false;
  std::vector<std::uint32_t> blockClass(list.blocks.size());
  for (std::size_t k = 0; k < list.blocks.size(); ++k) {
    if (blockLength[k] == kUnused) continue;
    const Pos at = doc.index.VwdtData() + static_cast<Pos>(list.blocks[k]);
    const BlockClasses::Found found = classes.blocks.Of(bytes.At(at, blockLength[k]), {file, at, blockLength[k]}, fetch, store.recent);
    blockClass[k] = found.number;
    first = first || found.first;
  }
  // The waves, then the entries, then the voices, each level numbered from the classes of the one before.
  KeyBatch batch;
  std::vector<std::uint32_t> numbers;
  for (std::uint32_t w = 0; w < list.section.waveCount; ++w) {
    if (!waveUsed[w]) continue;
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
  classes.waves.Number(batch, numbers);
  std::vector<std::uint32_t> waveClass(list.section.waveCount);
  for (std::uint32_t w = 0, k = 0; w < list.section.waveCount; ++w) {
    if (waveUsed[w]) waveClass[w] = numbers[k++];
  }
  batch.Clear();
  for (const std::optional<CountedEntryBytes>& entry : entries) {
    if (!entry) continue;
    AppendNumber(batch.bytes, static_cast<std::uint32_t>(entry->bytes.size()));
    batch.bytes.insert(batch.bytes.end(), entry->bytes.begin(), entry->bytes.end());
    AppendNumber(batch.bytes, static_cast<std::uint32_t>(entry->waves.size()));
    for (const std::uint32_t w : entry->waves) AppendNumber(batch.bytes, waveClass[w]);
    batch.End();
  }
  classes.entries.Number(batch, numbers);
  std::vector<std::uint32_t> entryClass(entries.size());
  for (std::size_t i = 0, k = 0; i < entries.size(); ++i) {
    if (entries[i]) entryClass[i] = numbers[k++];
  }
  batch.Clear();
  for (const LibraryVoice& voice : voices) {
    const std::size_t i = entryOfVoice[voice.number - 1];
    if (i == 0) continue;
    const auto counted = CountedVoiceBytes(doc, voice.number);
    batch.bytes.insert(batch.bytes.end(), counted.begin(), counted.end());
    AppendNumber(batch.bytes, entryClass[i - 1]);
    batch.End();
  }
  classes.sounds.Number(batch, numbers);
  for (std::size_t v = 0, k = 0; v < voices.size(); ++v) {
    if (entryOfVoice[voices[v].number - 1] != 0) voices[v].sound = numbers[k++];
  }
  return first;
}

}  // namespace

std::size_t GroupSounds(const std::vector<LibraryFile>& files, const SoundEvents& events, std::stop_token stop,
                        unsigned threads, bool mapFiles) {
  const std::size_t count = files.size();
  HeldFiles kept(files, mapFiles);
  Classes classes;
  const auto makeWork = [&] {
    // The storage of one file read serves the next, unless the file is kept for comparisons.
    return [&, store = ThreadStore{}](std::size_t i) mutable {
      // One no other thread holds any more is read over (the fence orders its readers'
      // last reads before that).
      std::shared_ptr<Held>& held = store.held;
      if (held.use_count() > 1) held = std::make_shared<Held>();
      std::atomic_thread_fence(std::memory_order_acquire);
      SoundedFile result;
      result.file.path = files[i].path;
      result.file.relative = files[i].relative;
      // What serves the first blocks of the other files compared with, while this one is
      // worked on: every byte of it, or a window over its file.
      struct Other {
        std::shared_ptr<const Held> held;
        std::shared_ptr<DiskFile> file;
        std::optional<WaveWindow> window;
      };
      std::unordered_map<std::size_t, Other> others;
      const auto open = [&](std::size_t f, Other& other) {
        if (f == i) {
          const FileImage& image = held->doc.image;
          if (image.Unread().empty()) {
            other.held = held;
          } else {
            other.window.emplace(*image.Backing(), image.Unread().back().offset + image.Unread().back().length, store.Buffer(others.size()));
          }
          return;
        }
        const HeldFiles::AtHand at = kept.Find(f);
        if (at.held || !at.working) {
          other.held = at.held ? at.held : kept.ReadAgain(f);
          return;
        }
        std::error_code error;
        FileStamp now;
        other.file = DiskFile::Open(files[f].path, error);
        if (other.file && !StampOf(files[f].path, now) && now == at.stamp) other.window.emplace(*other.file, other.file->Size(), store.Buffer(others.size()));
      };
      const BlockClasses::Fetch fetch = [&](const BlockClasses::Place& place) -> std::optional<std::span<const Byte>> {
        auto [it, fresh] = others.try_emplace(place.file);
        if (fresh) open(place.file, it->second);
        Other& other = it->second;
        if (other.held) return other.held->doc.image.Take(static_cast<Pos>(place.at), place.length);
        if (!other.window) return std::nullopt;
        try {
          return other.window->At(place.at - 1, place.length);
        } catch (const std::system_error&) {  // the file changed since: its blocks compare unequal
          return std::nullopt;
        }
      };
      try {
        const std::string reason = ListFileForPass(result.file, held->doc, mapFiles, store.list);
        if (!reason.empty()) {
          result.reason = reason;
          return result;
        }
        kept.Begin(i, held, result.file.stamp);
        // Kept when done, unless it is known to hold no first block.
        struct Ending {
          HeldFiles& kept;
          std::size_t file;
          bool first = true;
          ~Ending() { kept.End(file, first); }
        } ending{kept, i};
        ending.first = NumberSounds(held->doc, i, result.file.voices, classes, fetch, store);
        // Its wave data was read piece by piece: the file must not have changed meanwhile.
        if (const BackingFile* source = held->doc.image.Backing()) {
          if (const std::error_code error = source->Unchanged()) throw std::system_error(error);
        }
      } catch (const std::system_error& e) {
        result.file.voices.clear();
        result.reason = "cannot be read: " + e.code().message() + ".";
      } catch (const std::exception& e) {  // a file the checks passed but that cannot be compared: no thread ends for it
        result.file.voices.clear();
        result.reason = std::string("cannot be compared: ") + e.what();
      }
      return result;
    };
  };
  WorkInOrder(count, PassThreads(threads, 16, true), stop, makeWork, [&](std::size_t i, SoundedFile&& result) {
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
