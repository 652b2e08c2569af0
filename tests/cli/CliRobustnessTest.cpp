// quorvan-cli on files no editor should trust: random bytes, every kind of truncation of a
// good file, and good files with huge size, offset and count fields. Every command must end
// by itself with 0, 1 or 2 (never a signal or a sanitizer report), within a time limit, and
// must never leave an output file (or a temporary one) behind when it exits non-zero. What it
// writes when it succeeds must open again.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "format/ParseFile.h"
#include "format/WaveSection.h"
#include "tests/support/FileBuilder.h"
#include "tests/support/TempDir.h"

extern char** environ;

namespace quorvan {
namespace {

constexpr auto kTimeLimit = std::chrono::seconds(20);
constexpr int kSanitizerExit = 86;

struct Outcome {
  bool timedOut = false;
  bool signalled = false;
  int code = -1;
};

// Where the program's stdout and stderr go, and the address space it may take (in KiB, 0:
// no limit of its own).
struct Streams {
  std::string out = "/dev/null", err = "/dev/null";
  unsigned long memoryKib = 0;
};

// Runs the CLI with `args`; kills it after the time limit.
Outcome RunCli(const std::vector<std::string>& args, const Streams& streams = {}) {
  std::vector<std::string> all = {QUORVAN_CLI};
  if (streams.memoryKib != 0) {  // through a shell that sets the limit and then becomes the CLI
    all = {"/bin/sh", "-c", "ulimit -v " + std::to_string(streams.memoryKib) + " && exec \"$0\" \"$@\"", QUORVAN_CLI};
  }
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  // A sanitizer report must not pass for a refusal (exit 1).
  std::vector<std::string> env = {"ASAN_OPTIONS=exitcode=86:detect_leaks=1",
                                  "UBSAN_OPTIONS=halt_on_error=1:exitcode=86"};
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t io;
  posix_spawn_file_actions_init(&io);
  posix_spawn_file_actions_addopen(&io, 1, streams.out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&io, 2, streams.err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &io, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&io);
  Outcome out;
  if (spawned != 0) {
    ADD_FAILURE() << "cannot start " << argv[0];
    return out;
  }
  const auto deadline = std::chrono::steady_clock::now() + kTimeLimit;
  int status = 0;
  while (::waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      out.timedOut = true;
      return out;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  out.signalled = WIFSIGNALED(status);
  out.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return out;
}

test::TestFile GoodFile() {
  test::TestFile f;
  const auto b0 = test::AddBlock(f, 8, 1), b1 = test::AddBlock(f, 6, 2);
  f.waves = {{{{{b0}}}}, {{{{b0, b1}, 12, 10, 20, 30}, {{b1}}}}};
  f.voices = {{"Piano", 0, 112, 0}, {"Organ", 0, 112, 1}, {"Organ 2", 0, 112, 1}};
  f.entries = {{0, 112, 0, {0, 1}}, {0, 112, 1, {1}}};
  return f;
}

struct BadFile {
  std::string what;
  std::vector<Byte> bytes;
};

std::vector<BadFile> BadFiles() {
  std::vector<BadFile> files;
  files.push_back({"the whole good file", test::BuildFile(GoodFile())});
  std::mt19937 random(7);
  for (int i = 0; i < 16; ++i) {
    std::vector<Byte> bytes(random() % 600);
    for (Byte& b : bytes) b = static_cast<Byte>(random());
    if (i % 2 == 0 && bytes.size() >= 4) std::copy_n("EVHD", 4, bytes.begin());  // past the first test
    files.push_back({"random bytes " + std::to_string(i), bytes});
  }
  const Document good = test::BuildDocument(GoodFile());
  const auto& all = good.image.Bytes();
  for (std::size_t n = 0; n < all.size(); n += 7 + n / 6) {
    files.push_back({"the first " + std::to_string(n) + " bytes", {all.begin(), all.begin() + static_cast<long>(n)}});
  }
  // Size, offset and count fields set to values far beyond the file.
  const FileIndex& x = good.index;
  const WaveSection s = ReadWaveSection(good.image, x);
  const Pos section = s.pos;
  const Pos header0 = s.pos + static_cast<Pos>(s.LaidOutHeaderOffset(0));
  const Pos entry = x.EntryPos(1);
  const std::vector<std::pair<std::string, Pos>> fields = {{"EVHD size", 5},
                                                           {"IPIT size", 93},
                                                           {"VVST size", x.VoicePos[0] + 4},
                                                           {"VWDT size", x.VwdtPos + 4},
                                                           {"VPRM size", x.VprmPos + 4},
                                                           {"entries end", x.VprmData() + 16},
                                                           {"entry offset", x.VprmData() + 20},
                                                           {"item table offset", entry + 4},
                                                           {"item table end", entry + 36},
                                                           {"item offset", entry + 40},
                                                           {"wave table offset", section},
                                                           {"header table offset", section + 4},
                                                           {"wave record", section + 8},
                                                           {"header slot", section + 16},
                                                           {"block address", header0 + 60}};
  for (const auto& [name, pos] : fields) {
    for (const std::uint32_t value : {0xFFFFFFFFu, 0x7FFFFFFEu}) {
      FileImage bad = good.image;
      bad.Write32(pos, value);
      files.push_back({name + " = " + std::to_string(value), test::BytesOf(bad)});
    }
  }
  FileImage blocks = good.image;
  blocks.Set(header0 + 76 + 19, 200);  // a block count of 200
  files.push_back({"block count 200", test::BytesOf(blocks)});
  return files;
}

TEST(CliRobustness, BadFilesNeverCrashHangOrLeaveAnOutputBehind) {
  test::TempDir dir;
  const std::string in = (dir / "in.yep").string();
  const std::string out = (dir / "out.yep").string();
  const std::string good = (dir / "good.yep").string();
  test::WriteBytes(good, test::BuildFile(GoodFile()));
  const std::vector<std::vector<std::string>> commands = {{"info", in},
                                                          {"list", in},
                                                          {"check", in},
                                                          {"show", in, "1"},
                                                          {"convert", in, "-o", out},
                                                          {"delete", in, "1", "-o", out},
                                                          {"delete", in, "3", "-o", out},
                                                          {"copy", in, "1,2", good, "-o", out},
                                                          {"copy", good, "1,3", in, "-o", out},
                                                          {"rename", in, "1", "New", "-o", out},
                                                          {"move", in, "1", "2", "-o", out},
                                                          {"codes", in, "1", "1", "2", "3", "-o", out},
                                                          {"set", in, "2", "MainVolume=5", "-o", out},
                                                          {"extract", in, "1,2", "-o", out},
                                                          {"missing", in, good},
                                                          {"missing", good, in},
                                                          {"list", in, "--csv"},
                                                          {"delete", in, "2", "-o", in},
                                                          {"convert", in, "-o", in}};  // OUT may be the input itself
  std::size_t written = 0;
  for (const BadFile& file : BadFiles()) {
    for (const auto& command : commands) {
      test::WriteBytes(in, file.bytes);
      SCOPED_TRACE(file.what + ": " + command[0]);
      const Outcome r = RunCli(command);
      ASSERT_FALSE(r.timedOut) << "no answer within the time limit";
      ASSERT_FALSE(r.signalled) << "killed by a signal";
      ASSERT_NE(r.code, kSanitizerExit) << "a sanitizer report";
      ASSERT_TRUE(r.code == 0 || r.code == 1 || r.code == 2) << "exit code " << r.code;
      const bool wrote = std::filesystem::exists(out);
      if (r.code != 0) {
        ASSERT_FALSE(wrote) << "an output file after exit " << r.code;
        ASSERT_EQ(test::ReadBytes(in), file.bytes) << "the input changed although the command failed";
      } else if (wrote) {
        const ParseResult reopened = ParseFile(FileImage(test::ReadBytes(out)));
        ASSERT_TRUE(reopened.index) << "the file written does not open: " << reopened.error;
        std::filesystem::remove(out);
        ++written;
      } else if (command.back() == in) {
        const ParseResult reopened = ParseFile(FileImage(test::ReadBytes(in)));
        ASSERT_TRUE(reopened.index) << "the file written over the input does not open: " << reopened.error;
      }
      ASSERT_EQ(dir.Names().size(), 2u) << "a temporary file left behind";
    }
  }
  EXPECT_GE(written, 4u) << "the good file's edits must be written";
}

std::string ReadText(const std::filesystem::path& file) {
  const std::vector<Byte> bytes = test::ReadBytes(file);
  return std::string(bytes.begin(), bytes.end());
}

// A well-formed file of `length` bytes: the blank file and a chunk of no known kind.
std::vector<Byte> FileOfLength(std::size_t length) {
  std::vector<Byte> bytes = test::BuildFile({});
  const std::size_t size = length - bytes.size() - 8;
  bytes.insert(bytes.end(), {'X', 'T', 'R', 'A'});
  AppendBE32(bytes, static_cast<std::int64_t>(size));
  bytes.resize(length, 0);
  return bytes;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
constexpr bool kAddressSanitizer = __has_feature(address_sanitizer);
#else
constexpr bool kAddressSanitizer = false;
#endif

// Under an address-space limit that a 40 MiB file does not fit in (and, at the lower limit,
// that no reading thread's stack fits in either): a command reading that file names it and
// exits 1; find, and find --same, list the other file, name that one on stderr with what it
// needs, and exit 1.
TEST(CliRobustness, NotEnoughMemoryIsAMessageAndFindGoesOn) {
  if (kAddressSanitizer) GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit";
  test::TempDir dir;
  std::filesystem::create_directories(dir / "tree");
  test::WriteBytes(dir / "tree" / "a.yep", test::BuildFile(GoodFile()));
  test::WriteBytes(dir / "tree" / "big.yep", FileOfLength(40 << 20));
  const std::string big = (dir / "tree" / "big.yep").string();
  const Streams unlimited{(dir / "expected").string()};
  ASSERT_EQ(RunCli({"find", (dir / "tree").string()}, unlimited).code, 0);
  const std::string expected = ReadText(dir / "expected");
  ASSERT_EQ(std::count(expected.begin(), expected.end(), '\n'), 3) << expected;
  const Streams unlimitedSame{(dir / "expected-same").string()};
  ASSERT_EQ(RunCli({"find", (dir / "tree").string(), "--same"}, unlimitedSame).code, 0);
  const std::string expectedSame = ReadText(dir / "expected-same");
  for (const unsigned long kib : {12000ul, 30000ul}) {
    SCOPED_TRACE(kib);
    const Streams limited{(dir / "out").string(), (dir / "err").string(), kib};
    Outcome r = RunCli({"info", big}, limited);
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(ReadText(dir / "err"), "Not enough memory to open " + big + " (needs about 45 MB).\n");  // 40 MiB and 1/8
    r = RunCli({"find", (dir / "tree").string()}, limited);
    EXPECT_FALSE(r.signalled);
    EXPECT_EQ(r.code, 1);  // the rest listed, the file it could not read named
    EXPECT_EQ(ReadText(dir / "out"), expected);
    const std::string tooBig = "big.yep: cannot be read: there is not enough memory for it (needs about 45 MB).\n";
    EXPECT_EQ(ReadText(dir / "err"), tooBig);
    r = RunCli({"find", (dir / "tree").string(), "--same"}, limited);
    EXPECT_FALSE(r.signalled);
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(ReadText(dir / "out"), expectedSame);
    EXPECT_EQ(ReadText(dir / "err"), tooBig);
  }
}

// Output that cannot be written (a full disk behind stdout) is an error: exit 1 and the
// reason on stderr, for every command that prints, and for --help and --version.
TEST(CliRobustness, AFailedWriteToStdoutExitsOne) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  test::TempDir dir;
  const std::string file = (dir / "v.yep").string();
  test::WriteBytes(file, test::BuildFile(GoodFile()));
  test::TestFile many;  // a list longer than the output's buffer: written out while it runs
  for (Byte n = 0; n < 200; ++n) many.voices.push_back({"Voice " + std::to_string(n), 0, 0, n});
  const std::string manyFile = (dir / "many.yep").string();
  test::WriteBytes(manyFile, test::BuildFile(many));
  const std::vector<std::vector<std::string>> commands = {{"list", file},
                                                          {"info", file},
                                                          {"check", file},
                                                          {"sizes", file},
                                                          {"sizes", file, file},
                                                          {"show", file, "2"},
                                                          {"find", dir.path().string()},
                                                          {"--help"},
                                                          {"copy", "--help"},
                                                          {"--version"},
                                                          {"list", manyFile},
                                                          {"list", file, "--csv"}};
  for (const auto& command : commands) {
    SCOPED_TRACE(command[0] + " " + command.back());
    ASSERT_EQ(RunCli(command).code, 0) << "the command works";
    const Outcome r = RunCli(command, {"/dev/full", (dir / "err").string()});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(ReadText(dir / "err"), "quorvan-cli: the output could not be written: No space left on device.\n");
  }
}

// A chain of folders "d/d/d/..." `depth` deep under `top`, made and removed by handles, since
// its paths are longer than the system takes; `files` puts a file into the folder at a depth.
class DeepTree {
 public:
  DeepTree(const std::filesystem::path& top, std::size_t depth, const std::map<std::size_t, std::vector<Byte>>& files)
      : top_(top) {
    int fd = ::open(top.c_str(), O_RDONLY | O_DIRECTORY);
    for (std::size_t level = 1; level <= depth && fd >= 0; ++level) {
      const int made = ::mkdirat(fd, "d", 0755);
      const int next = made == 0 ? ::openat(fd, "d", O_RDONLY | O_DIRECTORY) : -1;
      ::close(fd);
      fd = next;
      if (const auto file = files.find(level); fd >= 0 && file != files.end()) {
        const int out = ::openat(fd, "v.yep", O_WRONLY | O_CREAT | O_EXCL, 0644);
        made_ = out >= 0 && ::write(out, file->second.data(), file->second.size()) == ssize_t(file->second.size());
        if (out >= 0) ::close(out);
        if (!made_) break;
      }
    }
    made_ = made_ && fd >= 0;
    if (fd >= 0) ::close(fd);
  }
  // Takes the chain apart from the top: each folder's subfolder is moved up beside it, then
  // the folder, now short of a path, is emptied and removed.
  ~DeepTree() {
    const int top = ::open(top_.c_str(), O_RDONLY | O_DIRECTORY);
    std::string name = "d";
    for (unsigned n = 0; top >= 0; ++n) {
      const std::string next = "up" + std::to_string(n);
      const int fd = ::openat(top, name.c_str(), O_RDONLY | O_DIRECTORY);
      if (fd < 0) break;
      const bool more = ::renameat(fd, "d", top, next.c_str()) == 0;
      ::unlinkat(fd, "v.yep", 0);
      ::close(fd);
      ::unlinkat(top, name.c_str(), AT_REMOVEDIR);
      if (!more) break;
      name = next;
    }
    if (top >= 0) ::close(top);
  }
  bool made() const { return made_; }

 private:
  std::filesystem::path top_;
  bool made_ = true;
};

std::string Chain(std::size_t depth) {
  std::string path;
  for (std::size_t i = 0; i < depth; ++i) path += "d/";
  return path;
}

// Folders far deeper than a path can name (2100 levels: 4200 bytes): the walk reaches
// every one of them, and each file is read however deep it lies (relative to a folder's
// handle), alone and beside the others for the same sounds.
TEST(CliRobustness, FindReadsFilesDeeperThanAnyPath) {
  test::TempDir dir;
  const std::filesystem::path tree = dir / "tree";
  std::filesystem::create_directory(tree);
  const std::vector<Byte> good = test::BuildFile(GoodFile());
  const DeepTree deep(tree, 2100, {{3, good}, {1000, good}, {2100, good}});
  ASSERT_TRUE(deep.made());
  const std::string deepest = Chain(2100) + "v.yep", deeper = Chain(1000) + "v.yep", near = Chain(3) + "v.yep";
  for (const bool same : {false, true}) {
    SCOPED_TRACE(same ? "--same" : "plain");
    const Streams streams{(dir / "out").string(), (dir / "err").string()};
    std::vector<std::string> args{"find", tree.string()};
    if (same) args.push_back("--same");
    const Outcome r = RunCli(args, streams);
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(ReadText(dir / "err"), "");
    std::vector<std::string> files, groups;  // the first field of each line, and with --same its sixth
    std::istringstream lines(ReadText(dir / "out"));
    for (std::string line; std::getline(lines, line);) {
      files.push_back(line.substr(0, line.find('\t')));
      groups.push_back(line.substr(line.rfind('\t') + 1));
    }
    EXPECT_EQ(files, (std::vector<std::string>{deepest, deepest, deepest, deeper, deeper, deeper, near, near, near}));
    if (same) {
      const std::string first = deepest + "#1";
      EXPECT_EQ(groups[3], first) << "the same voice in a file 1000 folders deep";
      EXPECT_EQ(groups[6], first) << "and 3 deep";
    }
  }
}

// Names that lead to no file one can read whole or replace: every command answers at once,
// refuses, and leaves them what they were.
TEST(CliRobustness, FifosDevicesSocketsAndDanglingLinksAreRefusedAtOnce) {
  test::TempDir dir;
  const std::string good = (dir / "good.yep").string();
  test::WriteBytes(good, test::BuildFile(GoodFile()));
  const std::string fifo = (dir / "fifo.yep").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  const std::string socket = (dir / "socket.yep").string();
  const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  ASSERT_LT(socket.size(), sizeof address.sun_path);
  std::copy(socket.begin(), socket.end(), address.sun_path);
  ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ::close(s);
  // A null device of the test's own, never the system's: a save that replaced it would
  // replace only this one. (A link to the FIFO where no device can be made.)
  const std::string device = (dir / "null.yep").string();
  if (::mknod(device.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) != 0) std::filesystem::create_symlink(fifo, device);
  const std::string dangling = (dir / "dangling.yep").string();
  std::filesystem::create_symlink("gone.yep", dangling);

  std::vector<std::vector<std::string>> commands;
  for (const std::string& in : {fifo, device}) {
    for (std::vector<std::string> c : std::vector<std::vector<std::string>>{{"info", in},
                                                                            {"list", in},
                                                                            {"check", in},
                                                                            {"show", in, "1"},
                                                                            {"sizes", in},
                                                                            {"sizes", good, in},
                                                                            {"delete", in, "1", "-o", in},
                                                                            {"copy", in, "1", good, "-o", good},
                                                                            {"copy", good, "1", in, "-o", good},
                                                                            {"extract", in, "1", "-o", good},
                                                                            {"missing", in, good},
                                                                            {"missing", good, in},
                                                                            {"list", in, "--csv"}}) {
      commands.push_back(c);
    }
  }
  for (const std::string& out : {fifo, socket, device, dangling}) {
    commands.push_back({"convert", good, "-o", out});
    commands.push_back({"new", "-o", out});
  }
  const auto kinds = [&] {
    std::vector<std::filesystem::file_type> k;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) k.push_back(e.symlink_status().type());
    return k;
  };
  const auto before = kinds();
  const auto goodBytes = test::ReadBytes(good);
  for (const auto& command : commands) {
    std::string line;
    for (const auto& a : command) line += a + " ";
    SCOPED_TRACE(line);
    const Outcome r = RunCli(command);
    ASSERT_FALSE(r.timedOut) << "it waited";
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(kinds(), before);
    EXPECT_EQ(test::ReadBytes(good), goodBytes);
  }
}

// A file far longer than any YEP file (sparse: it takes no room) and one that is no YEP file:
// each is refused by its length or first bytes, without reading it, and find goes on with the
// good file beside them.
TEST(CliRobustness, HugeAndForeignFilesAreRefusedWithoutReadingThem) {
  test::TempDir dir;
  test::WriteBytes(dir / "good.yep", test::BuildFile(GoodFile()));
  test::WriteText(dir / "huge.yep", "EVHD");
  std::filesystem::resize_file(dir / "huge.yep", std::uint64_t{100} << 30);
  test::WriteText(dir / "foreign.yep", "RIFF");
  std::filesystem::resize_file(dir / "foreign.yep", std::uint64_t{5} << 30);
  const std::string listed = (dir / "listed.txt").string();
  for (const char* name : {"huge.yep", "foreign.yep"}) {
    for (const char* command : {"info", "list", "check"}) {
      SCOPED_TRACE(std::string(command) + " " + name);
      const Outcome r = RunCli({command, (dir / name).string()});
      ASSERT_FALSE(r.timedOut);
      EXPECT_FALSE(r.signalled);
      EXPECT_EQ(r.code, 1);
    }
  }
  const Outcome r = RunCli({"find", dir.path().string()}, Streams{listed});
  ASSERT_FALSE(r.timedOut);
  EXPECT_FALSE(r.signalled);
  EXPECT_EQ(r.code, 1);  // two files refused
  const std::vector<Byte> out = test::ReadBytes(listed);
  const std::string text(out.begin(), out.end());
  EXPECT_TRUE(text.starts_with("good.yep\t1\t")) << text;
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3) << text;
}

}  // namespace
}  // namespace quorvan
