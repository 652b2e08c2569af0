/*
 * Checks saving a pane from the proposed name to the finished file. `PrepareSave` checks the pane
 * and proposes a path, `AfterSaveDialog` takes the user's choice and tells whether to stop, ask or
 * write, and `WritePaneFile` writes a new file and puts it in the target's place. The later tests
 * pass their own save steps into `WritePaneFile` to make a step fail or to act in the middle of a
 * save. After a refusal they look at the message, at what lies at the target and at the names in
 * the folder, so that leftovers show.
 */
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/socket.h>
#include <sys/sysmacros.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <thread>

#include "files/FileLock.h"
#include "app/OpenFile.h"
#include "app/SaveFile.h"
#include "app/Startup.h"
#include "system/Utf8Path.h"
#include "tests/support/FileBuilder.h"
#include "tests/support/HookedSteps.h"
#include "tests/support/TempDir.h"

namespace quorvan {
namespace {

// Makes an image of zero bytes with only the model text filled in and sets the index by hand.
// Nothing is parsed, so the length can be chosen freely as long as the model text fits.
Pane PaneOfLength(std::size_t length, const std::string& model) {
  Pane pane;
  pane.doc.image = FileImage(std::vector<Byte>(length));
  pane.doc.index.EvhdPos = 1;  // the model field at EVHD data+0
  pane.doc.image.Write(pane.doc.index.EvhdData(), std::span(reinterpret_cast<const Byte*>(model.data()), model.size()));
  pane.PanePath = "/music/big.yep";
  return pane;
}

TEST(PrepareSave, RefusesWithoutPathAndAtTheSizeLimit) {
  struct Case {
    std::size_t length;
    const char* model;
    const char* refusal;  // nullptr: allowed
  };
  // The limit itself is already too big. For the PSR-S650 it is 16777216 bytes (16 MiB), so
  // 16777215 passes; for the PSR-A2000 it is 67108864 (64 MiB). The DGX-650 passes at 16 MiB and
  // is refused at 64 MiB, so the smaller limit does not apply to it.
  const Case cases[] = {
      {16777215, "PSR-S650", nullptr},  {16777216, "PSR-S650", "File is too big."},
      {67108863, "PSR-A2000", nullptr}, {67108864, "PSR-A2000", "File is too big."},
      {16777216, "DGX-650", nullptr},   {67108864, "DGX-650", "File is too big."},
  };
  for (const auto& c : cases) {
    Pane pane = PaneOfLength(c.length, c.model);
    const Status status = PrepareSave(pane);
    if (c.refusal) {
      EXPECT_EQ(status.message(), c.refusal) << c.length << " " << c.model;
      // A refusal proposes no name, so the save path stays empty.
      EXPECT_EQ(pane.SavePath, "");
    } else {
      EXPECT_TRUE(status.ok()) << c.length << " " << c.model;
      EXPECT_EQ(pane.SavePath, "/music/big-new.yep");
    }
  }
  Pane cancelled = BlankPane(Model::S650);
  cancelled.PanePath.clear();
  EXPECT_EQ(PrepareSave(cancelled).message(), "Nothing to save.");
}

// Four characters go whatever they are: `voices.YEP1` loses `YEP1` and keeps its dot. A name
// shorter than four characters, such as `abc`, loses everything before `-new.yep` is added.
TEST(ProposedSaveName, DropsFourCharactersAndAddsNew) {
  EXPECT_EQ(ProposedSaveName("No name.yep"), "No name-new.yep");
  EXPECT_EQ(ProposedSaveName("/home/me/My voices.yep"), "/home/me/My voices-new.yep");
  EXPECT_EQ(ProposedSaveName("/home/me/voices.YEP1"), "/home/me/voices.-new.yep");
  EXPECT_EQ(ProposedSaveName("abc"), "-new.yep");
}

TEST(SaveDialog, CancelKeepsTheProposalAndChoiceDecidesTheNextStep) {
  test::TempDir dir;
  test::WriteText(dir / "exists.yep", "x");
  Pane pane = BlankPane(Model::S650);
  ASSERT_TRUE(PrepareSave(pane).ok());
  EXPECT_EQ(pane.SavePath, "No name-new.yep");
  std::string lastPath = "/programs/";

  // No value means the dialog was cancelled: the proposal stays in the pane and the last path is
  // not touched.
  EXPECT_EQ(AfterSaveDialog(pane, lastPath, std::nullopt), SaveNext::Stop);
  EXPECT_EQ(pane.SavePath, "No name-new.yep");
  EXPECT_EQ(lastPath, "/programs/");

  const std::string exists = (dir / "exists.yep").string();
  // The choice is stored before the user is asked about overwriting, so both paths already name
  // the existing file.
  EXPECT_EQ(AfterSaveDialog(pane, lastPath, exists), SaveNext::AskOverwrite);
  EXPECT_EQ(pane.SavePath, exists);
  EXPECT_EQ(lastPath, exists);

  const std::string fresh = (dir / "fresh.yep").string();
  EXPECT_EQ(AfterSaveDialog(pane, lastPath, fresh), SaveNext::Write);
  EXPECT_EQ(pane.SavePath, fresh);

  // A name typed without an extension is the .yep file of that name, asked about when there.
  EXPECT_EQ(AfterSaveDialog(pane, lastPath, (dir / "exists").string()), SaveNext::AskOverwrite);
  EXPECT_EQ(pane.SavePath, exists);
  EXPECT_EQ(lastPath, exists);
}

// The save dialog shows .yep files only: a name without an extension gets ".yep".
TEST(SaveDialog, NameWithoutExtensionGetsYep) {
  test::TempDir dir;
  // The folder must really exist: its name has no extension either, and only what is on disk tells
  // it from a file name to be completed.
  std::filesystem::create_directory(dir / "folder");
  const std::string folder = (dir / "folder").string();
  const struct {
    std::string typed, saved;
  } cases[] = {
      {"/home/me/no extension", "/home/me/no extension.yep"},
      {"plain", "plain.yep"},
      {"/home/me.d/voices", "/home/me.d/voices.yep"},  // a dot in a folder's name is no extension
      {"/home/me/voices.yep", "/home/me/voices.yep"},
      {"/home/me/voices.YEP", "/home/me/voices.YEP"},
      {"/home/me/voices.bak", "/home/me/voices.bak"},  // another extension, as typed
      {folder, folder},                                // a folder, refused by the write
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WithYepExtension(c.typed), c.saved) << c.typed;
    Pane pane = BlankPane(Model::S650);
    std::string lastPath;
    // The returned next step depends on which files exist and is ignored here; only the stored
    // paths matter.
    AfterSaveDialog(pane, lastPath, c.typed);
    EXPECT_EQ(pane.SavePath, c.saved) << c.typed;
    EXPECT_EQ(lastPath, c.saved) << c.typed;
  }
}

// Gives a pane with a valid two-voice document but no path and no file read, so each test sets the
// save path itself.
Pane PaneWithVoices() {
  test::TestFile f;
  f.voices = {{"Piano", 1, 2, 3}, {"Organ", 4, 5, 6}};
  f.entries = {{1, 2, 3}, {4, 5, 6}};
  Pane pane;
  pane.doc = test::BuildDocument(f);
  return pane;
}

TEST(WritePaneFile, WritesExactlyTheImageAndReopensTheSame) {
  test::TempDir dir;
  Pane pane = PaneWithVoices();
  for (const char* name : {"new.yep", "new.yep"}) {  // the second time replaces the file
    pane.SavePath = (dir / name).string();
    ASSERT_TRUE(WritePaneFile(pane).ok());
    EXPECT_EQ(test::ReadBytes(dir / name), pane.doc.image.Bytes());
  }
  // After two saves only the target is left, so neither of them kept a temporary file.
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"new.yep"});
  Pane reopened;
  reopened.PanePath = pane.SavePath;
  ASSERT_TRUE(LoadPaneFile(reopened).ok());
  EXPECT_EQ(reopened.doc, pane.doc);
}

#ifndef _WIN32  // POSIX permission bits and symbolic links
// Renaming a new file onto the link would replace the link itself, so the save has to find the
// real file first. The new file must also take over the old one's mode, here 0640, instead of the
// mode it was created with.
TEST(WritePaneFile, KeepsPermissionsAndWritesThroughLinks) {
  test::TempDir dir;
  test::WriteText(dir / "real.yep", "old");
  std::filesystem::permissions(dir / "real.yep", std::filesystem::perms(0640));
  std::filesystem::create_symlink(dir / "real.yep", dir / "link.yep");
  Pane pane = PaneWithVoices();
  pane.SavePath = (dir / "link.yep").string();
  ASSERT_TRUE(WritePaneFile(pane).ok());
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.yep"));
  EXPECT_EQ(test::ReadBytes(dir / "real.yep"), pane.doc.image.Bytes());
  EXPECT_EQ(std::filesystem::status(dir / "real.yep").permissions(), std::filesystem::perms(0640));
}
#endif

// Targets that cannot or must not be replaced: each is refused with its own reason, and
// whatever was there stays as it was, of the kind it was.
TEST(WritePaneFile, TargetsThatCannotBeReplacedAreRefusedWithTheirReason) {
  struct Case {
    const char* name;
    std::function<void(const test::TempDir&)> make;  // what is at d / "target.yep"
    std::string message;
  };
  // Shared by the FIFO, socket and device cases, which must all be refused for the same reason.
  const std::string notRegular = "The file could not be saved: Not a regular file.\nNo file was written.";
  const Case cases[] = {
      {"read-only file",
       [](const test::TempDir& d) {
         // On POSIX a rename needs write permission on the folder, not on the file it replaces, so
         // the save has to look at the file's own permissions to respect them.
         test::WriteText(d / "target.yep", "old");
         std::filesystem::permissions(d / "target.yep", std::filesystem::perms(0444));
       },
       "Remove the write protection please."},
      {"a directory", [](const test::TempDir& d) { std::filesystem::create_directory(d / "target.yep"); },
       "The file could not be saved: Is a directory.\nNo file was written."},
#ifndef _WIN32
      {"a FIFO", [](const test::TempDir& d) { ASSERT_EQ(::mkfifo((d / "target.yep").c_str(), 0644), 0); }, notRegular},
      {"a link to a FIFO",
       [](const test::TempDir& d) {
         ASSERT_EQ(::mkfifo((d / "fifo").c_str(), 0644), 0);
         // The link text is relative and is resolved from the link's own folder, so it leads to
         // the FIFO made beside it.
         std::filesystem::create_symlink("fifo", d / "target.yep");
       },
       notRegular},
      {"a socket",
       [](const test::TempDir& d) {
         // Binding creates the socket's entry in the folder, and that entry remains after the
         // descriptor is closed.
         const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
         sockaddr_un address{};
         address.sun_family = AF_UNIX;
         const std::string path = (d / "target.yep").string();
         // `sun_path` is a short fixed array. The path must be strictly shorter, so that at least
         // one of the zero bytes from `address{}` ends it.
         ASSERT_LT(path.size(), sizeof address.sun_path);
         std::copy(path.begin(), path.end(), address.sun_path);
         ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
         ::close(s);
       },
       notRegular},
      // A null device of its own (a FIFO where no device can be made): never a link to the
      // system's, which a save that failed to refuse it would replace.
      {"a link to a device",
       [](const test::TempDir& d) {
         // Making a device node usually needs privileges. Where it fails, the FIFO takes its place
         // and is refused with the same message.
         if (::mknod((d / "null").c_str(), S_IFCHR | 0666, ::makedev(1, 3)) != 0) {
           ASSERT_EQ(::mkfifo((d / "null").c_str(), 0644), 0);
         }
         std::filesystem::create_symlink("null", d / "target.yep");
       },
       notRegular},
      {"a link to no file",
       [](const test::TempDir& d) { std::filesystem::create_symlink("gone.yep", d / "target.yep"); },
       "The file could not be saved: A link to no file.\nNo file was written."},
#endif
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    c.make(dir);
    const auto namesBefore = dir.Names();
    // `symlink_status` looks at the entry itself, so a link replaced by a regular file is noticed.
    // `is_regular_file` follows links and keeps the byte comparison away from FIFOs, where a read
    // could block.
    const auto before = std::filesystem::symlink_status(dir / "target.yep").type();
    const auto bytesBefore = std::filesystem::is_regular_file(dir / "target.yep") ? test::ReadBytes(dir / "target.yep")
                                                                                  : std::vector<Byte>{};
    Pane pane = PaneWithVoices();
    pane.SavePath = (dir / "target.yep").string();
    EXPECT_EQ(WritePaneFile(pane).message(), c.message);
    // The list of names must be the same as before, which rules out both a vanished target and a
    // temporary file left behind.
    EXPECT_EQ(dir.Names(), namesBefore);
    EXPECT_EQ(std::filesystem::symlink_status(dir / "target.yep").type(), before);
    if (std::filesystem::is_regular_file(dir / "target.yep")) {
      EXPECT_EQ(test::ReadBytes(dir / "target.yep"), bytesBefore);
    }
  }
  Pane pane = PaneWithVoices();
  test::TempDir dir;
  pane.SavePath = (dir / "no such folder" / "x.yep").string();
  EXPECT_EQ(WritePaneFile(pane).message(),
            "The file could not be saved: Its folder does not exist.\nNo file was written.");
}

// Temporary files left by saves that were killed, of any name, neither stop a save nor are
// touched by it.
TEST(WritePaneFile, StaleTemporaryFilesDoNotStandInTheWay) {
  test::TempDir dir;
  std::vector<std::string> names = {"v.yep"};
  // Makes `.v.yep.0.tmp` to `.v.yep.99.tmp` next to the target, which is itself the first name in
  // the list.
  for (int n = 0; n < 100; ++n) names.push_back(".v.yep." + std::to_string(n) + ".tmp");
  for (const std::string& name : names) test::WriteText(dir / name, "stale");
  Pane pane = PaneWithVoices();
  pane.SavePath = Utf8Text(dir / "v.yep");
  const Status status = WritePaneFile(pane);
  ASSERT_TRUE(status.ok()) << status.message();
  EXPECT_EQ(test::ReadBytes(dir / "v.yep"), pane.doc.image.Bytes());
  // Compares the last stale file with the first, numbers 99 and 0, which began with the same text;
  // writing into just one of them would show.
  EXPECT_EQ(test::ReadBytes(dir / names.back()), test::ReadBytes(dir / names[1]));
  // The count stays at 101: the target and the hundred stale files, with nothing added or removed.
  EXPECT_EQ(dir.Names().size(), names.size());
}

// The name of the new file does not grow with the target's: a target of the longest name the
// file system takes is saved, over an old file and anew.
TEST(WritePaneFile, TheLongestFileNameCanBeSaved) {
  test::TempDir dir;
  // 251 characters and the four of `.yep` make 255, the usual limit for one name. A temporary name
  // formed by adding to the target's would be too long to create.
  const std::string longest = std::string(251, 'v') + ".yep";
  Pane pane = PaneWithVoices();
  pane.SavePath = (dir / longest).string();
  // The first round makes the file anew and the second replaces it.
  for (int round = 0; round < 2; ++round) {
    const Status status = WritePaneFile(pane);
    ASSERT_TRUE(status.ok()) << status.message();
    EXPECT_EQ(test::ReadBytes(dir / longest), pane.doc.image.Bytes());
  }
  EXPECT_EQ(dir.Names(), std::vector<std::string>{longest});
}

// The system's steps, with one of them failing as a full disk or an I/O error would.
class FailingSteps final : public SaveSteps {
 public:
  // The values stand in the order of the save, and the failure test relies on it: from `kWrite`
  // on, the new file has been created.
  enum Step { kReplaceable, kCreate, kWrite, kSync, kClose, kRename, kNone };
  explicit FailingSteps(Step fail) : fail_(fail) {}

  // The real inspection runs first, so `found` is filled in even when an error is reported in its
  // place.
  std::error_code Inspect(const std::filesystem::path& t, SaveTarget& found) override {
    const std::error_code ec = real_.Inspect(t, found);
    return fail_ == kReplaceable ? Error(EACCES) : ec;
  }
  // The simulated failure comes before the real call, so no file is made and `folder_` stays
  // empty. Otherwise the folder is noted before the new file is created in it.
  std::error_code Create(const SaveTarget& t) override {
    if (fail_ == kCreate) return Error(EROFS);
    folder_ = t.file.parent_path();
    return real_.Create(t);
  }
  // Half of the bytes really reach the new file before the error, so the save has a partly written
  // file to clear away.
  std::error_code Write(std::span<const Byte> bytes) override {
    if (fail_ != kWrite) return real_.Write(bytes);
    (void)real_.Write(bytes.first(bytes.size() / 2));  // part of the bytes, then the disk is full
    return Error(ENOSPC);
  }
  std::error_code Sync() override { return fail_ == kSync ? Error(EIO) : real_.Sync(); }
  // The file is really closed before the failure is reported; otherwise its descriptor would stay
  // open.
  std::error_code Close(const SaveTarget& t) override {
    const std::error_code ec = real_.Close(t);
    return fail_ == kClose ? Error(EIO) : ec;
  }
  // The failing case never calls the real replacement, so the target is not touched and the
  // finished new file is left to be discarded.
  std::error_code Replace(const SaveTarget& t, const FileIdentity* expected) override {
    return fail_ == kRename ? Error(EXDEV) : real_.Replace(t, expected);
  }
  // Passed on unchanged even when a step failed, so the check for leftovers tests the real
  // removal.
  void Discard() override { real_.Discard(); }

  std::filesystem::path folder_;  // where the new file was made

 private:
  static std::error_code Error(int e) { return {e, std::generic_category()}; }
  Step fail_;
  SaveSteps& real_ = SystemSaveSteps();
};

TEST(WritePaneFile, AFailureAtAnyStepLeavesTheOldFileAndNoTemporaryFile) {
  struct Case {
    FailingSteps::Step step;
    const char* message;  // part of the message
  };
  // `EACCES` from the inspection and `EROFS` from the creation lead to the same advice about write
  // protection; the later errors must appear in the system's own words.
  const Case cases[] = {
      {FailingSteps::kReplaceable, "Remove the write protection please."},
      {FailingSteps::kCreate, "Remove the write protection please."},
      {FailingSteps::kWrite, "No space left on device"},
      {FailingSteps::kSync, "Input/output error"},
      {FailingSteps::kClose, "Input/output error"},
      {FailingSteps::kRename, "cross-device"},
  };
  for (const auto& c : cases) {
    test::TempDir dir;
    const std::vector<Byte> old = {'E', 'V', 'H', 'D', 'o', 'l', 'd'};
    test::WriteBytes(dir / "voices.yep", old);
    Pane pane = PaneWithVoices();
    pane.SavePath = (dir / "voices.yep").string();
    FailingSteps steps(c.step);
    const Status status = WritePaneFile(pane, steps);
    ASSERT_FALSE(status.ok()) << c.step;
    EXPECT_NE(status.message().find(c.message), std::string::npos) << c.step << ": " << status.message();
    EXPECT_EQ(test::ReadBytes(dir / "voices.yep"), old) << c.step;
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"voices.yep"}) << c.step;
    // The first two cases fail before a file is made, so there is no folder to compare. For the
    // others the new file must be in the target's folder, because a rename cannot cross file
    // systems.
    if (c.step >= FailingSteps::kWrite) {
      EXPECT_EQ(steps.folder_, dir.path()) << "the temporary file lies beside the target";
    }
  }
}

// Another program's change to the file a pane was read from, made after the read or while
// the pane is being saved over it: the save refuses and the other change stays, unless the
// user chose to overwrite it.
TEST(WritePaneFile, ASaveOverTheFileReadRefusesWhenThatChangedOnDisk) {
  const std::vector<Byte> theirs = {'E', 'V', 'H', 'D', 't', 'h', 'e', 'i', 'r', 's'};
  struct Case {
    const char* name;
    bool duringTheSave;
    std::function<void(const std::filesystem::path&)> change;
  };
  // The write time is set two seconds past the old one, so the change shows even if both writes
  // fall within one tick of the file system's clock.
  const auto rewrite = [&](const std::filesystem::path& p) {
    const auto time = std::filesystem::last_write_time(p);
    test::WriteBytes(p, theirs);
    std::filesystem::last_write_time(p, time + std::chrono::seconds(2));
  };
  // Same length and write time, so that only the file's identity tells.
  const auto replace = [&](const std::filesystem::path& p) {
    // Only the first ten bytes are overwritten with theirs; the rest stays, and with it the
    // length.
    std::vector<Byte> same = test::ReadBytes(p);
    std::copy(theirs.begin(), theirs.end(), same.begin());
    const auto time = std::filesystem::last_write_time(p);
    // The bytes go into a second file that is then renamed over the first. Rewriting in place
    // would keep the file's identity, the one thing meant to differ.
    std::filesystem::path other = p;
    other += ".other";
    test::WriteBytes(other, same);
    // The old time is set before the rename, which leaves a file's write time as it is.
    std::filesystem::last_write_time(other, time);
    std::filesystem::rename(other, p);
  };
  const Case cases[] = {
      {"rewritten", false, rewrite},
      {"replaced by a file of the same length and time", false, replace},
      {"removed", false, [](const std::filesystem::path& p) { std::filesystem::remove(p); }},
      {"rewritten while the save writes", true, rewrite},
      {"replaced while the save writes", true, replace},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    test::WriteBytes(dir / "v.yep", test::BuildFile(test::TestFile{.voices = {{"Piano"}}, .entries = {{}}}));
    Pane pane;
    pane.PanePath = pane.SavePath = Utf8Text(dir / "v.yep");
    ASSERT_TRUE(LoadPaneFile(pane).ok());
    // Only the document is exchanged, so the pane keeps what it learned about the file when it was
    // loaded.
    pane.doc = PaneWithVoices().doc;           // the edits of the pane
    // Stays empty when the file was removed, which later decides whether bytes or absence are
    // checked.
    std::optional<std::vector<Byte>> changed;  // the file as the other program left it
    const auto change = [&] {
      c.change(dir / "v.yep");
      if (std::filesystem::exists(dir / "v.yep")) changed = test::ReadBytes(dir / "v.yep");
    };
    test::HookedSteps steps;
    if (c.duringTheSave) {
      // The change comes after the new bytes are written but before they replace the target, so a
      // check made only at the start of the save would miss it.
      steps.after = [&](test::SaveStep s) {
        if (s == test::SaveStep::Write) change();
      };
    } else {
      change();
      // A change made before the save can already be seen without writing anything.
      EXPECT_TRUE(SavePathChangedOnDisk(pane));
    }
    EXPECT_EQ(WritePaneFile(pane, steps).message(), "The file changed on disk since it was read; nothing was written.");
    if (changed) {
      EXPECT_EQ(test::ReadBytes(dir / "v.yep"), *changed);
    } else {
      EXPECT_FALSE(std::filesystem::exists(dir / "v.yep"));
    }
    // One name when their file is there, none when it was removed; a leftover temporary file would
    // add another.
    EXPECT_EQ(dir.Names().size(), changed ? 1u : 0u) << "only their file";

    // The third argument allows overwriting, also when the file is gone and has to be made anew.
    // The system's own steps are used, so the hook cannot change the file a second time.
    ASSERT_TRUE(WritePaneFile(pane, SystemSaveSteps(), true).ok());  // the user chose to overwrite it
    EXPECT_EQ(test::ReadBytes(dir / "v.yep"), pane.doc.image.Bytes());
    // After the forced save the pane must know the file it has just written, or its next save
    // would be refused.
    EXPECT_FALSE(SavePathChangedOnDisk(pane));
  }
}

// A command that read the file and holds its lock until its rename: the save waits for it,
// then finds the file changed, and the command's edit stays.
TEST(WritePaneFile, ASaveWaitsForTheWriterThatHoldsTheLockAndThenRefuses) {
  test::TempDir dir;
  test::WriteBytes(dir / "v.yep", test::BuildFile(test::TestFile{.voices = {{"Piano"}}, .entries = {{}}}));
  Pane pane;
  pane.PanePath = pane.SavePath = Utf8Text(dir / "v.yep");
  ASSERT_TRUE(LoadPaneFile(pane).ok());
  pane.doc = PaneWithVoices().doc;
  // Taken after the pane was loaded, so that the pane knows the file as it was before the other
  // writer's edit.
  FileLock theirs = FileLock::Acquire(dir / "v.yep");
  ASSERT_TRUE(theirs.Held());
  // Atomic because the saving thread sets it while this thread reads it.
  std::atomic<bool> started{false};
  test::HookedSteps steps;
  steps.before = [&](test::SaveStep s) {
    // Inspecting the target must come after getting the lock. If it came first, the save would
    // judge the file as it was before the other writer finished.
    if (s == test::SaveStep::Inspect) started = true;
    return std::optional<std::error_code>();
  };
  // Written by the saving thread and read only after `join`, so it needs no protection of its own.
  Status saved = Status::Ok();
  std::thread save([&] { saved = WritePaneFile(pane, steps); });
  // Gives the save 300 ms to reach its inspection, which it must not do while the lock is held.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_FALSE(started) << "the save did not wait for the lock";
  const std::vector<Byte> edited = test::BuildFile(test::TestFile{.voices = {{"Their edit"}}, .entries = {{}}});
  test::WriteBytes(dir / "new.tmp", edited);
  // The edit is put in place while the lock is still held, so the save cannot see the file between
  // the two states.
  std::filesystem::rename(dir / "new.tmp", dir / "v.yep");
  // Assigning an empty lock gives up the held one. This must come before `join`, since the save is
  // waiting for it.
  theirs = FileLock();
  save.join();
  EXPECT_EQ(saved.message(), "The file changed on disk since it was read; nothing was written.");
  EXPECT_EQ(test::ReadBytes(dir / "v.yep"), edited);
}

// The pane's own saves are no change by another: saving again, elsewhere and back.
TEST(WritePaneFile, ThePanesOwnSavesAreNotChangesOnDisk) {
  test::TempDir dir;
  test::WriteBytes(dir / "v.yep", test::BuildFile(test::TestFile{.voices = {{"Piano"}}, .entries = {{}}}));
  Pane pane;
  pane.PanePath = Utf8Text(dir / "v.yep");
  ASSERT_TRUE(LoadPaneFile(pane).ok());
  pane.doc = PaneWithVoices().doc;
  // The second round saves over the pane's own output, the third goes to a new name and the last
  // comes back to a file the pane wrote earlier. Each save must therefore update what the pane
  // takes as the known state.
  for (const char* name : {"v.yep", "v.yep", "other.yep", "v.yep"}) {
    pane.SavePath = Utf8Text(dir / name);
    // On its turn `other.yep` does not exist yet. That is no change, unlike the removal of a file
    // the pane had read.
    EXPECT_FALSE(SavePathChangedOnDisk(pane)) << name;
    const Status status = WritePaneFile(pane);
    EXPECT_TRUE(status.ok()) << name << ": " << status.message();
  }
  EXPECT_EQ(test::ReadBytes(dir / "v.yep"), pane.doc.image.Bytes());
}

}  // namespace
}  // namespace quorvan
