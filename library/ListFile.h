#pragma once
// The library's view of one YEP file: its model and, per voice, number, codes, name and
// what deleting it frees.
#include <string>

#include "LibraryFile.h"
#include "format/Document.h"
#include "format/Status.h"
#include "ops/HeaderList.h"

namespace quorvan {

// Reads `file.path` without its wave data and fills the rest of `file` from it. A file that
// cannot be read or is not a regular file (StatusCode::CannotBeRead), does not parse
// (BadFile) or fails the structure check (Refused) is refused with the reason on one line
// ("cannot be read: ...", "Bad file: ...") and leaves the voices empty.
Status ListFile(LibraryFile& file);

// The same, reading into `scratch` and reusing its storage: a scan lists file after file into
// one document, so that no file costs an allocation or a zero fill of its length.
Status ListFile(LibraryFile& file, Document& scratch);

// "cannot be read: there is not enough memory for it (needs about N MB).": the reason of a
// file whose reading or listing ran short of memory, with what a read of it takes.
std::string NotEnoughMemoryToList(const LibraryFile& file);

// The same, reading every byte of the file into `doc`, for a copy from it.
Status ReadWholeVoiceFile(LibraryFile& file, Document& doc);

// The same, reading into `scratch` and reusing its storage, for passes over many files.
Status ReadWholeVoiceFileReusing(LibraryFile& file, Document& scratch);

// ListFile for a pass that goes on with the file: with `map` its wave data is mapped where the
// system lets map the file (WaveData::MapForPass: for a run that ends soon; a file cut short
// under the mapping reads as zeros past its new end, so the pass checks the file's stamp once
// it is done with it) and otherwise left in the file; `list` becomes the file's header list
// when it is listed.
Status ListFileForPass(LibraryFile& file, Document& scratch, bool map, HeaderList& list);

// The same, but a file the system lets map takes the place of `scratch`'s storage instead of
// being copied into it (WaveData::MapForPass, as above); any other file is read whole.
Status MapWholeVoiceFileReusing(LibraryFile& file, Document& scratch);

}  // namespace quorvan
