#pragma once
// The library's view of one YEP file: its model and, per voice, number, codes, name and
// what deleting it frees.
#include <filesystem>
#include <string>

#include "LibraryFile.h"

namespace quorvan {

// Reads `file.path` and fills the rest of `file` from it. A file that cannot be read, is not
// a regular file, does not parse or fails the structure check gives the reason (one line)
// and leaves the voices empty; a listed file gives an empty text.
std::string ListFile(LibraryFile& file);

}  // namespace quorvan
