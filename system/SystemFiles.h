#pragma once
// The platform's own ways with files that standard C stdio lacks: paths of the platform's kind
// (wide on Windows), offsets beyond 2 GiB, and whether a file may stay open while it is read.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string_view>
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

// The identity of the file open in `stream`, whatever its name names now.
std::error_code IdentityOfOpen(std::FILE* stream, FileIdentity& identity);

// std::fseek to `offset` from the start, with 64-bit offsets; 0 on success.
int SeekTo(std::FILE* stream, std::uint64_t offset);

// What a touch of a page of a mapping (MapFileOver) past the end of a file that another
// program cut short under it does.
enum class CutShort {
  // The run ends with the refusal of a changed file, naming it: "NAME: The file cannot be
  // read.\nFile changed while it was read." on stderr, exit status 1.
  EndsRun,
  // The page reads as zeros from then on, and the run goes on: for a reader that tells a
  // changed file afterwards by its length and write time, and leaves it out.
  ReadsZeros,
};

// Puts the first `size` bytes of the file open in `stream` in place of the first bytes of
// `storage` (page storage: PageStorage), shared with the system's cache of the file until a
// byte of a page is written, which then gets a copy of its own; true when done, and the
// storage is as it was when not. Only for a command-line run that ends soon: another program
// cutting the file short is met as `cutShort` says; one writing into the file changes the
// pages not touched yet (a DiskFile opened before tells it afterwards). A page that cannot be
// read for any other reason (a failing disk) ends the run with "NAME: The file cannot be
// read.\nInput/output error.". `name` is the file as those refusals name it. Always false on
// Windows.
bool MapFileOver(std::FILE* stream, std::size_t size, void* storage, std::string_view name, CutShort cutShort);

// Whether the file last mapped over `storage` (MapFileOver) has another length or write time
// now than when it was mapped: its pages may show what was written into it meanwhile, or
// read as zeros where it was cut short. The file is the one mapped, whatever its name names
// now: a file put in its place by a rename leaves the mapped one as it was. False for storage
// no file was mapped over, and always on Windows.
bool MappedFileChanged(const void* storage);

// False on Windows, which cannot replace a file that is open: a file read piece by piece is
// opened for each read there, since a save over the input replaces exactly that file.
extern const bool kDiskFileStaysOpen;

}  // namespace quorvan
