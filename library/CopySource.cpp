#include "CopySource.h"

#include "ListFile.h"
#include "format/ParsePane.h"
#include "ops/CopyVoice.h"

namespace quorvan {

Status ReadCopySource(const LibraryFile& listed, std::span<const LibraryVoice> voices, Document& doc, LibraryFile& now) {
  now = LibraryFile{listed.path, listed.relative, {}, {}, {}};
  if (const std::string reason = ReadWholeVoiceFile(now, doc); !reason.empty()) {
    const std::string what = reason.starts_with("cannot") ? reason : "is no longer a voice file: " + reason;
    return Status::Fail("The file " + listed.relative + " " + what + (what.ends_with('.') ? "" : ".") +
                        "\nNothing was copied.");
  }
  for (const LibraryVoice& voice : voices) {
    const bool same = voice.number <= now.voices.size() && now.voices[voice.number - 1].name == voice.name &&
                      now.voices[voice.number - 1].codes == voice.codes;
    if (!same) {
      return Status::Fail("The file " + listed.relative + " changed since the library read it: voice " +
                          std::to_string(voice.number) + " is no longer \"" + voice.name + "\" (" + voice.codes +
                          ").\nThe library now shows the file as it is; nothing was copied.");
    }
  }
  return Status::Ok();
}

Status CopyFromFiles(std::span<const SourceVoices> sources, Document& target) {
  Document work = target;
  for (const SourceVoices& source : sources) {
    for (const std::size_t n : source.numbers) {
      const Status copied = CopyVoice(source.doc, n, work);
      if (copied.ok()) continue;
      std::string text = source.numbers.size() > 1 ? "Voice " + std::to_string(n) + " (" +
                                                         VoiceName(source.doc.image, source.doc.index, n) + "): " + copied.message()
                                                   : copied.message();
      return Status::Fail(sources.size() > 1 ? source.relative + ": " + text : text);
    }
  }
  target = std::move(work);
  return Status::Ok();
}

}  // namespace quorvan
