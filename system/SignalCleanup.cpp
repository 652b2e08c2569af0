// POSIX: handlers of SIGINT, SIGTERM and SIGHUP installed while a name is to be removed, the
// earlier dispositions put back before the signal is raised again.
#include <signal.h>
#include <unistd.h>

#include <climits>
#include <cstring>

#include "SignalCleanup.h"

namespace quorvan {
namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
struct sigaction previous[3];
bool armed = false;
char pending[PATH_MAX + 1];
volatile sig_atomic_t hasPending = 0;
// Held interrupts nest: the outermost puts the signal mask back as it found it.
int holds = 0;
sigset_t maskBefore;

void OnInterrupt(int signal) {
  if (hasPending) ::unlink(pending);
  for (int i = 0; i < 3; ++i) {
    if (kSignals[i] == signal) ::sigaction(signal, &previous[i], nullptr);
  }
  ::raise(signal);  // delivered as before once this handler returns
}

sigset_t Interrupts() {
  sigset_t set;
  sigemptyset(&set);
  for (const int s : kSignals) sigaddset(&set, s);
  return set;
}

void Arm() {
  struct sigaction action {};
  action.sa_handler = OnInterrupt;
  action.sa_mask = Interrupts();
  for (int i = 0; i < 3; ++i) {
    ::sigaction(kSignals[i], &action, &previous[i]);
    if (previous[i].sa_handler == SIG_IGN) ::sigaction(kSignals[i], &previous[i], nullptr);
  }
  armed = true;
}

void Disarm() {
  for (int i = 0; i < 3; ++i) ::sigaction(kSignals[i], &previous[i], nullptr);
  armed = false;
}

}  // namespace

void RemoveOnInterrupt(const std::filesystem::path& file) {
  HeldInterrupts held;
  const std::string& name = file.native();
  if (name.empty() || name.size() > PATH_MAX) {
    hasPending = 0;
    if (armed) Disarm();
    return;
  }
  std::memcpy(pending, name.c_str(), name.size() + 1);
  hasPending = 1;
  if (!armed) Arm();
}

HeldInterrupts::HeldInterrupts() {
  if (holds++ != 0) return;
  const sigset_t set = Interrupts();
  ::pthread_sigmask(SIG_BLOCK, &set, &maskBefore);
}

HeldInterrupts::~HeldInterrupts() {
  if (--holds == 0) ::pthread_sigmask(SIG_SETMASK, &maskBefore, nullptr);
}

}  // namespace quorvan
