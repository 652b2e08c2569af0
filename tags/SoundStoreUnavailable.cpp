// A build without SQLite (a Windows cross build not given one): every store refuses to open,
// saying that this build has no tags, and the program works on YEP files as ever.
#include "SoundStore.h"

#include "system/Utf8Path.h"

namespace quorvan {

class Database {};  // never made in this build

namespace {

[[noreturn]] void Unavailable() {
  throw StoreError("Tags are not available in this build of Quorvan (it has no SQLite).");
}

}  // namespace

SoundStore::SoundStore(const std::filesystem::path&, std::vector<std::string>&, const StoreOptions&) { Unavailable(); }
SoundStore::~SoundStore() = default;
void SoundStore::AddTags(std::span<const SoundFingerprint>, std::span<const std::string>) { Unavailable(); }
void SoundStore::RemoveTags(std::span<const SoundFingerprint>, std::span<const std::string>) { Unavailable(); }
void SoundStore::EditTags(std::span<const SoundFingerprint>, std::span<const std::string>,
                          std::span<const std::string>) {
  Unavailable();
}
void SoundStore::SetNote(const SoundFingerprint&, std::string_view) { Unavailable(); }
void SoundStore::Merge(const std::vector<std::pair<SoundFingerprint, SoundMarks>>&) { Unavailable(); }
void SoundStore::KeepPrints(const std::filesystem::path&, KeptPrints) { Unavailable(); }
void SoundStore::Flush() { Unavailable(); }
KeptPrintsOfFiles SoundStore::AllKeptPrints() { Unavailable(); }
SoundMarks SoundStore::Marks(const SoundFingerprint&) { Unavailable(); }
MarksOfSounds SoundStore::AllMarks() { Unavailable(); }
std::vector<std::string> SoundStore::TagsInUse() { Unavailable(); }

}  // namespace quorvan
