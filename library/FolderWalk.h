#pragma once
// The first half of a folder scan: every YEP file under a folder, found without reading one.
#include <filesystem>
#include <stop_token>
#include <string>
#include <vector>

#include "LibraryFile.h"

namespace quorvan {

struct FolderWalk {
  std::vector<LibraryFile> files;     // path and relative name only, in path order
  std::vector<ScanProblem> problems;  // the folders and entries that could not be looked at
  std::string folderError;            // set when the folder itself cannot be listed
};

// Walks `folder` recursively: folders are entered, symbolic links to folders are not, and
// regular files whose name ends in ".yep" (any case), or links to such files, are taken.
// Every folder or entry that cannot be looked at is a problem with its reason: none is left
// out in silence. On POSIX systems the walk goes from folder to folder by their handles
// (openat), so that neither the depth of the tree nor the length of its paths limits it; on
// Windows it lists each folder by the long form of its path (\\?\) with the system's own
// calls, past MAX_PATH too. A stop request ends the walk early.
FolderWalk WalkFolder(const std::filesystem::path& folder, const std::stop_token& stop);

}  // namespace quorvan
