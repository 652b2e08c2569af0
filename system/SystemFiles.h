#pragma once
// The platform's own ways with files that standard C stdio lacks: paths of the platform's kind
// (wide on Windows), offsets beyond 2 GiB, and whether a file may stay open while it is read.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "FileIdentity.h"

namespace quorvan {

// Opens `path` (links followed) for reading, as std::fopen(path, "rb") does, but only a
// regular file: a FIFO, a device or a socket is refused with NotRegularFile() (a folder with
// is_a_directory) without waiting for a writer, and so is a name swapped for one after a
// check of its type, since the type checked is the one of what was opened. `identity` is
// that of the opened file. Null with `error` set when refused.
std::FILE* OpenForReading(const std::filesystem::path& path, FileIdentity& identity, std::error_code& error);

// The identity of what `path` names now, links followed.
std::error_code IdentityOf(const std::filesystem::path& path, FileIdentity& identity);

// std::fseek to `offset` from the start, with 64-bit offsets; 0 on success.
int SeekTo(std::FILE* stream, std::uint64_t offset);

// Puts the first `size` bytes of the file open in `stream` in place of the first bytes of
// `storage` (page storage: PageStorage), shared with the system's cache of the file until a
// byte of a page is written, which then gets a copy of its own; true when done, and the
// storage is as it was when not. Only for a command-line run that ends soon: another program
// cutting the file short ends the process at the next touch of a page past the new end, with
// the refusal of a changed file ("The file cannot be read.\nFile changed while it was read."
// on stderr, exit status 1); one writing into the file changes the pages not touched yet
// (a DiskFile opened before tells it afterwards). Always false on Windows.
bool MapFileOver(std::FILE* stream, std::size_t size, void* storage);

// False on Windows, which cannot replace a file that is open: a file read piece by piece is
// opened for each read there, since a save over the input replaces exactly that file.
extern const bool kDiskFileStaysOpen;

}  // namespace quorvan
