#pragma once
// What the file system lets a file name hold, where that differs between the platforms.

namespace quorvan {

// Whether a file name can hold a backslash (POSIX), or a backslash only separates the
// folders of a path (Windows, whose names hold no control character either).
bool FileNamesHoldBackslashes();

}  // namespace quorvan
