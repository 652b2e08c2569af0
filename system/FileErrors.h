#pragma once
// The reasons a file is refused that the system has no error number for.
#include <system_error>

namespace quorvan {

// "Not a regular file": a folder, a FIFO, a device or a socket where a file was expected.
std::error_code NotRegularFile();

// "A link to no file": a symbolic link whose file does not exist.
std::error_code LinkToNoFile();

// "The file changed on disk since it was read": what a save would replace is not the file
// the document came from, as it was when it was read.
std::error_code ChangedOnDisk();

}  // namespace quorvan
