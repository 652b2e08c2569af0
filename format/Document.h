#pragma once
// One file's document: its bytes and where its chunks lie. Every operation either leaves the
// two in step or changes neither. The keyboard model is what the image's model field says.
#include <optional>
#include <string>

#include "FileImage.h"
#include "FileIndex.h"
#include "Model.h"

namespace quorvan {

struct Document {
  FileImage image;
  FileIndex index;

  bool operator==(const Document&) const = default;
};

// The model field as text: EVHD data+0..15 up to its first zero byte.
std::string ModelText(const Document& doc);

// The model of the file: PSR-S650 when its model field reads exactly "PSR-S650", PSR-A2000
// for any other text. The size limit and the conversion go by it.
Model ModelOf(const Document& doc);

// The model the field names exactly; none for a text that is neither name (a copy between
// two files converts only when both name a model).
std::optional<Model> NamedModel(const Document& doc);

}  // namespace quorvan
