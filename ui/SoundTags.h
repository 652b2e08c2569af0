#pragma once
// The windows' side of the sounds' store, one for the main window and the library: the marks
// the lists and the table show, read from the store, and the edits of the selected voices'
// tags. Every edit reads the marks again and says so (Changed), so that both windows show it
// at once on every voice of the same sound. A store that cannot be opened leaves the marks
// empty; each edit then says why, and nothing else of the windows depends on it.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <QObject>

#include "library/LibraryFile.h"
#include "library/VoiceSearch.h"
#include "tags/LibraryMarks.h"
#include "tags/SoundStore.h"

namespace quorvan::ui {

// The setting naming another store than DefaultStoreFile().
inline constexpr char kSoundStoreKey[] = "library/soundStore";

// The fingerprints of a file's voices as a window holds them ([n - 1]).
using VoiceFingerprints = std::vector<std::optional<SoundFingerprint>>;

class SoundTags final : public QObject {
  Q_OBJECT
 public:
  explicit SoundTags(QObject* parent);
  // Waits for the reading thread.
  ~SoundTags() override;

  // Opens the store (once; again after a failure, or when the setting names another) and
  // reads its marks; false when it cannot be had, the reason in Problem(). Each edit goes to
  // the store the setting names then.
  bool Load();
  // Load, when the store is there: a store not made yet has no marks (the first edit makes it).
  void LoadIfKept();
  // Reads the store's marks on a thread of its own, with a connection of its own, while the
  // window goes on (the library's scan): Changed once they are read; a store that cannot be
  // had leaves the marks empty, the reason in Problem(). An edit meanwhile reads them itself,
  // and the thread's are dropped.
  void StartReading();
  // From StartReading until its marks are taken or dropped.
  bool Reading() const { return reading_; }
  const LibraryMarks& Marks() const { return *marks_; }
  // Why the store could not be had, or empty.
  const std::string& Problem() const { return problem_; }
  // What the store said on opening (a damaged store moved aside), taken once.
  std::vector<std::string> TakeNotices();
  // Every tag in use, as shown.
  std::vector<std::string> TagsInUse();

  // Gives `add` to `sounds` and takes `remove` off them, in one transaction, with the
  // fingerprints of the files of `kept` and of `read` (read from disk now) kept in it, so that
  // the library's rows of those files show the marks. An empty text, else why nothing was
  // changed (a file of `read` that cannot be fingerprinted is left out).
  std::string Edit(std::span<const SoundFingerprint> sounds,
                   std::vector<std::pair<std::filesystem::path, KeptPrints>> kept,
                   std::span<const std::filesystem::path> read, std::span<const std::string> add,
                   std::span<const std::string> remove);
  // The same for the library's voices `voices` of `files`; `also` are the files of the other
  // voices of the same sounds.
  std::string Edit(const std::vector<LibraryFile>& files, std::span<const VoiceRef> voices,
                   std::span<const std::uint32_t> also, std::span<const std::string> add,
                   std::span<const std::string> remove);

 signals:
  // The marks were read again (Marks() is another object now).
  void Changed();

 private:
  void Reread();
  std::filesystem::path StoreFile() const;

  std::unique_ptr<SoundStore> store_;
  std::thread reader_;
  unsigned read_ = 0;  // counts the readings of the marks; a thread's late ones are dropped
  bool reading_ = false;
  std::unique_ptr<LibraryMarks> marks_;
  std::string problem_;
  std::vector<std::string> notices_;
};

}  // namespace quorvan::ui
