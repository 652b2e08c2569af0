#pragma once
// The store of the sounds' marks: one SQLite database, keyed by the sounds' 128-bit
// fingerprints (SoundFile), that the window and any number of command-line processes read
// and write at once (write-ahead log, a busy timeout). Every edit is one transaction: it is
// saved whole or not at all. The YEP files are never written by any of this.
//
// Faults: a file that is no SQLite database, or one found damaged, is moved aside as
// FILE.damaged-YYYYMMDD-HHMMSS (a notice says so) and a fresh store started in its place. An
// edit that cannot be saved (a read-only or full disk, a store held too long by another
// program) throws StoreError and leaves the store as it was; one that finds the store damaged
// is refused, and the store moved aside and started anew. Once a day, on opening, the
// store is checked whole and copied with SQLite's online backup to FILE.backup-YYYYMMDD; the
// newest three copies are kept.
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "SoundMarks.h"
#include "library/LibraryFile.h"
#include "library/SoundHash.h"

namespace quorvan {

class Database;
struct SqliteError;

// An edit refused or a store that cannot be had: the message names the store and why.
struct StoreError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct StoreOptions {
  bool readOnly = false;  // open for reading only (every edit is refused)
  std::chrono::system_clock::time_point now = std::chrono::system_clock::now();  // for the daily backup
};

using MarksOfSounds = std::unordered_map<SoundFingerprint, SoundMarks, SoundFingerprintHash>;

// The fingerprints of a file's voices ([n - 1], none for a voice without an entry) as the
// file was when they were made.
struct KeptPrints {
  FileStamp stamp;
  std::vector<std::optional<SoundFingerprint>> prints;
};
// By the file's path as KeptPathKey writes it.
using KeptPrintsOfFiles = std::unordered_map<std::string, KeptPrints>;

// A file's path as the kept prints are keyed: absolute, normal, UTF-8, with the system's
// separators and without Windows' long-path prefix ("\\?\"), so that a file named either
// way is one.
std::string KeptPathKey(const std::filesystem::path& file);

class SoundStore {
 public:
  // The schema version this program writes; a store of a newer version is read, never edited.
  static constexpr int kSchemaVersion = 2;
  static constexpr int kKeptBackups = 3;

  // Opens the store `file`, making it and its folder when missing, moved aside and started
  // anew when damaged. `notices` gets a line for each thing done that the user should know of.
  SoundStore(const std::filesystem::path& file, std::vector<std::string>& notices, const StoreOptions& options = {});
  ~SoundStore();
  SoundStore(const SoundStore&) = delete;
  SoundStore& operator=(const SoundStore&) = delete;

  const std::filesystem::path& File() const { return file_; }

  // Each tag given to each sound, or taken off it (tags checked first: TagRefusal). One
  // transaction.
  void AddTags(std::span<const SoundFingerprint> sounds, std::span<const std::string> tags);
  void RemoveTags(std::span<const SoundFingerprint> sounds, std::span<const std::string> tags);
  // Both in one transaction: `add` given to each sound, then `remove` taken off it.
  void EditTags(std::span<const SoundFingerprint> sounds, std::span<const std::string> add,
                std::span<const std::string> remove);
  // The note of a sound; an empty note removes it.
  void SetNote(const SoundFingerprint& sound, std::string_view note);
  // Adds the marks of `sounds` (tags united; a note only where the sound has none). One
  // transaction.
  void Merge(const std::vector<std::pair<SoundFingerprint, SoundMarks>>& sounds);

  // Keeps the fingerprints of the voices of `file` as it is now (replacing those kept of it),
  // so that a scan that reads no wave data can show its voices' marks: written with the next
  // edit, in its transaction, or by Flush().
  void KeepPrints(const std::filesystem::path& file, KeptPrints prints);
  // Writes what KeepPrints holds, in one transaction.
  void Flush();
  // The fingerprints kept of every file.
  KeptPrintsOfFiles AllKeptPrints();

  SoundMarks Marks(const SoundFingerprint& sound);
  // Every sound with marks.
  MarksOfSounds AllMarks();
  // Every tag given to some sound, as shown, in folded order.
  std::vector<std::string> TagsInUse();

 private:
  void Open(std::vector<std::string>& notices);
  void Migrate();
  void DailyBackup(std::vector<std::string>& notices);
  void MoveAside(const std::string& why, std::vector<std::string>& notices);
  // Throws StoreError for a failed edit or read (`what` says which); a store found damaged is
  // moved aside and started anew first.
  [[noreturn]] void Refuse(const SqliteError& e, const char* what);
  void RequireWritable() const;
  void WriteKeptPrints();  // within a transaction

  std::filesystem::path file_;
  StoreOptions options_;
  std::unique_ptr<Database> db_;
  int version_ = 0;
  std::vector<std::pair<std::string, KeptPrints>> toKeep_;
};

// Where the store is kept unless another is named: sounds.sqlite in UserDataFolder(); empty
// when the user's profile is unknown.
std::filesystem::path DefaultStoreFile();

}  // namespace quorvan
