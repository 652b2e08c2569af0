#include "CopySource.h"

#include "ListFile.h"
#include "format/Checkpoint.h"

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

Status CopyFromFiles(std::span<const SourceVoices> sources, Document& target, const VoiceProgress& progress) {
  if (sources.size() == 1) return CopyVoices(sources[0].doc, sources[0].numbers, target, progress);
  std::size_t total = 0;
  for (const SourceVoices& source : sources) total += source.numbers.size();
  Checkpoint checkpoint(target);
  std::size_t before = 0;
  for (const SourceVoices& source : sources) {
    const auto told = [&](std::size_t done, std::size_t) { return !progress || progress(before + done, total); };
    if (Status copied = CopyVoices(source.doc, source.numbers, target, told); !copied.ok()) {
      checkpoint.RollBack();
      return copied.message() == kCancelled ? copied : Status::Fail(source.relative + ": " + copied.message());
    }
    before += source.numbers.size();
  }
  return Status::Ok();
}

}  // namespace quorvan
