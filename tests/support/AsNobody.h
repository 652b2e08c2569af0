#pragma once
// Test code run as the user "nobody" in a child process (POSIX only). Root reads and writes
// whatever the permission bits forbid, so a test of a refused read or write gives up root
// first; the child keeps the dropped user id and any resource limit to itself.
#include <grp.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace quorvan::test {

constexpr uid_t kNobody = 65534;

// In a child process: becomes "nobody" when it runs as root, a member of `groups` besides its
// own group (none of root's); exits with 3 when it cannot.
inline void DropRoot(const std::vector<gid_t>& groups = {}) {
  if (::geteuid() == 0 &&
      (::setgroups(groups.size(), groups.data()) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) {
    std::_Exit(3);
  }
}

// What `run` returns, computed in a child process that is not root (a member of `groups`);
// "child failed" when the child did not end well.
inline std::string AsNobody(const std::function<std::string()>& run, const std::vector<gid_t>& groups = {}) {
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) return "no pipe";
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipeEnds[0]);
    DropRoot(groups);
    const std::string text = run();
    for (std::size_t done = 0; done < text.size();) {
      const ssize_t n = ::write(pipeEnds[1], text.data() + done, text.size() - done);
      if (n <= 0) ::_exit(4);
      done += static_cast<std::size_t>(n);
    }
    ::_exit(0);
  }
  ::close(pipeEnds[1]);
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
    text.append(buffer, static_cast<std::size_t>(n));
  ::close(pipeEnds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? text : "child failed";
}

}  // namespace quorvan::test
