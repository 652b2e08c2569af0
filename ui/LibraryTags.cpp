/*
 * Holds the open store of the sounds' tags and a set of marks read from it, which is replaced
 * whole by a load or a successful edit. The marks are never null: they start out empty and are
 * empty again after a failed load. An edit goes from voices to files to fingerprints, since the
 * store keeps tags by sound and not by voice.
 */
#include "LibraryTags.h"

#include <algorithm>
#include <utility>

#include "UserSettings.h"
#include "system/Utf8Path.h"
#include "tags/FilePrints.h"

namespace quorvan::ui {

LibraryTags::LibraryTags() : marks_(std::make_unique<LibraryMarks>(MarksOfSounds{}, KeptPrintsOfFiles{})) {}

LibraryTags::~LibraryTags() = default;

bool LibraryTags::Load() {
  try {
    if (!store_) {
      const QString named = UserSettings().value(QString::fromLatin1(kSoundStoreKey)).toString();
      const std::filesystem::path file = named.isEmpty() ? DefaultStoreFile() : Utf8Path(named.toStdString());
      if (file.empty()) throw StoreError("No folder for the tags' store is known (the user's profile is not).");
      store_ = std::make_unique<SoundStore>(file, notices_);
    }
    marks_ = std::make_unique<LibraryMarks>(*store_);
    problem_.clear();
    return true;
  } catch (const std::exception& e) {  // StoreError, or a file system's refusal
    // Without a store, the next Load or Edit tries to open one again.
    store_.reset();
    marks_ = std::make_unique<LibraryMarks>(MarksOfSounds{}, KeptPrintsOfFiles{});
    problem_ = e.what();
    return false;
  }
}

std::vector<std::string> LibraryTags::TakeNotices() { return std::exchange(notices_, {}); }

std::vector<std::string> LibraryTags::TagsInUse() {
  try {
    return store_ ? store_->TagsInUse() : std::vector<std::string>{};
  } catch (const std::exception&) {
    return {};
  }
}

std::string LibraryTags::Edit(const std::vector<LibraryFile>& files, std::span<const VoiceRef> voices,
                              std::span<const std::uint32_t> also, std::span<const std::string> add,
                              std::span<const std::string> remove) {
  if (!store_ && !Load()) return problem_;
  // Sorted and made unique, so that each file is read once: `also` {4, 1} with voices in files 1
  // and 2 gives 1, 2, 4.
  std::vector<std::uint32_t> read(also.begin(), also.end());
  for (const VoiceRef& v : voices) read.push_back(v.file);
  std::sort(read.begin(), read.end());
  read.erase(std::unique(read.begin(), read.end()), read.end());
  std::vector<SoundFingerprint> sounds;
  try {
    for (const std::uint32_t f : read) {
      FilePrints prints = ReadFilePrints(files[f].path);
      if (!prints.reason.empty()) return files[f].relative + ": " + prints.reason;
      for (const VoiceRef& v : voices) {
        if (v.file != f) continue;
        const std::size_t n = files[f].voices[v.voice].number;
        // Voice numbers count from 1. A voice beyond the prints read, or without one, adds no
        // sound.
        if (n >= 1 && n <= prints.prints.size() && prints.prints[n - 1]) sounds.push_back(*prints.prints[n - 1]);
      }
      // This moves the prints away, so the sounds are copied out of them first.
      store_->KeepPrints(files[f].path, {prints.stamp, std::move(prints.prints)});
    }
    store_->EditTags(sounds, add, remove);
    marks_ = std::make_unique<LibraryMarks>(*store_);
  } catch (const std::exception& e) {
    return e.what();
  }
  return {};
}

}  // namespace quorvan::ui
