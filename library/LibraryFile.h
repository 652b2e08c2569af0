#pragma once
// What a folder scan yields: the voices of each YEP file found, and the files and folders
// that could not be read.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "system/FileStamp.h"

namespace quorvan {

// The sound of a voice not fingerprinted yet, or of one without a parameter entry.
inline constexpr std::uint32_t kNoSound = 0xFFFFFFFF;

// One voice as the library lists it.
struct LibraryVoice {
  std::size_t number = 0;   // from 1, as the file's voice list counts
  std::string codes;        // "MSB-LSB-PC" as the voice list shows them, PC from 1
  std::string name;         // as the voice list shows it (bytes one to one)
  std::uint64_t freed = 0;  // what deleting this voice alone takes off the file's length
  // From the sound pass (GroupSounds, then CountSounds): voices of one number sound the same.
  std::uint32_t sound = kNoSound;
  std::uint32_t others = 0;  // the other voices of the library with its sound
  bool repeat = false;       // a voice before it (by file, then number) has its sound

  bool operator==(const LibraryVoice&) const = default;
};

struct LibraryFile {
  std::filesystem::path path;        // as found under the scanned folder
  std::string relative;              // relative to the scanned folder, with '/', UTF-8
  std::string model;                 // the model text of the file
  FileStamp stamp;                   // when it was read
  std::vector<LibraryVoice> voices;  // in the file's order, numbers rising
};

// A file that could not be read or is not well-formed, or a folder that could not be listed.
struct ScanProblem {
  std::string relative;  // as LibraryFile::relative
  std::string reason;    // one line
  bool folder = false;   // a folder, not a file

  bool operator==(const ScanProblem&) const = default;
};

}  // namespace quorvan
