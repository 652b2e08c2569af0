// The save under every fault it can meet: each step failing with each kind of error, and
// each interruption (SIGINT, SIGTERM, SIGHUP, SIGKILL) arriving before and after each step,
// over an existing file and onto a new name. Afterwards the target holds either its old
// bytes or, once the save replaced it, exactly the new ones, and nothing else is left in the
// folder; the new file is never readable by others while it is written.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "files/AtomicWrite.h"
#include "tests/support/FileBuilder.h"
#include "tests/support/HookedSteps.h"
#include "tests/support/TempDir.h"

namespace quorvan {
namespace {

const std::vector<Byte> kOld = {'E', 'V', 'H', 'D', 'o', 'l', 'd'};

std::vector<Byte> NewBytes() {
  test::TestFile f;
  f.voices = {{"Piano", 0, 112, 0}, {"Organ", 0, 112, 1}};
  f.entries = {{0, 112, 0, {}}, {0, 112, 1, {}}};
  return test::BuildFile(f);
}

const char* Name(test::SaveStep step) {
  constexpr const char* kNames[] = {"inspect", "create", "write", "sync", "close", "replace"};
  return kNames[static_cast<int>(step)];
}

TEST(SaveInterrupt, AFailingStepLeavesTheOldFileAndNothingElse) {
  const int errors[] = {EACCES, EPERM, EROFS, EMFILE, ENOSPC, EDQUOT, EIO, ENAMETOOLONG};
  const std::vector<Byte> bytes = NewBytes();
  for (const bool existed : {true, false}) {
    for (const test::SaveStep step : test::kSaveSteps) {
      for (const int error : errors) {
        SCOPED_TRACE(std::string(Name(step)) + " fails with " + std::strerror(error) + (existed ? "" : ", a new file"));
        test::TempDir dir;
        if (existed) test::WriteBytes(dir / "v.yep", kOld);
        test::HookedSteps steps;
        steps.before = [&](test::SaveStep s) -> std::optional<std::error_code> {
          if (s == step) return std::error_code(error, std::generic_category());
          return std::nullopt;
        };
        const Status status = WriteFileAtomically(dir / "v.yep", bytes, steps);
        ASSERT_FALSE(status.ok());
        // Write protection shows when the target is looked at or the new file is made; a new
        // file refused by permissions names the folder it was to go into.
        const bool refused = error == EACCES || error == EPERM;
        const bool protection =
            (refused || error == EROFS) && (step == test::SaveStep::Inspect || step == test::SaveStep::Create);
        if (protection && refused && step == test::SaveStep::Create) {
          EXPECT_EQ(status.message(), "No permission to write in " + Utf8Text(dir.path()) + ".");
        } else if (protection) {
          EXPECT_EQ(status.message(), kWriteProtected);
        } else {
          EXPECT_NE(status.message().find(std::strerror(error)), std::string::npos) << status.message();
          // What was there is known once the target was looked at.
          const bool known = existed && step != test::SaveStep::Inspect;
          EXPECT_TRUE(status.message().ends_with(known ? "\nThe file on disk is unchanged." : "\nNo file was written."))
              << status.message();
        }
        EXPECT_EQ(dir.Names(), existed ? std::vector<std::string>{"v.yep"} : std::vector<std::string>{});
        if (existed) {
          EXPECT_EQ(test::ReadBytes(dir / "v.yep"), kOld);
        }
      }
    }
  }
}

// In a child process: the save, with `signal` raised before or after `step`.
[[noreturn]] void SaveInterrupted(const std::filesystem::path& target, const std::vector<Byte>& bytes,
                                  test::SaveStep step, bool after, int signal) {
  test::HookedSteps steps;
  steps.before = [&](test::SaveStep s) -> std::optional<std::error_code> {
    if (s == step && !after) ::raise(signal);
    return std::nullopt;
  };
  steps.after = [&](test::SaveStep s) {
    if (s == step && after) ::raise(signal);
  };
  (void)WriteFileAtomically(target, bytes, steps);
  std::_Exit(0);  // not interrupted
}

TEST(SaveInterrupt, AnInterruptionAtAnyStepLeavesOneWholeFileAndNothingElse) {
  const std::vector<Byte> bytes = NewBytes();
  for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGKILL}) {
    for (const bool existed : {true, false}) {
      for (const test::SaveStep step : test::kSaveSteps) {
        for (const bool after : {false, true}) {
          // SIGKILL cannot be handled: from the moment the new file has a name until it
          // replaces the old one, it stays behind.
          if (signal == SIGKILL && ((step == test::SaveStep::Close && after) || step == test::SaveStep::Replace))
            continue;
          SCOPED_TRACE(std::string(strsignal(signal)) + (after ? " after " : " before ") + Name(step) +
                       (existed ? "" : ", a new file"));
          test::TempDir dir;
          if (existed) test::WriteBytes(dir / "v.yep", kOld);
          EXPECT_EXIT(SaveInterrupted(dir / "v.yep", bytes, step, after, signal), ::testing::KilledBySignal(signal),
                      "");
          const bool replaced = step == test::SaveStep::Replace && after;
          if (existed || replaced) {
            ASSERT_EQ(dir.Names(), std::vector<std::string>{"v.yep"});
            EXPECT_EQ(test::ReadBytes(dir / "v.yep"), replaced ? bytes : kOld);
          } else {
            EXPECT_EQ(dir.Names(), std::vector<std::string>{});
          }
        }
      }
    }
  }
}

// The modes of the files this process has open in `folder`.
std::vector<mode_t> OpenModesIn(const std::filesystem::path& folder) {
  std::vector<mode_t> modes;
  for (const auto& fd : std::filesystem::directory_iterator("/proc/self/fd")) {
    std::error_code ec;
    const std::filesystem::path file = std::filesystem::read_symlink(fd.path(), ec);
    struct stat st;
    if (!ec && file.parent_path() == folder && ::stat(fd.path().c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
      modes.push_back(st.st_mode & 07777);
    }
  }
  return modes;
}

TEST(SaveInterrupt, TheNewFileIsPrivateUntilItIsCompleteThenTakesItsFinalMode) {
  const std::vector<Byte> bytes = NewBytes();
  const mode_t mask = ::umask(022);
  for (const int mode : {0600, 0640, 0666, -1}) {  // -1: no file yet
    SCOPED_TRACE(mode);
    test::TempDir dir;
    if (mode >= 0) {
      test::WriteBytes(dir / "v.yep", kOld);
      ASSERT_EQ(::chmod((dir / "v.yep").c_str(), static_cast<mode_t>(mode)), 0);
    }
    std::vector<mode_t> whileWritten;
    test::HookedSteps steps;
    steps.after = [&](test::SaveStep s) {
      if (s == test::SaveStep::Write || s == test::SaveStep::Sync) {
        for (const mode_t m : OpenModesIn(dir.path())) whileWritten.push_back(m);
      }
    };
    ASSERT_TRUE(WriteFileAtomically(dir / "v.yep", bytes, steps).ok());
    EXPECT_EQ(whileWritten, std::vector<mode_t>(2, 0600));
    struct stat st;
    ASSERT_EQ(::stat((dir / "v.yep").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, mode >= 0 ? static_cast<mode_t>(mode) : 0644);
  }
  ::umask(mask);
}

}  // namespace
}  // namespace quorvan
