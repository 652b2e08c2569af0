#include "FilePrints.h"

#include <stdexcept>

#include "files/ReadYepFile.h"
#include "format/BackingFile.h"
#include "format/StructureCheck.h"
#include "system/FileStamp.h"
#include "library/SoundFile.h"
#include "system/CannotBeRead.h"

namespace quorvan {

FilePrints VoicePrints(const Document& doc) {
  FilePrints result;
  if (result.reason = StructureRefusal(doc.image, doc.index); !result.reason.empty()) return result;
  try {
    const SoundFile sounds(doc);
    result.prints.reserve(sounds.VoiceCount());
    for (std::size_t n = 1; n <= sounds.VoiceCount(); ++n) result.prints.push_back(sounds.Print(n));
  } catch (const std::exception& e) {
    result.reason = std::string("cannot be compared: ") + e.what();
  }
  return result;
}

FilePrints ReadFilePrints(const std::filesystem::path& file) {
  FileStamp stamp;
  if (const std::error_code ec = StampOf(file, stamp)) return {{}, CannotBeRead(ec), {}};
  Document doc;
  // Mapped for a pass: a file cut short under the mapping reads as zeros past its new end
  // instead of ending the run, and is told by its length and write time below.
  Status read = ReadYepFile(file, WaveData::MapForPass, doc);
  // A file too small to map, or on a file system without mappings, is read whole.
  if (read.ok() && !doc.image.Unread().empty()) read = ReadYepFile(file, WaveData::Read, doc);
  FilePrints prints = read.ok() ? VoicePrints(doc) : FilePrints{{}, read.message(), {}};
  FileStamp now;
  const bool changed =
      (read.ok() && ReadFileIntact(doc)) || (!prints.reason.empty() && !StampOf(file, now) && now != stamp);
  if (changed) prints = {{}, CannotBeRead(BackingFileChanged()), {}};
  prints.stamp = stamp;
  return prints;
}

}  // namespace quorvan
