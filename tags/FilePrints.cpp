#include "FilePrints.h"

#include <stdexcept>

#include "files/ReadYepFile.h"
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
  Status read = ReadYepFile(file, WaveData::Map, doc);
  // A file too small to map, or on a file system without mappings, is read whole.
  if (read.ok() && !doc.image.Unread().empty()) read = ReadYepFile(file, WaveData::Read, doc);
  if (!read.ok()) return {{}, read.message(), stamp};
  FilePrints prints = VoicePrints(doc);
  prints.stamp = stamp;
  return prints;
}

}  // namespace quorvan
