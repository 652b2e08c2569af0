#pragma once
// The library window's side of the sounds' store: the marks the table shows, read from the
// store with every scan, and the edits of the selected voices' tags. A store that cannot be
// opened leaves the marks empty; each edit then says why.
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "library/LibraryFile.h"
#include "library/VoiceSearch.h"
#include "tags/LibraryMarks.h"
#include "tags/SoundStore.h"

namespace quorvan::ui {

// The setting naming another store than DefaultStoreFile().
inline constexpr char kSoundStoreKey[] = "library/soundStore";

class LibraryTags {
 public:
  LibraryTags();
  ~LibraryTags();

  // Opens the store (once; again after a failure) and reads its marks; false when it cannot
  // be had, the reason in Problem().
  bool Load();
  const LibraryMarks& Marks() const { return *marks_; }
  // Why the store could not be had, or empty.
  const std::string& Problem() const { return problem_; }
  // What the store said on opening (a damaged store moved aside), taken once.
  std::vector<std::string> TakeNotices();
  // Every tag in use, as shown.
  std::vector<std::string> TagsInUse();

  // Gives `add` to the sounds of `voices` and takes `remove` off them, in one transaction;
  // `also` are the files of the other voices of the same sounds, whose fingerprints are kept
  // with it so that their rows show the marks too. The marks are read again after it. An
  // empty text, else why nothing was changed.
  std::string Edit(const std::vector<LibraryFile>& files, std::span<const VoiceRef> voices,
                   std::span<const std::uint32_t> also, std::span<const std::string> add,
                   std::span<const std::string> remove);

 private:
  std::unique_ptr<SoundStore> store_;
  std::unique_ptr<LibraryMarks> marks_;
  std::string problem_;
  std::vector<std::string> notices_;
};

}  // namespace quorvan::ui
