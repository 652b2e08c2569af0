// Windows: a console control handler (Ctrl+C, Ctrl+Break, the console closed, logoff,
// shutdown) removes the name, then lets the next handler end the process as it would have.
// It runs on a thread of its own: a lock keeps it out while a name is made or removed.
#include <windows.h>

#include <string>

#include "SignalCleanup.h"

namespace quorvan {
namespace {

struct Pending {
  Pending() { ::InitializeCriticalSection(&lock); }
  CRITICAL_SECTION lock;
  std::wstring name;
  bool installed = false;
};

Pending& State() {
  static Pending pending;
  return pending;
}

BOOL WINAPI OnControl(DWORD) {
  Pending& p = State();
  ::EnterCriticalSection(&p.lock);
  if (!p.name.empty()) ::DeleteFileW(p.name.c_str());
  p.name.clear();
  ::LeaveCriticalSection(&p.lock);
  return FALSE;
}

}  // namespace

void RemoveOnInterrupt(const std::filesystem::path& file) {
  HeldInterrupts held;
  Pending& p = State();
  p.name = file.native();
  if (!p.name.empty() && !p.installed) p.installed = ::SetConsoleCtrlHandler(OnControl, TRUE) != 0;
}

HeldInterrupts::HeldInterrupts() { ::EnterCriticalSection(&State().lock); }

HeldInterrupts::~HeldInterrupts() { ::LeaveCriticalSection(&State().lock); }

}  // namespace quorvan
