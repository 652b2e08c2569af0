#include "SoundStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>
#include <random>
#include <system_error>
#include <thread>
#include <unordered_map>

#include "SoundKey.h"
#include "Sqlite.h"
#include "system/Utf8Path.h"

namespace quorvan {
namespace {

// Each step takes a store of version i to version i + 1.
constexpr std::string_view kMigrations[] = {
    // 0 -> 1: the tags' shown forms by folded form, the tags of each sound, the notes.
    "CREATE TABLE tag_name(folded TEXT PRIMARY KEY, shown TEXT NOT NULL) WITHOUT ROWID;"
    "CREATE TABLE sound_tag(sound BLOB NOT NULL CHECK(length(sound) = 16), folded TEXT NOT NULL REFERENCES tag_name,"
    " PRIMARY KEY(sound, folded)) WITHOUT ROWID;"
    "CREATE INDEX sound_tag_by_tag ON sound_tag(folded);"
    "CREATE TABLE sound_note(sound BLOB PRIMARY KEY CHECK(length(sound) = 16), note TEXT NOT NULL) WITHOUT ROWID;",
    // 1 -> 2: the fingerprints of the files' voices by path, with the size and write time of
    // the file they were made from; 17 bytes a voice: 1 and its key, or 0 and 16 zeros.
    "CREATE TABLE file_prints(path TEXT PRIMARY KEY, size INTEGER NOT NULL, modified INTEGER NOT NULL,"
    " prints BLOB NOT NULL) WITHOUT ROWID;",
};
static_assert(std::size(kMigrations) == SoundStore::kSchemaVersion);

constexpr const char* kNotChanged = "the tags were not changed";
constexpr const char* kNotRead = "the tags cannot be read";

// How long an edit waits for another program's to end before it is refused.
constexpr int kBusyMilliseconds = 20000;

// The local time as strftime writes it with `format`.
std::string LocalTime(std::chrono::system_clock::time_point when, const char* format) {
  const std::time_t t = std::chrono::system_clock::to_time_t(when);
  char text[32] = {};
  if (const std::tm* tm = std::localtime(&t)) std::strftime(text, sizeof text, format, tm);
  return text;
}

std::filesystem::path WithSuffix(const std::filesystem::path& file, const std::string& suffix) {
  std::filesystem::path p = file;
  p += Utf8Path(suffix);
  return p;
}

std::string Reason(const SqliteError& e) {
  const std::error_code system(e.systemError, std::generic_category());
  if (system == std::errc::no_space_on_device || system == std::errc::file_too_large) return "the disk is full";
  switch (e.code) {
    case SQLITE_READONLY:
      return "the store is read-only";
    case SQLITE_FULL:
      return "the disk is full";
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return "another program held the store too long";
    case SQLITE_CANTOPEN:
      return "the store cannot be opened";
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
      return "the store is damaged";
    default:
      return e.what();
  }
}

}  // namespace

SoundStore::SoundStore(const std::filesystem::path& file, std::vector<std::string>& notices,
                       const StoreOptions& options)
    : file_(file), options_(options) {
  Open(notices);
}

SoundStore::~SoundStore() = default;

void SoundStore::Open(std::vector<std::string>& notices) {
  if (!options_.readOnly) {
    std::error_code ignored;  // a folder that cannot be made fails the open below
    std::filesystem::create_directories(file_.parent_path(), ignored);
  }
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(kBusyMilliseconds);
  for (int attempt = 0;; ++attempt) {
    try {
      db_ = std::make_unique<Database>(file_, options_.readOnly);
      sqlite3_busy_timeout(db_->Handle(), kBusyMilliseconds);
      version_ = static_cast<int>(db_->Integer("PRAGMA user_version"));  // a file that is no database fails here
      if (!options_.readOnly) {
        db_->Execute("PRAGMA journal_mode = WAL");
        Migrate();
      }
      db_->Integer("SELECT count(*) FROM sqlite_schema");  // a damaged schema fails here
      DailyBackup(notices);
      return;
    } catch (const SqliteError& e) {
      // Processes that make a new store at once meet where its log is set up, where SQLite
      // gives up at once instead of waiting: tried again until the busy timeout.
      if (e.code == SQLITE_BUSY && std::chrono::steady_clock::now() < giveUp) {
        db_.reset();
        std::this_thread::sleep_for(std::chrono::milliseconds(5 + std::random_device()() % 20));
        --attempt;
        continue;
      }
      if (e.code == SQLITE_READONLY && !options_.readOnly) {  // read, never edited
        options_.readOnly = true;
        continue;
      }
      if (!e.Damaged() || attempt > 0 || options_.readOnly) {
        db_.reset();
        // A store in a folder that cannot be written cannot even be read: its log's index
        // must be made beside it.
        throw StoreError(Utf8Text(file_) + ": the store of tags cannot be opened, nothing was changed: " + Reason(e) +
                         (e.code == SQLITE_READONLY ? " (its folder too)." : "."));
      }
      MoveAside(e.what(), notices);
    }
  }
}

void SoundStore::Migrate() {
  if (version_ >= kSchemaVersion) return;
  WriteTransaction t(*db_);
  version_ = static_cast<int>(db_->Integer("PRAGMA user_version"));  // another process may have gone first
  for (; version_ < kSchemaVersion; ++version_) db_->Execute(kMigrations[version_]);
  db_->Execute("PRAGMA user_version = " + std::to_string(version_));
  t.Commit();
}

void SoundStore::DailyBackup(std::vector<std::string>& notices) {
  if (options_.readOnly) return;
  const std::string prefix = Utf8Text(file_.filename()) + ".backup-";
  const std::filesystem::path today = WithSuffix(file_, ".backup-" + LocalTime(options_.now, "%Y%m%d"));
  std::error_code ec;
  if (std::filesystem::exists(today, ec)) return;
  const std::string check = db_->Text("PRAGMA integrity_check(1)");
  if (check != "ok") throw SqliteError(SQLITE_CORRUPT, "failed its integrity check: " + check);
  // Copied to a name of its own first, so that processes opening the store at once never
  // write one file, and no half copy ever has the backup's name.
  std::random_device random;
  const std::filesystem::path part = WithSuffix(today, ".part-" + std::to_string(random()));
  try {
    {
      Database copy(part, false);
      sqlite3_backup* backup = sqlite3_backup_init(copy.Handle(), "main", db_->Handle(), "main");
      if (!backup) copy.Check(sqlite3_errcode(copy.Handle()));
      const int step = sqlite3_backup_step(backup, -1);
      sqlite3_backup_finish(backup);
      if (step != SQLITE_DONE) throw SqliteError(step & 0xFF, sqlite3_errstr(step));
    }
    std::filesystem::rename(part, today);
  } catch (const std::exception& e) {
    std::filesystem::remove(part, ec);
    notices.push_back(Utf8Text(file_) + ": today's backup copy was not made: " + e.what() + ".");
    return;
  }
  std::vector<std::filesystem::path> backups;
  for (const auto& entry : std::filesystem::directory_iterator(file_.parent_path(), ec)) {
    const std::string name = Utf8Text(entry.path().filename());
    if (name.size() == prefix.size() + 8 && name.starts_with(prefix)) backups.push_back(entry.path());
  }
  std::sort(backups.begin(), backups.end());
  for (std::size_t i = 0; i + kKeptBackups < backups.size(); ++i) std::filesystem::remove(backups[i], ec);
}

void SoundStore::MoveAside(const std::string& why, std::vector<std::string>& notices) {
  db_.reset();
  const std::string stamp = LocalTime(std::chrono::system_clock::now(), "%Y%m%d-%H%M%S");
  std::filesystem::path aside = WithSuffix(file_, ".damaged-" + stamp);
  std::error_code ec;
  for (int n = 2; std::filesystem::exists(aside, ec); ++n)
    aside = WithSuffix(file_, ".damaged-" + stamp + "-" + std::to_string(n));
  std::filesystem::rename(file_, aside, ec);
  if (ec)
    throw StoreError(Utf8Text(file_) + ": the store of tags is damaged and cannot be moved aside: " + ec.message() +
                     ".");
  // Its log goes with it; the shared-memory index is made anew.
  if (std::filesystem::exists(WithSuffix(file_, "-wal"), ec))
    std::filesystem::rename(WithSuffix(file_, "-wal"), WithSuffix(aside, "-wal"), ec);
  std::filesystem::remove(WithSuffix(file_, "-shm"), ec);
  notices.push_back(Utf8Text(file_) + ": the store of tags was damaged (" + why + "); it was moved aside as " +
                    Utf8Text(aside.filename()) + " and a new one started.");
}

void SoundStore::Refuse(const SqliteError& e, const char* what) {
  std::string message = Utf8Text(file_) + ": " + what + ": " + Reason(e) + ".";
  if (e.Damaged() &&
      !options_.readOnly) {  // found in use: moved aside now, so that the next edit goes to a sound store
    std::vector<std::string> notices;
    try {
      MoveAside(e.what(), notices);
      Open(notices);
    } catch (const StoreError& again) {
      notices.push_back(again.what());
    }
    for (const std::string& notice : notices) message += "\n" + notice;
  }
  throw StoreError(message);
}

void SoundStore::RequireWritable() const {
  if (options_.readOnly) throw StoreError(Utf8Text(file_) + ": " + kNotChanged + ": the store is read-only.");
  if (version_ > kSchemaVersion)
    throw StoreError(Utf8Text(file_) + ": " + kNotChanged + ": the store was made by a newer Quorvan.");
}

namespace {

void RequireTags(std::span<const std::string> tags) {
  for (const std::string& tag : tags) {
    if (const std::string refusal = TagRefusal(tag); !refusal.empty())
      throw StoreError("\"" + tag + "\": " + refusal + ".");
  }
}

}  // namespace

void SoundStore::AddTags(std::span<const SoundFingerprint> sounds, std::span<const std::string> tags) {
  EditTags(sounds, tags, {});
}

void SoundStore::RemoveTags(std::span<const SoundFingerprint> sounds, std::span<const std::string> tags) {
  EditTags(sounds, {}, tags);
}

void SoundStore::EditTags(std::span<const SoundFingerprint> sounds, std::span<const std::string> add,
                          std::span<const std::string> remove) {
  RequireWritable();
  RequireTags(add);
  try {
    WriteTransaction t(*db_);
    WriteKeptPrints();
    if (!add.empty()) {
      Statement name(*db_, "INSERT OR IGNORE INTO tag_name(folded, shown) VALUES(?1, ?2)");
      Statement link(*db_, "INSERT OR IGNORE INTO sound_tag(sound, folded) VALUES(?1, ?2)");
      for (const std::string& tag : add) {
        const std::string folded = FoldedTag(tag);
        name.Bind(1, folded).Bind(2, tag).Run();
        for (const SoundFingerprint& sound : sounds) link.Bind(1, KeyOf(sound)).Bind(2, folded).Run();
      }
    }
    if (!remove.empty()) {
      Statement unlink(*db_, "DELETE FROM sound_tag WHERE sound = ?1 AND folded = ?2");
      Statement unused(
          *db_, "DELETE FROM tag_name WHERE folded = ?1 AND NOT EXISTS (SELECT 1 FROM sound_tag WHERE folded = ?1)");
      for (const std::string& tag : remove) {
        const std::string folded = FoldedTag(tag);
        for (const SoundFingerprint& sound : sounds) unlink.Bind(1, KeyOf(sound)).Bind(2, folded).Run();
        unused.Bind(1, folded).Run();  // a tag no sound has any more is shown anew as next typed
      }
    }
    t.Commit();
  } catch (const SqliteError& e) {
    Refuse(e, kNotChanged);
  }
}

void SoundStore::SetNote(const SoundFingerprint& sound, std::string_view note) {
  RequireWritable();
  if (const std::string refusal = NoteRefusal(note); !refusal.empty())
    throw StoreError("The note was refused: " + refusal + ".");
  try {
    WriteTransaction t(*db_);
    WriteKeptPrints();
    if (note.empty()) {
      Statement(*db_, "DELETE FROM sound_note WHERE sound = ?1").Bind(1, KeyOf(sound)).Run();
    } else {
      Statement(*db_, "INSERT OR REPLACE INTO sound_note(sound, note) VALUES(?1, ?2)")
          .Bind(1, KeyOf(sound))
          .Bind(2, note)
          .Run();
    }
    t.Commit();
  } catch (const SqliteError& e) {
    Refuse(e, kNotChanged);
  }
}

void SoundStore::Merge(const std::vector<std::pair<SoundFingerprint, SoundMarks>>& sounds) {
  RequireWritable();
  for (const auto& [print, marks] : sounds) {
    RequireTags(marks.tags);
    if (const std::string refusal = NoteRefusal(marks.note); !refusal.empty())
      throw StoreError("A note was refused: " + refusal + ".");
  }
  try {
    WriteTransaction t(*db_);
    WriteKeptPrints();
    Statement name(*db_, "INSERT OR IGNORE INTO tag_name(folded, shown) VALUES(?1, ?2)");
    Statement link(*db_, "INSERT OR IGNORE INTO sound_tag(sound, folded) VALUES(?1, ?2)");
    Statement note(*db_, "INSERT OR IGNORE INTO sound_note(sound, note) VALUES(?1, ?2)");
    for (const auto& [print, marks] : sounds) {
      const SoundKey key = KeyOf(print);
      for (const std::string& tag : marks.tags) {
        const std::string folded = FoldedTag(tag);
        name.Bind(1, folded).Bind(2, tag).Run();
        link.Bind(1, key).Bind(2, folded).Run();
      }
      if (!marks.note.empty()) note.Bind(1, key).Bind(2, marks.note).Run();
    }
    t.Commit();
  } catch (const SqliteError& e) {
    Refuse(e, kNotChanged);
  }
}

void SoundStore::KeepPrints(const std::filesystem::path& file, KeptPrints prints) {
  toKeep_.emplace_back(KeptPathKey(file), std::move(prints));
}

void SoundStore::WriteKeptPrints() {
  if (toKeep_.empty()) return;
  Statement keep(*db_, "INSERT OR REPLACE INTO file_prints(path, size, modified, prints) VALUES(?1, ?2, ?3, ?4)");
  std::vector<unsigned char> blob;
  for (const auto& [path, kept] : toKeep_) {
    blob.clear();
    for (const auto& print : kept.prints) {
      blob.push_back(print ? 1 : 0);
      const SoundKey key = print ? KeyOf(*print) : SoundKey{};
      blob.insert(blob.end(), key.begin(), key.end());
    }
    keep.Bind(1, path)
        .Bind(2, static_cast<std::int64_t>(kept.stamp.size))
        .Bind(3, kept.stamp.modified)
        .Bind(4, blob)
        .Run();
  }
  toKeep_.clear();
}

void SoundStore::Flush() {
  if (toKeep_.empty()) return;
  RequireWritable();
  try {
    WriteTransaction t(*db_);
    WriteKeptPrints();
    t.Commit();
  } catch (const SqliteError& e) {
    Refuse(e, kNotChanged);
  }
}

KeptPrintsOfFiles SoundStore::AllKeptPrints() {
  KeptPrintsOfFiles all;
  try {
    Statement s(*db_, "SELECT path, size, modified, prints FROM file_prints");
    while (s.Step()) {
      KeptPrints kept{{static_cast<std::uint64_t>(s.IntegerAt(1)), s.IntegerAt(2)}, {}};
      const auto blob = s.BlobAt(3);
      kept.prints.resize(blob.size() / 17);  // none, and each voice with an entry given its own
      for (std::size_t v = 0; v < kept.prints.size(); ++v) {
        if (blob[17 * v]) kept.prints[v] = PrintOfKey(blob.subspan(17 * v + 1, 16));
      }
      all.emplace(s.TextAt(0), std::move(kept));
    }
  } catch (const SqliteError& e) {
    Refuse(e, kNotRead);
  }
  return all;
}

SoundMarks SoundStore::Marks(const SoundFingerprint& sound) {
  SoundMarks marks;
  try {
    const SoundKey key = KeyOf(sound);
    Statement tags(
        *db_, "SELECT n.shown FROM sound_tag s JOIN tag_name n USING(folded) WHERE s.sound = ?1 ORDER BY s.folded");
    tags.Bind(1, key);
    while (tags.Step()) marks.tags.emplace_back(tags.TextAt(0));
    Statement note(*db_, "SELECT note FROM sound_note WHERE sound = ?1");
    note.Bind(1, key);
    if (note.Step()) marks.note = note.TextAt(0);
  } catch (const SqliteError& e) {
    Refuse(e, kNotRead);
  }
  return marks;
}

namespace {

// For a map keyed by strings that is searched by views of them.
struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

}  // namespace

MarksOfSounds SoundStore::AllMarks() {
  MarksOfSounds all;
  try {
    // The tags' shown forms first; the sounds' tags then come in the table's own order (by
    // sound, then folded form), without a join or a sort, each sound's gathered before they
    // are stored: one allocation for its list. The table has room for as many sounds as
    // there are rows from the start, counted on the index by tag (the smaller).
    std::unordered_map<std::string, std::string, TextHash, std::equal_to<>> shown;
    Statement names(*db_, "SELECT folded, shown FROM tag_name");
    while (names.Step()) shown.emplace(names.TextAt(0), names.TextAt(1));
    all.reserve(static_cast<std::size_t>(db_->Integer("SELECT count(*) FROM sound_tag INDEXED BY sound_tag_by_tag")));
    Statement tags(*db_, "SELECT sound, folded FROM sound_tag ORDER BY sound, folded");
    std::optional<SoundFingerprint> print;
    std::vector<std::string> gathered;
    const auto store = [&] {
      if (print && !gathered.empty()) all[*print].tags.assign(gathered.begin(), gathered.end());
      gathered.clear();
    };
    while (tags.Step()) {
      const auto next = PrintOfKey(tags.BlobAt(0));
      if (!next) continue;
      if (next != print) {
        store();
        print = next;
      }
      if (const auto name = shown.find(tags.TextAt(1)); name != shown.end()) gathered.push_back(name->second);
    }
    store();
    Statement notes(*db_, "SELECT sound, note FROM sound_note");
    while (notes.Step()) {
      if (const auto sound = PrintOfKey(notes.BlobAt(0))) all[*sound].note = notes.TextAt(1);
    }
  } catch (const SqliteError& e) {
    Refuse(e, kNotRead);
  }
  return all;
}

std::vector<std::string> SoundStore::TagsInUse() {
  std::vector<std::string> tags;
  try {
    Statement s(*db_, "SELECT shown FROM tag_name WHERE folded IN (SELECT folded FROM sound_tag) ORDER BY folded");
    while (s.Step()) tags.emplace_back(s.TextAt(0));
  } catch (const SqliteError& e) {
    Refuse(e, kNotRead);
  }
  return tags;
}

}  // namespace quorvan
