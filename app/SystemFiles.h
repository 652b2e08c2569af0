#pragma once
// The platform's own ways with files that standard C stdio lacks: paths of the platform's kind
// (wide on Windows), offsets beyond 2 GiB, and whether a file may stay open while it is read.
#include <cstdint>
#include <cstdio>
#include <filesystem>

namespace quorvan {

// std::fopen(path, "rb"); nullptr with errno set when the file cannot be opened.
std::FILE* OpenForReading(const std::filesystem::path& path);

// std::fseek to `offset` from the start, with 64-bit offsets; 0 on success.
int SeekTo(std::FILE* stream, std::uint64_t offset);

// False on Windows, which cannot replace a file that is open: a file read piece by piece is
// opened for each read there, since a save over the input replaces exactly that file.
extern const bool kSourceStaysOpen;

}  // namespace quorvan
