// The store under processes that die and processes that write at once: a tagging command
// killed at random moments leaves a store that passes SQLite's integrity check and holds each
// command's tags on all of its sounds or on none; sixteen commands tagging at once all land.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "tags/Sqlite.h"
#include "tests/support/FileBuilder.h"
#include "tests/support/TempDir.h"

extern char** environ;

namespace quorvan {
namespace {

constexpr int kVoices = 200;

// A file of kVoices voices, each a sound of its own (its parameters differ at data+30).
test::TestFile ManySounds() {
  test::TestFile f;
  const std::uint32_t block = test::AddBlock(f, 64, 7);
  f.waves = {{{{{block}}}}};
  for (int i = 0; i < kVoices; ++i) {
    const Byte pc = static_cast<Byte>(i % 128), lsb = static_cast<Byte>(i / 128);
    f.voices.push_back({"Voice " + std::to_string(i), 0, lsb, pc, {{30, static_cast<Byte>(i)}, {31, lsb}}});
    f.entries.push_back({0, lsb, pc, {0}});
  }
  return f;
}

std::string AllVoices() {
  std::string list;
  for (int n = 1; n <= kVoices; ++n) list += (n > 1 ? "," : "") + std::to_string(n);
  return list;
}

// quorvan-cli started with `args`, its output thrown away, its messages into `errors`.
pid_t Start(const std::vector<std::string>& args, const std::string& errors = "/dev/null") {
  std::vector<std::string> all = {QUORVAN_CLI};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t io;
  posix_spawn_file_actions_init(&io);
  posix_spawn_file_actions_addopen(&io, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&io, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = -1;
  if (posix_spawn(&pid, all[0].c_str(), &io, nullptr, argv.data(), environ) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&io);
  return pid;
}

int Wait(pid_t pid) {
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// How many sounds have the tag (folded as it is typed here: lower case ASCII).
std::int64_t Tagged(Database& db, const std::string& tag) {
  Statement s(db, "SELECT count(*) FROM sound_tag WHERE folded = ?1");
  s.Bind(1, tag);
  return s.Step() ? s.IntegerAt(0) : -1;
}

class CliTagsConcurrency : public ::testing::Test {
 protected:
  CliTagsConcurrency() { test::WriteBytes(dir / "many.yep", test::BuildFile(ManySounds())); }
  std::vector<std::string> TagAll(const std::vector<std::string>& tags) {
    std::vector<std::string> args = {"tag", Utf8Text(dir / "many.yep"), AllVoices()};
    args.insert(args.end(), tags.begin(), tags.end());
    args.insert(args.end(), {"--db", store});
    return args;
  }

  test::TempDir dir;
  std::string store = Utf8Text(dir / "sounds.sqlite");
};

TEST_F(CliTagsConcurrency, ACommandKilledAtAnyMomentLeavesAllOrNoneOfItsTags) {
  // How long one command takes, started on a store that exists, so that the kills fall
  // from its start to past its end.
  ASSERT_EQ(Wait(Start(TagAll({"first"}))), 0);
  const auto start = std::chrono::steady_clock::now();
  ASSERT_EQ(Wait(Start(TagAll({"second"}))), 0);
  const auto took = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
  std::mt19937 random(std::random_device{}());
  std::uniform_int_distribution<long> moment(0, took.count() * 5 / 4);
  constexpr int kRuns = 40;
  int killed = 0, ended = 0;
  for (int run = 0; run < kRuns; ++run) {
    const pid_t pid = Start(TagAll({"run " + std::to_string(run) + " a", "run " + std::to_string(run) + " b"}));
    ASSERT_GT(pid, 0);
    std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
    ::kill(pid, SIGKILL);
    const int exit = Wait(pid);
    (exit == 128 + SIGKILL ? killed : ended) += 1;
    if (exit != 128 + SIGKILL) {
      EXPECT_EQ(exit, 0) << "run " << run;
    }
  }
  std::printf("of %d runs (one takes %lld us) %d were killed, %d had ended\n", kRuns,
              static_cast<long long>(took.count()), killed, ended);
  Database db(dir / "sounds.sqlite", false);
  EXPECT_EQ(db.Text("PRAGMA integrity_check"), "ok");
  EXPECT_EQ(Tagged(db, "second"), kVoices);
  int whole = 0;
  for (int run = 0; run < kRuns; ++run) {
    const std::string tag = "run " + std::to_string(run);
    const std::int64_t a = Tagged(db, tag + " a"), b = Tagged(db, tag + " b");
    EXPECT_TRUE((a == 0 && b == 0) || (a == kVoices && b == kVoices)) << tag << ": " << a << ", " << b;
    whole += a == kVoices;
  }
  std::printf("%d runs left all their tags, %d none\n", whole, kRuns - whole);
  // The store takes the next command as ever.
  ASSERT_EQ(Wait(Start(TagAll({"after"}))), 0);
  EXPECT_EQ(Tagged(db, "after"), kVoices);
}

TEST_F(CliTagsConcurrency, SixteenCommandsTaggingAtOnceAllLand) {
  constexpr int kProcesses = 16;
  std::vector<pid_t> pids;
  const auto errors = [&](int p) { return dir / ("errors-" + std::to_string(p)); };
  for (int p = 0; p < kProcesses; ++p)
    pids.push_back(Start(TagAll({"process " + std::to_string(p), "shared"}), Utf8Text(errors(p))));
  for (int p = 0; p < kProcesses; ++p) {
    const int exit = Wait(pids[p]);
    const auto said = test::ReadBytes(errors(p));
    EXPECT_EQ(exit, 0) << "process " << p << ": " << std::string(said.begin(), said.end());
  }
  Database db(dir / "sounds.sqlite", false);
  EXPECT_EQ(db.Text("PRAGMA integrity_check"), "ok");
  for (int p = 0; p < kProcesses; ++p) EXPECT_EQ(Tagged(db, "process " + std::to_string(p)), kVoices) << p;
  EXPECT_EQ(Tagged(db, "shared"), kVoices);
}

}  // namespace
}  // namespace quorvan
