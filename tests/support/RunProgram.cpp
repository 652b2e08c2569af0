// POSIX: the arguments go to the program as bytes, through posix_spawn.
#include "RunProgram.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

// POSIX leaves this declaration to the program; passing it on gives the child the test's
// environment.
extern char** environ;

namespace quorvan::test {
namespace {

// Everything written to the pipe until every writer has closed it.
std::string ReadAll(int fd) {
  std::string text;
  char buffer[4096];
  // Zero means that all writers have closed. An interrupted read is repeated; another error ends
  // the loop with the text so far.
  for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) != 0;) {
    if (got > 0)
      text.append(buffer, static_cast<std::size_t>(got));
    else if (errno != EINTR)
      break;
  }
  return text;
}

}  // namespace

ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& args) {
  std::vector<std::string> all = {program};
  all.insert(all.end(), args.begin(), args.end());
  // The pointers lead into the strings of `all`, which must stay unchanged until the spawn.
  std::vector<char*> argv;
  for (auto& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  int out[2], err[2];
  ProgramResult r;
  if (::pipe(out) != 0) return r;
  if (::pipe(err) != 0) {
    ::close(out[0]);
    ::close(out[1]);
    return r;
  }
  posix_spawn_file_actions_t io;
  posix_spawn_file_actions_init(&io);
  posix_spawn_file_actions_adddup2(&io, out[1], 1);
  posix_spawn_file_actions_adddup2(&io, err[1], 2);
  // Runs after the two dup2 actions, so the child keeps only descriptors 1 and 2 of the pipes.
  for (int fd : {out[0], out[1], err[0], err[1]}) posix_spawn_file_actions_addclose(&io, fd);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, program.c_str(), &io, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&io);
  ::close(out[1]);
  ::close(err[1]);
  // Both reads can end only because the parent's write ends are closed by now, even if the spawn
  // failed.
  std::thread errors([&] { r.err = ReadAll(err[0]); });  // both at once: neither pipe fills up
  r.out = ReadAll(out[0]);
  errors.join();
  ::close(out[0]);
  ::close(err[0]);
  int status = 0;
  // A program killed by a signal keeps exit at -1.
  if (spawned == 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status)) r.exit = WEXITSTATUS(status);
  return r;
}

}  // namespace quorvan::test
