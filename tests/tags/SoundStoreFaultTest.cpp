// Edits the system refuses: a full disk (a file-size limit makes the writes fail part way, as
// a full disk does) and a store the user may not write. Each runs in a child process, so that
// the limit and a dropped user id stay there; as root the child becomes "nobody" first, since
// root ignores permission bits. The store must come out of it whole, without the refused edit.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <regex>

#include "tags/Sqlite.h"
#include "tags/SoundStore.h"
#include "tests/support/AsNobody.h"
#include "tests/support/TempDir.h"

namespace quorvan {
namespace {

std::uintmax_t StoreBytes(const std::filesystem::path& file) {
  std::uintmax_t total = 0;
  for (const char* suffix : {"", "-wal"}) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file.string() + suffix, ec);
    if (!ec) total += size;
  }
  return total;
}

struct Fault {
  const char* name;
  std::function<void(const std::filesystem::path& dir)> before;  // in the parent, after the first tags
  std::function<void(const std::filesystem::path& file)> child;  // in the child, before the store is opened
  const char* message;                                           // a regular expression
};

TEST(SoundStoreFault, ARefusedEditSaysWhyAndLeavesTheStoreWholeWithoutIt) {
  const Fault faults[] = {
      {"the disk fills during the edit", [](const std::filesystem::path&) {},
       [](const std::filesystem::path& file) {
         ::signal(SIGXFSZ, SIG_IGN);                     // write() then fails instead of killing the child
         const rlim_t bytes = StoreBytes(file) + 65536;  // room for the shared-memory index
         const rlimit limit{bytes, bytes};
         if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) std::_Exit(3);
       },
       "the tags were not changed: the disk is full"},
      {"a read-only store",
       [](const std::filesystem::path& dir) {
         std::filesystem::permissions(dir / "sounds.sqlite", std::filesystem::perms(0444));
         std::filesystem::permissions(dir, std::filesystem::perms(0555));
       },
       [](const std::filesystem::path&) { test::DropRoot(); },
       "nothing was changed: the store is read-only|the tags were not changed: the store is read-only"},
  };
  for (const Fault& f : faults) {
    SCOPED_TRACE(f.name);
    test::TempDir dir;
    const std::filesystem::path file = dir / "sounds.sqlite";
    std::vector<SoundFingerprint> sounds;
    for (std::uint64_t i = 0; i < 2000; ++i) sounds.push_back({i, ~i});
    {
      std::vector<std::string> notices;
      SoundStore store(file, notices);
      store.AddTags(std::span(sounds).first(10), std::vector<std::string>{"kept"});
    }
    f.before(dir.path());
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(pipe[0]);
      f.child(file);
      std::string outcome = "edited";
      try {
        std::vector<std::string> notices;
        SoundStore store(file, notices);
        std::vector<std::string> tags;
        for (int t = 0; t < 20; ++t) tags.push_back("refused tag number " + std::to_string(t));
        store.AddTags(sounds, tags);
      } catch (const StoreError& e) {
        outcome = e.what();
      }
      [[maybe_unused]] const auto written = ::write(pipe[1], outcome.data(), outcome.size());
      std::_Exit(0);
    }
    ::close(pipe[1]);
    std::string outcome;
    char buffer[512];
    for (ssize_t n; (n = ::read(pipe[0], buffer, sizeof buffer)) > 0;)
      outcome.append(buffer, static_cast<std::size_t>(n));
    ::close(pipe[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_TRUE(std::regex_search(outcome, std::regex(f.message))) << outcome;
    std::filesystem::permissions(dir.path(), std::filesystem::perms(0755));
    std::filesystem::permissions(file, std::filesystem::perms(0644));
    Database db(file, false);
    EXPECT_EQ(db.Text("PRAGMA integrity_check"), "ok");
    EXPECT_EQ(db.Integer("SELECT count(*) FROM sound_tag WHERE folded LIKE 'refused%'"), 0);
    EXPECT_EQ(db.Integer("SELECT count(*) FROM sound_tag WHERE folded = 'kept'"), 10);
  }
}

}  // namespace
}  // namespace quorvan
