#pragma once
// Reading a YEP file into a document, whole or without its wave data.
//
// A command that never looks at the wave data (the VWDT chunk's data, most of a large file)
// reads the file with WaveData::Skip: every other byte is read, the wave data stays in the
// file, and the image marks it as its unread part (FileImage::Unread). Such a document
// answers everything but the wave data's bytes: the voice list, the parameters, the
// structure check, the wave and header tables, the sizes of edits. Every edit but a copy's
// source works on it too (a copy reads the target's blocks it compares through
// StretchReader); writing it (WriteFileAtomically with the image) takes the wave data from
// the file, which stays open for that as long as the image needs it. The source of a copy
// is read whole: the copied blocks come out of its memory.
//
// A command that only reads and ends soon reads the file with WaveData::Map: every byte is
// there, but the pages of a large file are those the system keeps of it (MapFileOver), so
// that no byte is copied and only the pages looked at cost anything. Where a file cannot be
// mapped (a small one, Windows, a file system without mappings), as WaveData::Skip. A file
// cut short under its mapping is named in the refusal that ends the run.
#include <cstdint>
#include <filesystem>
#include <string>

#include "system/FileIdentity.h"
#include "format/Document.h"
#include "format/Model.h"
#include "format/Status.h"

namespace quorvan {

enum class WaveData {
  Read,
  Skip,
  Map,  // a file cut short under the mapping ends the run with its refusal (CutShort::EndsRun)
  // As Map, for a pass over many files that tells a file changed while it was looked at by its
  // length and write time afterwards, and leaves it out: the pages of a file cut short under
  // the mapping read as zeros past its new end (CutShort::ReadsZeros).
  MapForPass,
};

// The longest file read: the largest file a model can hold, 64 MiB, and a margin of 16 MiB,
// so that a file somewhat over the limit can still be opened and made smaller. Anything
// longer is refused by its length before a byte of it is read or stored.
inline constexpr std::uint64_t kLongestReadable = SizeLimit(Model::A2000) + 16 * 1024 * 1024;

// Reads and parses `file` into `doc`. A file that cannot be read is refused with
// StatusCode::CannotBeRead, "The file cannot be read." and the reason on a second line (a
// FIFO, a device or a socket: "Not a regular file.", at once; a file longer than
// kLongestReadable: "Too large for a YEP file: N bytes."; a file that changes or shrinks
// while it is read: "File changed while it was read."); a file that does not parse with
// StatusCode::BadFile and the parse's "Bad file" message (one that does not begin with EVHD
// before anything is stored). `doc` is then left as it was. A file that another program saved
// in its place (by a rename) while it was read is read again, once, and refused as changed
// when it is replaced again meanwhile. `origin`, when given, becomes the file read, as it was
// then.
Status ReadYepFile(const std::filesystem::path& file, WaveData waveData, Document& doc, FileOrigin* origin = nullptr);

// "Not enough memory to open NAME (needs about N MB).": what a read of `file` (shown as
// `name`) that ran short of memory says; N is what a read of its length takes, in MB of
// 2^20 bytes, rounded up (MegabytesToOpen).
Message NotEnoughMemoryToOpen(const std::filesystem::path& file, const std::string& name);

// "N MB", what a read of `file` takes as above; 0 when its length cannot be known.
std::string MegabytesToOpen(const std::filesystem::path& file);

// Whether the file `doc` was read from, of which it still shows or holds bytes (mapped, or
// its wave data left in it), is as it was read: BackingFileChanged() when that file itself has
// another length or write time now. Another file saved in its place by a rename leaves it as
// it was read.
std::error_code ReadFileIntact(const Document& doc);

// The same, for reading one file after another into one document: the file goes into the
// storage of `doc`'s image, which is reused as it is (no allocation or zero fill while it has
// room), so the bytes of unread parts may be anything. A refusal leaves `doc` empty, its
// storage kept. Not on a document whose image has a journal (std::logic_error).
Status ReadYepFileReusing(const std::filesystem::path& file, WaveData waveData, Document& doc);

}  // namespace quorvan
