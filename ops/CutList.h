#pragma once
// A list of cuts (FileImage::CutMany) built from front to back.
#include <cstddef>
#include <vector>

#include "format/FileImage.h"

namespace quorvan {

// Adds a cut behind the last one, joining it to the last when the two touch.
inline void AddCut(std::vector<Cut>& cuts, Pos at, std::size_t length, std::size_t zeros = 0) {
  if (length == 0 && zeros == 0) return;
  if (!cuts.empty() && cuts.back().zeros == 0 && zeros == 0 && cuts.back().at + cuts.back().length == at) {
    cuts.back().length += length;
  } else {
    cuts.push_back({at, length, zeros});
  }
}

}  // namespace quorvan
