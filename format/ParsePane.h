#pragma once
// Reading a FileImage into a PaneIndex. The parse touches only chunk headers and the VPRM
// entry table, and never reads outside the image.
#include <optional>
#include <string>
#include <vector>

#include "FileImage.h"
#include "PaneIndex.h"

namespace quorvan {

inline constexpr const char* kBadFile = "Bad file";

struct ParseResult {
  std::optional<PaneIndex> index;  // set when the file can be handled
  std::string model;               // the model box text: EVHD data+0..15 as shown
  std::string error;               // otherwise "Bad file", a line feed and what is wrong
};

ParseResult ParsePane(const FileImage& image);

// The list text of voice n (from 1).
std::string VoiceName(const FileImage& image, const PaneIndex& index, std::size_t n);

// The list texts of all voices, in file order.
std::vector<std::string> VoiceNames(const FileImage& image, const PaneIndex& index);

}  // namespace quorvan
