#pragma once
// The voice library's scan: every YEP file under a folder, read without its wave data where
// the reader allows, with the voices of the good ones and the reasons of the others.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <stop_token>
#include <string>
#include <vector>

#include "LibraryFile.h"

namespace quorvan {

// Called on the thread that runs the scan, files in path order.
struct ScanEvents {
  std::function<void(std::size_t files)> walked;                      // the walk is done: files to read
  std::function<void(LibraryFile&&)> listed;                          // a file read, with its voices
  std::function<void(const ScanProblem&)> unreadable;                 // a file or folder that could not be read
  std::function<void(std::size_t done, std::size_t files)> progress;  // after each file
};

struct ScanResult {
  std::string folderError;            // set when the folder itself cannot be listed
  std::vector<LibraryFile> files;     // the files listed, in path order, unless `listed` took them
  std::vector<ScanProblem> problems;  // folders that could not be listed, then files in path order
  bool cancelled = false;
};

// Walks `folder` recursively (WalkFolder: to any depth, every folder or entry it cannot look
// at a problem): folders are entered, symbolic links to folders are not (so a link loop is
// never entered), and only regular files whose name ends in ".yep" (any case) are read;
// FIFOs, devices and sockets are passed by without being opened. Files are read on
// up to `threads` threads (0: one per core, at most 8); the events come in path order from
// the calling thread. A stop request ends the scan after the files being read.
ScanResult ScanFolder(const std::filesystem::path& folder, const ScanEvents& events = {}, std::stop_token stop = {},
                      unsigned threads = 0);

// Whether a file name ends in ".yep", letters in any case.
bool HasYepName(const std::filesystem::path& file);

// The first half of a scan: the YEP files under `folder` (WalkFolder with HasYepName), not
// read yet, and the folders and entries that could not be looked at.
struct FoundFiles {
  std::vector<LibraryFile> files;  // path and relative name only, in path order
  std::vector<ScanProblem> problems;
  std::string folderError;  // set when the folder itself cannot be listed
};
FoundFiles FindYepFiles(const std::filesystem::path& folder, const std::stop_token& stop = {});

}  // namespace quorvan
