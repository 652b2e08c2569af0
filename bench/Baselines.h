#pragma once
// The physical baselines the operations are measured against: one memcpy of an image, a
// plain read of a file, a plain durable write of a file.
#include <filesystem>
#include <span>
#include <vector>

#include "format/Codecs.h"

namespace quorvan::bench {

// One memcpy of `bytes` into storage of their size that was written before, so that the
// copy meets no page fault.
class ImageMemcpy {
 public:
  explicit ImageMemcpy(std::span<const Byte> bytes) : from_(bytes), into_(bytes.size(), 1) {}
  void operator()();

 private:
  std::span<const Byte> from_;
  std::vector<Byte> into_;
};

// The file's bytes in a new buffer of its size: fopen, fread, fclose. Empty on a short read.
// Returned, so that freeing them is not part of what a caller times.
std::vector<Byte> PlainRead(const std::filesystem::path& file);

// The bytes into `file` (created or truncated), then fsync and close: the durability a save
// gives its data. False when a step fails.
bool PlainWrite(const std::filesystem::path& file, std::span<const Byte> bytes);

}  // namespace quorvan::bench
