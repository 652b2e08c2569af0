#pragma once
// Windows only: a system error code (GetLastError) as an error_code whose text is the
// system's own, in the user's language ("The system cannot find the path specified"), and
// which equals the portable conditions the callers test for (no_such_file_or_directory,
// permission_denied, file_exists, no_space_on_device, cross_device_link ...).
#include <system_error>

namespace quorvan {

std::error_code WindowsError(unsigned long code);

// The last error of the calling thread, as above.
std::error_code LastWindowsError();

}  // namespace quorvan
