#pragma once
// Reading a library file again for a copy from it: the scan read no wave data, and the file
// may have changed on disk since.
#include <span>
#include <string>
#include <vector>

#include "LibraryFile.h"
#include "VoiceSearch.h"
#include "format/Document.h"
#include "format/Status.h"
#include "ops/ManyVoices.h"
#include "ops/VoiceSizes.h"

namespace quorvan {

// Reads `listed` whole into `doc` and lists it anew into `now`. Refused, with a message that
// names the file and says nothing was copied, when the file cannot be read any more, is no
// longer well-formed, or no longer holds each of `voices` (from `listed`) under its number
// with the same name and codes. `now` is the file as it stands whenever it could be listed.
Status ReadCopySource(const LibraryFile& listed, std::span<const LibraryVoice> voices, Document& doc, LibraryFile& now);

// The check of ReadCopySource on a file read before: refused when `now` no longer holds
// each of `voices` (from `listed`) under its number with the same name and codes.
Status CheckCopySource(const LibraryFile& listed, std::span<const LibraryVoice> voices, const LibraryFile& now);

}  // namespace quorvan

namespace quorvan {

// A library file read whole for a copy from it.
struct SourceDocument {
  Document doc;
  std::string relative;  // the file, for messages
};

// A voice to copy: files[file], voice `number` (from 1).
struct SourceVoice {
  std::size_t file = 0;
  std::size_t number = 0;
};

// The voices of `refs` (rows of the library's table, in the order shown) as a copy takes them:
// the files they are in, in the order they first come, with their voices, and the voices in
// order as SourceVoice (`file` a place in `files`).
struct CopyChoice {
  std::vector<std::uint32_t> files;               // places in the table's list of files
  std::vector<std::vector<LibraryVoice>> voices;  // per file, its voices
  std::vector<SourceVoice> order;
};
CopyChoice ChooseVoices(const std::vector<LibraryFile>& files, std::span<const VoiceRef> refs);

// Copies `voices` into `target` in the order given, each as a copy of it from its file in the
// other pane does (CopyVoices, over each run of voices of one file). All or nothing,
// `progress` told before each voice. With one file the refusal is the copy's own text; with
// several it begins with the file's name ("b/x.yep: ").
// What CopyFromFiles of `voices` adds to `target`, worked out without copying: the bytes, or
// the refusal the copy would give.
Added AddedFromFiles(std::span<const SourceDocument* const> files, std::span<const SourceVoice> voices,
                     const Document& target);

Status CopyFromFiles(std::span<const SourceDocument> files, std::span<const SourceVoice> voices, Document& target,
                     const VoiceProgress& progress = {});

}  // namespace quorvan
