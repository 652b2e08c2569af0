#pragma once
// One pane's document: the file's bytes, where its chunks lie, and its keyboard model text.
// Every operation either leaves the three in step or changes none of them.
#include <string>

#include "FileImage.h"
#include "PaneIndex.h"

namespace quorvan {

struct Document {
  FileImage image;
  PaneIndex index;
  std::string model;  // the model box text; the size limit and conversions read it

  bool operator==(const Document&) const = default;
};

}  // namespace quorvan
