#pragma once
// The fingerprints of the voices of a YEP file on disk: the keys of their sounds' marks.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "format/Document.h"
#include "library/LibraryFile.h"
#include "library/SoundHash.h"

namespace quorvan {

struct FilePrints {
  std::vector<std::optional<SoundFingerprint>> prints;  // [n - 1]; none for a voice without an entry
  std::string reason;                                   // why the file gave none, else empty
  FileStamp stamp;                                      // of the file read, taken before it was read
};

// The fingerprints of every voice of `doc`, which holds every byte; `reason` set when it fails
// the structure check or cannot be compared.
FilePrints VoicePrints(const Document& doc);

// The file read (mapped where the system allows, else read whole) and fingerprinted. A file
// that changed while it was read (cut short under its mapping, say) gives none, with the
// reason "The file cannot be read." and "File changed while it was read." on a second line.
FilePrints ReadFilePrints(const std::filesystem::path& file);

}  // namespace quorvan
