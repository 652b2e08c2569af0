#include "LibraryMarks.h"

#include "app/Utf8Path.h"

namespace quorvan {

LibraryMarks::LibraryMarks(MarksOfSounds marks, KeptPrintsOfFiles prints) : marks_(std::move(marks)), prints_(std::move(prints)) {}

LibraryMarks::LibraryMarks(SoundStore& store) : LibraryMarks(store.AllMarks(), store.AllKeptPrints()) {}

const std::vector<std::optional<SoundFingerprint>>* LibraryMarks::PrintsOf(const LibraryFile& file) const {
  if (prints_.empty()) return nullptr;
  std::error_code ec;
  const auto kept = prints_.find(Utf8Text(std::filesystem::absolute(file.path, ec).lexically_normal()));
  if (ec || kept == prints_.end() || kept->second.stamp != file.stamp) return nullptr;
  return &kept->second.prints;
}

const SoundMarks* LibraryMarks::MarksOf(const SoundFingerprint& sound) const {
  const auto found = marks_.find(sound);
  return found == marks_.end() ? nullptr : &found->second;
}

const SoundMarks* LibraryMarks::MarksOf(const LibraryFile& file, std::size_t number) const {
  const auto* prints = PrintsOf(file);
  if (!prints || number == 0 || number > prints->size() || !(*prints)[number - 1]) return nullptr;
  return MarksOf(*(*prints)[number - 1]);
}

}  // namespace quorvan
