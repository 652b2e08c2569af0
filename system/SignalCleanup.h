#pragma once
// A new file that has a name of its own while a save is under way is removed when the
// process is interrupted (SIGINT, SIGTERM, SIGHUP; Ctrl+C or a closed console on Windows)
// before the interruption does what it would have done. A signal the process ignores stays
// ignored. One save at a time.
#include <filesystem>

namespace quorvan {

// From now on an interruption removes `file` first (an empty path: nothing).
void RemoveOnInterrupt(const std::filesystem::path& file);

// Interruptions wait while this lives: one that comes meanwhile is handled when it ends, so
// that a name made or removed meanwhile and RemoveOnInterrupt go together.
class HeldInterrupts {
 public:
  HeldInterrupts();
  ~HeldInterrupts();
  HeldInterrupts(const HeldInterrupts&) = delete;
  HeldInterrupts& operator=(const HeldInterrupts&) = delete;
};

}  // namespace quorvan
