#pragma once
// Reading a FileImage into a FileIndex. The parse touches only chunk headers and the VPRM
// entry table, and never reads outside the image.
#include <optional>
#include <string>
#include <vector>

#include "FileImage.h"
#include "FileIndex.h"
#include "Message.h"

namespace quorvan {

inline constexpr const char* kBadFile = "Bad file";

struct ParseResult {
  std::optional<FileIndex> index;  // set when the file can be handled
  std::string model;               // the model field as text: EVHD data+0..15
  std::string error;               // otherwise "Bad file", a line feed and what is wrong
};

ParseResult ParseFile(const FileImage& image);

// A refused parse's error as a message: MessageId::BadFile with what is wrong as its detail.
Message BadFileMessage(const ParseResult& refused);

// The model field of a parsed file as text: EVHD data+0..15 up to its first zero byte.
std::string ModelFieldText(const FileImage& image, const FileIndex& index);

// The name of voice n (from 1) as text.
std::string VoiceName(const FileImage& image, const FileIndex& index, std::size_t n);

// The names of all voices as text, in file order.
std::vector<std::string> VoiceNames(const FileImage& image, const FileIndex& index);

}  // namespace quorvan
