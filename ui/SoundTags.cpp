/*
 * Keeps the marks of sounds in memory as one LibraryMarks, replaced whole at each reading and
 * announced by Changed. Load reads the store at once and leaves it open for edits, while
 * StartReading reads it on a thread and hands over only the marks. Both raise read_, as does the
 * reread after an edit, so a thread's result that a later reading has overtaken is dropped.
 */
#include "SoundTags.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "UserSettings.h"
#include "system/Utf8Path.h"
#include "tags/FilePrints.h"

namespace quorvan::ui {
namespace {

std::unique_ptr<SoundStore> OpenStore(const std::filesystem::path& file, std::vector<std::string>& notices) {
  if (file.empty()) throw StoreError("No folder for the tags' store is known (the user's profile is not).");
  return std::make_unique<SoundStore>(file, notices);
}

}  // namespace

// Empty marks rather than null, so that they can be read before a store is opened.
SoundTags::SoundTags(QObject* parent)
    : QObject(parent), marks_(std::make_unique<LibraryMarks>(MarksOfSounds{}, KeptPrintsOfFiles{})) {}

// The thread ends by queuing a call to this object, so it must be done before the object goes.
SoundTags::~SoundTags() {
  if (reader_.joinable()) reader_.join();
}

std::filesystem::path SoundTags::StoreFile() const {
  const QString named = UserSettings().value(QString::fromLatin1(kSoundStoreKey)).toString();
  return named.isEmpty() ? DefaultStoreFile() : Utf8Path(named.toStdString());
}

bool SoundTags::Load() {
  try {
    const std::filesystem::path file = StoreFile();
    if (store_ && store_->File() != file) store_.reset();  // the setting names another store now
    if (!store_) store_ = OpenStore(file, notices_);
    marks_ = std::make_unique<LibraryMarks>(*store_);
    problem_.clear();
  } catch (const std::exception& e) {  // StoreError, or a file system's refusal
    // Without a store the next Edit tries Load again.
    store_.reset();
    marks_ = std::make_unique<LibraryMarks>(MarksOfSounds{}, KeptPrintsOfFiles{});
    problem_ = e.what();
  }
  ++read_;  // a thread's marks, read before, are dropped
  reading_ = false;
  emit Changed();
  return problem_.empty();
}

void SoundTags::StartReading() {
  if (reader_.joinable()) reader_.join();  // a reading of before, its marks dropped
  const unsigned reading = ++read_;
  reading_ = true;
  reader_ = std::thread([this, reading, file = StoreFile()] {
    struct Read {
      std::unique_ptr<LibraryMarks> marks;
      std::vector<std::string> notices;
      std::string problem;
    };
    auto read = std::make_shared<Read>();
    try {
      // This store lives only for the statement, and store_ is left as it was: the first edit
      // opens one through Load if none is open.
      read->marks = std::make_unique<LibraryMarks>(*OpenStore(file, read->notices));
    } catch (const std::exception& e) {  // StoreError, or a file system's refusal
      read->problem = e.what();
    }
    QMetaObject::invokeMethod(
        this,
        [this, reading, read] {
          if (reading != read_) return;
          reading_ = false;
          // Added to those not yet taken, which would otherwise be lost.
          notices_.insert(notices_.end(), read->notices.begin(), read->notices.end());
          problem_ = read->problem;
          marks_ = read->marks ? std::move(read->marks)
                               : std::make_unique<LibraryMarks>(MarksOfSounds{}, KeptPrintsOfFiles{});
          emit Changed();
        },
        Qt::QueuedConnection);
  });
}

void SoundTags::LoadIfKept() {
  std::error_code ec;
  const std::filesystem::path file = StoreFile();
  // With the error code, a check that fails counts as no file instead of throwing.
  if (!file.empty() && std::filesystem::exists(file, ec)) Load();
}

std::vector<std::string> SoundTags::TakeNotices() { return std::exchange(notices_, {}); }

std::vector<std::string> SoundTags::TagsInUse() {
  try {
    return store_ ? store_->TagsInUse() : std::vector<std::string>{};
  } catch (const std::exception&) {
    return {};
  }
}

// Needs an open store; Edit calls it only after its writes succeeded.
void SoundTags::Reread() {
  marks_ = std::make_unique<LibraryMarks>(*store_);
  ++read_;  // a thread's marks, read before, are dropped
  reading_ = false;
  emit Changed();
}

// Returns the reason of a failure, or an empty string once the tags are written.
std::string SoundTags::Edit(std::span<const SoundFingerprint> sounds,
                            std::vector<std::pair<std::filesystem::path, KeptPrints>> kept,
                            std::span<const std::filesystem::path> read, std::span<const std::string> add,
                            std::span<const std::string> remove) {
  if ((!store_ || store_->File() != StoreFile()) && !Load()) return problem_;
  try {
    for (const std::filesystem::path& file : read) {
      FilePrints prints = ReadFilePrints(file);
      // A file that gives a reason is passed over, and the tags are still edited.
      if (prints.reason.empty()) kept.emplace_back(file, KeptPrints{prints.stamp, std::move(prints.prints)});
    }
    for (auto& [file, prints] : kept) store_->KeepPrints(file, std::move(prints));
    store_->EditTags(sounds, add, remove);
  } catch (const std::exception& e) {
    return e.what();
  }
  Reread();
  return {};
}

std::string SoundTags::Edit(const std::vector<LibraryFile>& files, std::span<const VoiceRef> voices,
                            std::span<const std::uint32_t> also, std::span<const std::string> add,
                            std::span<const std::string> remove) {
  if ((!store_ || store_->File() != StoreFile()) && !Load()) return problem_;
  std::vector<std::uint32_t> read(also.begin(), also.end());
  for (const VoiceRef& v : voices) read.push_back(v.file);
  // Sorted and made unique so that each file is read once, however many of its voices are named.
  std::sort(read.begin(), read.end());
  read.erase(std::unique(read.begin(), read.end()), read.end());
  std::vector<SoundFingerprint> sounds;
  std::vector<std::pair<std::filesystem::path, KeptPrints>> kept;
  try {
    for (const std::uint32_t f : read) {
      FilePrints prints = ReadFilePrints(files[f].path);
      // Unlike in the other Edit, one file that cannot be read ends the whole edit, before any tag
      // or fingerprint is written.
      if (!prints.reason.empty()) return files[f].relative + ": " + prints.reason;
      for (const VoiceRef& v : voices) {
        if (v.file != f) continue;
        const std::size_t n = files[f].voices[v.voice].number;
        // Voice numbers count from 1: voice 3 has its fingerprint at index 2. Number 0, a number
        // past the end or a voice without a fingerprint adds no sound.
        if (n >= 1 && n <= prints.prints.size() && prints.prints[n - 1]) sounds.push_back(*prints.prints[n - 1]);
      }
      kept.emplace_back(files[f].path, KeptPrints{prints.stamp, std::move(prints.prints)});
    }
  } catch (const std::exception& e) {
    return e.what();
  }
  // No files are left to read here: their fingerprints are already in kept.
  return Edit(sounds, std::move(kept), {}, add, remove);
}

}  // namespace quorvan::ui
