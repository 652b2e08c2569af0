#pragma once
// Reading a library file again for a copy from it: the scan read no wave data, and the file
// may have changed on disk since.
#include <span>
#include <string>
#include <vector>

#include "LibraryFile.h"
#include "format/Document.h"
#include "format/Status.h"
#include "ops/ManyVoices.h"

namespace quorvan {

// Reads `listed` whole into `doc` and lists it anew into `now`. Refused, with a message that
// names the file and says nothing was copied, when the file cannot be read any more, is no
// longer well-formed, or no longer holds each of `voices` (from `listed`) under its number
// with the same name and codes. `now` is the file as it stands whenever it could be listed.
Status ReadCopySource(const LibraryFile& listed, std::span<const LibraryVoice> voices, Document& doc, LibraryFile& now);

}  // namespace quorvan

namespace quorvan {

// The voices to copy out of one library file, read whole.
struct SourceVoices {
  Document doc;
  std::vector<std::size_t> numbers;  // from 1, in the order to copy
  std::string relative;              // the file, for messages
};

// Copies each source's voices into `target`, sources in order, as a copy of them from that
// file in the other pane does (CopyVoices). All or nothing, `progress` told before each voice
// of all the sources. With one source the refusal is the copy's own text; with several it
// begins with the file's name ("b/x.yep: ").
Status CopyFromFiles(std::span<const SourceVoices> sources, Document& target, const VoiceProgress& progress = {});

}  // namespace quorvan
