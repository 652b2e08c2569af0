#pragma once
// The memory a command frees, kept for what it allocates next instead of given back to the
// system at once: a command that works through large buffers in turn and then ends faults in
// fresh pages for fewer of them, and unmaps none while its threads run (each unmapping
// interrupts every processor that runs one of them).
namespace quorvan::cli {

// For the rest of the process, which the command ends soon; nothing changes where the C
// library has no such setting.
void KeepFreedMemory();

}  // namespace quorvan::cli
