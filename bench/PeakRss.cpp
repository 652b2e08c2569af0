// quorvan-peak-rss COMMAND [ARGS...]: runs the command and prints its peak resident set
// size in KiB ("peak_rss_kib N") on stdout; exits with the command's exit code (127 when it
// cannot be started). The command is forked from this small process, so its peak starts
// from nothing; forked from the benchmark itself, the child's peak would begin at the
// benchmark's own size (Linux carries a process's peak through fork and exec).
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: quorvan-peak-rss COMMAND [ARGS...]\n");
    return 2;
  }
  const pid_t child = fork();
  if (child < 0) return 127;
  if (child == 0) {
    execv(argv[1], argv + 1);
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child) return 127;
  std::printf("peak_rss_kib %ld\n", usage.ru_maxrss);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 127;
}
