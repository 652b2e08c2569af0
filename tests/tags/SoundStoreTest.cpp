// The store of the sounds' marks: tags and notes by fingerprint, its schema, its daily
// backups, and a damaged store moved aside.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "tags/Sqlite.h"
#include "tags/SoundStore.h"
#include "tests/support/TempDir.h"

namespace quorvan {
namespace {

using namespace std::chrono_literals;

// The low half comes first in the braces: kA is low 1, high 0xA.
const SoundFingerprint kA{1, 0xA}, kB{2, 0xB}, kC{3, 0xC};

// Opens sounds.sqlite in `dir`, so two of these on one folder are two connections to the same
// store.
struct Store {
  explicit Store(const test::TempDir& dir, StoreOptions options = {})
      : store(dir / "sounds.sqlite", notices, options) {}
  // Must stay above `store`: members are initialised in the order they are declared, and the
  // store's constructor is handed this list.
  std::vector<std::string> notices;
  SoundStore store;
};

std::vector<std::string> Strings(std::initializer_list<const char*> list) { return {list.begin(), list.end()}; }

TEST(SoundStore, TagsAreAddedAndRemovedPerSoundAlikeButForCaseShownAsFirstTyped) {
  test::TempDir dir;
  Store s(dir);
  const SoundFingerprint ab[] = {kA, kB};
  s.store.AddTags(ab, Strings({"Warm", "live set"}));
  // kB already has "Warm", so "WARM" adds no second tag and does not change the spelling shown.
  s.store.AddTags(std::span(&kB, 1), Strings({"WARM", "Ärger", "favourite"}));
  EXPECT_EQ(s.store.Marks(kA), (SoundMarks{Strings({"live set", "Warm"}), ""}));
  // In folded order: "favourite", "live set", "warm", "ärger".
  EXPECT_EQ(s.store.Marks(kB), (SoundMarks{Strings({"favourite", "live set", "Warm", "Ärger"}), ""}));
  EXPECT_TRUE(s.store.Marks(kC).Empty());
  EXPECT_EQ(s.store.TagsInUse(), Strings({"favourite", "live set", "Warm", "Ärger"}));

  // Takes the tag from both sounds that had it, whatever the case it is typed in; with its last
  // sound gone, its spelling "Warm" is forgotten too.
  s.store.RemoveTags(ab, Strings({"wArM"}));
  EXPECT_EQ(s.store.Marks(kA).tags, Strings({"live set"}));
  EXPECT_EQ(s.store.Marks(kB).tags, Strings({"favourite", "live set", "Ärger"}));
  // No sound has it any more: typed anew, it is shown as then typed.
  s.store.AddTags(std::span(&kC, 1), Strings({"WARM"}));
  EXPECT_EQ(s.store.Marks(kC).tags, Strings({"WARM"}));

  // The good tag stands before the bad one, so a store that wrote the tags one by one would have
  // left "good" behind.
  EXPECT_THROW(s.store.AddTags(ab, Strings({"good", "bad,tag"})), StoreError);
  EXPECT_EQ(s.store.Marks(kA).tags, Strings({"live set"})) << "a refused tag refuses the whole edit";
}

TEST(SoundStore, ANoteIsSetReplacedAndRemovedByAnEmptyOne) {
  test::TempDir dir;
  Store s(dir);
  s.store.SetNote(kA, "from pack 3\nneeds the sustain pedal");
  s.store.SetNote(kB, "first");
  s.store.SetNote(kB, "second");
  EXPECT_EQ(s.store.Marks(kA).note, "from pack 3\nneeds the sustain pedal");
  EXPECT_EQ(s.store.Marks(kB).note, "second");
  // kA has no tags, so without its note it has no marks at all.
  s.store.SetNote(kA, "");
  EXPECT_TRUE(s.store.Marks(kA).Empty());
  // One character over the limit of 2000; the refused note must not take the place of the one
  // already there.
  EXPECT_THROW(s.store.SetNote(kB, std::string(2001, 'x')), StoreError);
  EXPECT_EQ(s.store.Marks(kB).note, "second");
}

TEST(SoundStore, AMergeUnitesTagsAndKeepsTheStoresNote) {
  test::TempDir dir;
  Store s(dir);
  s.store.AddTags(std::span(&kA, 1), Strings({"Warm"}));
  s.store.SetNote(kA, "mine");
  // kA has "Warm" and a note, so the merge brings it only "Pad": "warm" is the same tag and the
  // store's spelling stays. kB has no note to keep and takes the one merged in.
  s.store.Merge({{kA, {Strings({"warm", "Pad"}), "theirs"}}, {kB, {Strings({"Bright"}), "theirs too"}}});
  const MarksOfSounds all = s.store.AllMarks();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all.at(kA), (SoundMarks{Strings({"Pad", "Warm"}), "mine"}));
  EXPECT_EQ(all.at(kB), (SoundMarks{Strings({"Bright"}), "theirs too"}));
}

TEST(SoundStore, TheSchemaHasItsVersionAndTheStoreItsWriteAheadLog) {
  test::TempDir dir;
  { Store s(dir); }
  // Looked at through a connection of its own after the store is closed: SQLite records both the
  // version and the write-ahead mode in the file, so they outlast the connection that set them.
  Database db(dir / "sounds.sqlite", true);
  EXPECT_EQ(db.Integer("PRAGMA user_version"), SoundStore::kSchemaVersion);
  EXPECT_EQ(db.Text("PRAGMA journal_mode"), "wal");
  EXPECT_EQ(
      db.Integer(
          "SELECT count(*) FROM sqlite_schema WHERE name IN ('tag_name', 'sound_tag', 'sound_note', 'file_prints')"),
      4);
}

TEST(SoundStore, AStoreOfVersion1IsMigratedWithItsMarks) {
  test::TempDir dir;
  {
    // The store as version 1 made it.
    Database db(dir / "sounds.sqlite", false);
    // These tables lack file_prints, which the current schema has. The 16-byte key is the high
    // half and then the low, so 000000000000000a and 0000000000000001 are kA.
    db.Execute(
        "CREATE TABLE tag_name(folded TEXT PRIMARY KEY, shown TEXT NOT NULL) WITHOUT ROWID;"
        "CREATE TABLE sound_tag(sound BLOB NOT NULL CHECK(length(sound) = 16), folded TEXT NOT NULL REFERENCES tag_name,"
        " PRIMARY KEY(sound, folded)) WITHOUT ROWID;"
        "CREATE INDEX sound_tag_by_tag ON sound_tag(folded);"
        "CREATE TABLE sound_note(sound BLOB PRIMARY KEY CHECK(length(sound) = 16), note TEXT NOT NULL) WITHOUT ROWID;"
        "INSERT INTO tag_name VALUES('warm', 'Warm');"
        "INSERT INTO sound_tag VALUES(x'000000000000000a0000000000000001', 'warm');"
        "INSERT INTO sound_note VALUES(x'000000000000000a0000000000000001', 'kept');"
        "PRAGMA user_version = 1;");
  }
  // Opening the store is what migrates it; no other call is needed before its marks are read.
  Store s(dir);
  EXPECT_EQ(s.store.Marks(kA), (SoundMarks{Strings({"Warm"}), "kept"}));
  // Uses the table that version 1 did not have, so a migration that only raised the version number
  // would fail here.
  s.store.KeepPrints(dir / "a.yep", {{10, 20}, {kA}});
  s.store.Flush();
  EXPECT_EQ(s.store.AllKeptPrints().size(), 1u);
  Database db(dir / "sounds.sqlite", true);
  EXPECT_EQ(db.Integer("PRAGMA user_version"), 2);
}

TEST(SoundStore, AFilesPrintsAreKeptWithTheNextEditOrAFlush) {
  test::TempDir dir;
  Store s(dir);
  // The middle entry has no fingerprint; it must come back empty and in its place, as the entries
  // are told apart by position.
  const KeptPrints a{{1000, 77}, {kA, std::nullopt, kB}}, b{{20, 5}, {kC}};
  s.store.KeepPrints(dir / "a.yep", a);
  // A second store on the same file sees what has been written there, not what the first still
  // holds in memory.
  EXPECT_TRUE(Store(dir).store.AllKeptPrints().empty()) << "written before an edit";
  s.store.AddTags(std::span(&kC, 1), Strings({"warm"}));
  // Kept after the last edit, so it is the Flush that writes it. The path goes through "sub", a
  // folder this test never makes, and is looked up below without it: both spellings must give one
  // key.
  s.store.KeepPrints(dir / "sub" / ".." / "b.yep", b);
  s.store.Flush();
  const KeptPrintsOfFiles kept = Store(dir).store.AllKeptPrints();
  ASSERT_EQ(kept.size(), 2u);
  const KeptPrints& keptA = kept.at(KeptPathKey(dir / "a.yep"));
  EXPECT_EQ(keptA.stamp, a.stamp);
  EXPECT_EQ(keptA.prints, a.prints);
  EXPECT_EQ(kept.at(KeptPathKey(dir / "b.yep")).prints, b.prints);
  // Kept anew, a file's prints replace the old ones.
  s.store.KeepPrints(dir / "a.yep", b);
  s.store.Flush();
  // `b` has the stamp {20, 5} where a.yep had {1000, 77}, so the stamp alone tells whether the old
  // entry was replaced.
  EXPECT_EQ(Store(dir).store.AllKeptPrints().at(KeptPathKey(dir / "a.yep")).stamp, b.stamp);
}

TEST(SoundStore, AStoreOfANewerSchemaIsReadButNeverEdited) {
  test::TempDir dir;
  {
    Store s(dir);
    s.store.AddTags(std::span(&kA, 1), Strings({"warm"}));
  }
  {
    Database db(dir / "sounds.sqlite", false);
    // Raises the number and leaves the tables as they are, so the marks can still be read though
    // the version is above kSchemaVersion.
    db.Execute("PRAGMA user_version = 99");
  }
  Store s(dir);
  // A newer store is not taken for a damaged one: it stays in place and no notice is given.
  EXPECT_TRUE(s.notices.empty());
  EXPECT_EQ(s.store.Marks(kA).tags, Strings({"warm"}));
  try {
    s.store.AddTags(std::span(&kA, 1), Strings({"cold"}));
    // Reached only if the edit did not throw. The exception is caught by hand because its message
    // is checked as well.
    ADD_FAILURE() << "edited";
  } catch (const StoreError& e) {
    EXPECT_NE(std::string(e.what()).find("newer"), std::string::npos) << e.what();
  }
  EXPECT_EQ(s.store.Marks(kA).tags, Strings({"warm"}));
}

// The backups beside the store, oldest first.
std::vector<std::filesystem::path> Backups(const test::TempDir& dir) {
  std::vector<std::filesystem::path> found;
  for (const std::string& name : dir.Names()) {
    if (name.starts_with("sounds.sqlite.backup-")) found.push_back(dir / name);
  }
  // Names sort from oldest to newest only as long as what follows "backup-" sorts by date.
  std::sort(found.begin(), found.end());
  return found;
}

TEST(SoundStore, OpenedOnADayWithoutABackupItIsCopiedAndTheNewestThreeKept) {
  test::TempDir dir;
  // The store takes its time from the options, so five days pass here without waiting.
  const auto first = std::chrono::system_clock::now();
  for (int day = 1; day <= 5; ++day) {
    Store s(dir, {.now = first + 24h * day});
    s.store.AddTags(std::span(&kA, 1), std::vector<std::string>{"day " + std::to_string(day)});
    Store again(dir, {.now = first + 24h * day + 1h});  // the same day: no second copy
  }
  const auto backups = Backups(dir);
  ASSERT_EQ(backups.size(), 3u);
  // Each copy was made as the store was opened that day, before that day's tag.
  for (std::size_t i = 0; i < backups.size(); ++i) {
    // Day n's copy holds the n - 1 tags of the days before it. Of five days the copies of days 3,
    // 4 and 5 are left, with 2, 3 and 4 tags, which is i + 2 for i = 0, 1 and 2.
    std::vector<std::string> notices;
    SoundStore copy(backups[i], notices, {.readOnly = true});
    EXPECT_EQ(copy.Marks(kA).tags.size(), i + 2) << backups[i];
  }
}

// Damage done to a closed store with some tags.
struct Damage {
  const char* name;
  // A plain function pointer, so the lambdas given for it cannot capture anything.
  void (*harm)(const std::filesystem::path& store);
  bool nextDay;  // opened on the next day (checked whole then), else used on the same day
};

// Keeps the file's length and fills it with one byte value from `from` to the end. From 0 the
// SQLite header is lost; from 4096, one page of SQLite's default size, the header stays and the
// damage lies in what follows.
void Overwrite(const std::filesystem::path& file, std::size_t from) {
  std::vector<Byte> bytes = test::ReadBytes(file);
  // Without this a short file would give the fill a start beyond its end. An ASSERT leaves only
  // this function, not the test that called it, and needs it to return void.
  ASSERT_GT(bytes.size(), from);
  std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(from), bytes.end(), Byte{0x5A});
  test::WriteBytes(file, bytes);
}

TEST(SoundStore, ADamagedStoreIsMovedAsideWithANoticeAndAFreshOneStarted) {
  const Damage damages[] = {
      {"not SQLite", [](const std::filesystem::path& f) { test::WriteText(f, "tags: warm, bright\n"); }, false},
      {"its header overwritten", [](const std::filesystem::path& f) { Overwrite(f, 0); }, false},
      {"its tables overwritten, opened the next day", [](const std::filesystem::path& f) { Overwrite(f, 4096); }, true},
      {"its tables overwritten, used the same day", [](const std::filesystem::path& f) { Overwrite(f, 4096); }, false},
  };
  const auto today = std::chrono::system_clock::now();
  for (const Damage& d : damages) {
    SCOPED_TRACE(d.name);
    test::TempDir dir;
    const std::filesystem::path file = dir / "sounds.sqlite";
    {
      Store s(dir, {.now = today});
      std::vector<SoundFingerprint> many;
      // 300 sounds with two tags each are 600 rows, enough to reach well past the first 4096 bytes
      // that two of the damages spare.
      for (std::uint64_t i = 0; i < 300; ++i) many.push_back({i, i});
      s.store.AddTags(many, Strings({"warm", "bright"}));
    }
    d.harm(file);
    // Read after the harm, to show below that the file set aside is the damaged one byte for byte,
    // with no repair tried on it.
    const std::vector<Byte> damaged = test::ReadBytes(file);
    std::vector<std::string> notices;
    std::optional<SoundStore> store(std::in_place, file, notices, StoreOptions{.now = d.nextDay ? today + 24h : today});
    // The damage may be found at opening, which gives a notice, or at the first read, which
    // throws. The message of the second way is put among the notices so that the same checks serve
    // both.
    if (notices.empty()) {  // found when it is used: that read is refused
      try {
        store->Marks({1, 1});
        ADD_FAILURE() << "read from a damaged store";
      } catch (const StoreError& e) {
        notices.push_back(e.what());
      }
    }
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NE(notices[0].find("damaged"), std::string::npos) << notices[0];
    EXPECT_NE(notices[0].find("moved aside as sounds.sqlite.damaged-"), std::string::npos) << notices[0];
    std::vector<std::filesystem::path> aside;
    for (const std::string& name : dir.Names()) {
      // The write-ahead log may be moved along with the store; only the main file is counted.
      if (name.starts_with("sounds.sqlite.damaged-") && !name.ends_with("-wal")) aside.push_back(dir / name);
    }
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(test::ReadBytes(aside[0]), damaged);
    // {1, 1} had two tags before the damage, so no marks means a fresh store. The same object goes
    // on working after the refused read, without being opened again.
    EXPECT_TRUE(store->Marks({1, 1}).Empty());
    store->AddTags(std::span(&kA, 1), Strings({"fresh"}));
    EXPECT_EQ(store->Marks(kA).tags, Strings({"fresh"}));
  }
}

}  // namespace
}  // namespace quorvan
