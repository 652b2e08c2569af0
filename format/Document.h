#pragma once
// One file's document: its bytes, where its chunks lie, and its keyboard model text.
// Every operation either leaves the three in step or changes none of them.
#include <string>

#include "FileImage.h"
#include "FileIndex.h"

namespace quorvan {

struct Document {
  FileImage image;
  FileIndex index;
  std::string model;  // the model field as text; the size limit and conversions read it

  bool operator==(const Document&) const = default;
};

}  // namespace quorvan
