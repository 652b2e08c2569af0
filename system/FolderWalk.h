#pragma once
// The first half of a folder scan: the files under a folder whose names a rule takes, found
// without reading one, and every folder or entry that could not be looked at.
#include <filesystem>
#include <stop_token>
#include <string>
#include <vector>

namespace quorvan {

struct WalkedFile {
  std::filesystem::path path;  // as found under the walked folder
  std::string relative;        // relative to the walked folder, with '/', UTF-8
};

// A folder that could not be listed, or an entry that could not be looked at.
struct WalkProblem {
  std::string relative;  // as WalkedFile::relative
  std::string reason;    // one line: "cannot be read: ..."
  bool folder = false;   // a folder, not a file
};

struct FolderWalk {
  std::vector<WalkedFile> files;      // in the order of their relative names
  std::vector<WalkProblem> problems;  // the folders and entries that could not be looked at
  std::string folderError;            // set when the folder itself cannot be listed
};

// Whether the walk takes a file of this name (the last part of its path).
using FileNameRule = bool (*)(const std::filesystem::path& name);

// Walks `folder` recursively: folders are entered, symbolic links to folders are not, and
// regular files whose name `takes`, or links to such files, are taken. Every folder or entry
// that cannot be looked at is a problem with its reason: none is left out in silence. On
// POSIX systems the walk goes from folder to folder by their handles (openat), so that
// neither the depth of the tree nor the length of its paths limits it; on Windows it lists
// each folder by the long form of its path (\\?\) with the system's own calls, past MAX_PATH
// too. A stop request ends the walk early.
FolderWalk WalkFolder(const std::filesystem::path& folder, FileNameRule takes, const std::stop_token& stop);

}  // namespace quorvan
