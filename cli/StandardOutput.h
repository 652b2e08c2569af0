#pragma once
// Standard output that tells when what was printed did not arrive: a full disk or a closed
// pipe behind stdout is an error of the command, with the system's reason.

namespace quorvan::cli {

// From here on, the first write to std::cout that fails keeps the system's reason.
void KeepOutputErrors();

// Flushes std::cout and ends what KeepOutputErrors began. When any write failed, says so on stderr and gives exit code
// 1 (or `exit`, when that tells of a failure already); otherwise `exit`.
int CheckedOutput(int exit);

}  // namespace quorvan::cli
