// Saving when the operating system itself refuses, without a replaced file-system step: a
// write cut short part way (a file-size limit makes write() fail as a full disk does), no
// file descriptor left for the new file, and a folder that does not let a file be created in
// it. Each runs in a child process, so the
// limit and a dropped user id stay there; as root the child becomes "nobody" first, since
// root ignores permission bits. (A target that is a directory and a folder that does not
// exist are in SaveFileTest.)
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>

#include "app/SaveFile.h"
#include "tests/support/AsNobody.h"
#include "tests/support/FileBuilder.h"
#include "tests/support/TempDir.h"

namespace quorvan {
namespace {

Pane PaneToSave(const std::filesystem::path& target) {
  test::TestFile f;
  f.voices = {{"Piano", 0, 112, 0}};
  f.entries = {{0, 112, 0, {}}};
  Pane pane;
  pane.doc = test::BuildDocument(f);
  pane.SavePath = target.string();
  return pane;
}

// In the child: report the save's message on stderr and exit 0 when it was refused.
[[noreturn]] void SaveAndExit(Pane pane) {
  const Status status = WritePaneFile(pane);
  std::fprintf(stderr, "%s\n", status.ok() ? "saved" : status.message().c_str());
  std::fflush(stderr);
  std::_Exit(status.ok() ? 1 : 0);  // no destructors: with no descriptor left, a sanitizer cannot check them
}

struct Fault {
  const char* name;
  std::filesystem::perms folder;          // the folder's permissions during the save
  std::function<void(const Pane&)> save;  // runs in the child
  const char* message;                    // what the user is told (a regular expression)
};

TEST(SaveFault, TheSystemRefusingReportsKeepsTheOldFileAndLeavesNoTemporaryFile) {
  const Fault faults[] = {
      {"the disk fills part way", std::filesystem::perms(0777),
       [](const Pane& pane) {
         test::DropRoot();
         ::signal(SIGXFSZ, SIG_IGN);    // write() then fails with EFBIG instead of killing us
         const rlimit limit{256, 256};  // fewer bytes than the file has, room for the message
         if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) std::exit(3);
         SaveAndExit(pane);
       },
       "could not be saved: File too large.*\\n.*unchanged"},
      {"no file descriptor left", std::filesystem::perms(0777),
       [](const Pane& pane) {
         test::DropRoot();
         // Saves beforehand, one of another name and one that fails: the sanitizers check each
         // virtual call the first time with descriptors of their own, which are gone below.
         Pane warm = pane;
         warm.SavePath += ".warm";
         if (!WritePaneFile(warm).ok() || !std::filesystem::remove(warm.SavePath)) std::exit(3);
         warm.SavePath += "/none/x.yep";
         if (WritePaneFile(warm).ok()) std::exit(3);
         const rlimit limit{256, 256};
         if (::setrlimit(RLIMIT_NOFILE, &limit) != 0) std::exit(3);
         while (::dup(STDIN_FILENO) >= 0) {}  // every descriptor taken
         SaveAndExit(pane);
       },
       "could not be saved: No new file can be made in its folder: Too many open files\\..*unchanged"},
      {"a read-only folder", std::filesystem::perms(0555),
       [](const Pane& pane) {
         test::DropRoot();
         SaveAndExit(pane);
       },
       "No permission to write in /[^\n]*/quorvan-test-[^/\n]*\\.\n"},
  };
  for (const Fault& fault : faults) {
    SCOPED_TRACE(fault.name);
    test::TempDir dir;
    const std::vector<Byte> old = {'E', 'V', 'H', 'D', 'o', 'l', 'd'};
    test::WriteBytes(dir / "voices.yep", old);
    // The old file may be replaced by anyone; only the fault stands in the way.
    std::filesystem::permissions(dir / "voices.yep", std::filesystem::perms(0666));
    std::filesystem::permissions(dir.path(), fault.folder);
    const Pane pane = PaneToSave(dir / "voices.yep");
    ASSERT_GT(pane.doc.image.Length(), 256u);

    EXPECT_EXIT(fault.save(pane), ::testing::ExitedWithCode(0), fault.message);

    std::filesystem::permissions(dir.path(), std::filesystem::perms(0755));
    EXPECT_EQ(test::ReadBytes(dir / "voices.yep"), old);
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"voices.yep"});
  }
}

}  // namespace
}  // namespace quorvan
