/*
 * Finds the marks of scanned voices in memory. A file leads to its kept fingerprints, a
 * fingerprint to one bit of the filter, and only a set bit leads on to the slot table, whose slots
 * point into marks_. Index builds both from marks_ and must run again whenever marks_ changes, or
 * the slots would point at erased entries.
 */
#include "LibraryMarks.h"

#include "system/Utf8Path.h"

namespace quorvan {

LibraryMarks::LibraryMarks(MarksOfSounds marks, KeptPrintsOfFiles prints)
    : marks_(std::move(marks)), prints_(std::move(prints)) {
  Index();
}

void LibraryMarks::Index() {
  // With at least twice as many slots as sounds, each probe meets an empty slot and ends. For 20
  // sounds the size doubles from 16 to 64.
  std::size_t size = 16;
  while (size < 2 * marks_.size()) size *= 2;
  slots_.assign(size, {});
  // Without marks the filter stays empty, which MarksOf takes as its answer at once.
  filter_.assign(marks_.empty() ? 0 : (std::size_t{1} << kFilterBits) / 64, 0);
  for (const auto& [print, marks] : marks_) {
    std::size_t at = print.low & (size - 1);
    while (slots_[at].marks) at = (at + 1) & (size - 1);
    slots_[at] = {print, &marks};
    // Bits 0 to 5 choose the place in a word and the rest the word: a value of 130 sets bit 2 of
    // word 2.
    const std::uint64_t bit = print.low & ((std::uint64_t{1} << kFilterBits) - 1);
    filter_[bit / 64] |= std::uint64_t{1} << (bit % 64);
  }
}

KeptPrintsOfFiles::const_iterator LibraryMarks::Kept(const LibraryFile& file) const {
  if (prints_.empty()) return prints_.end();
  const auto kept = prints_.find(KeptPathKey(file.path));
  // A file whose stamp differs is treated as one never kept, since its voices may have changed.
  return kept == prints_.end() || kept->second.stamp != file.stamp ? prints_.end() : kept;
}

LibraryMarks::LibraryMarks(SoundStore& store) : LibraryMarks(store.AllMarks(), store.AllKeptPrints()) {}

const std::vector<std::optional<SoundFingerprint>>* LibraryMarks::PrintsOf(const LibraryFile& file) const {
  const auto kept = Kept(file);
  return kept == prints_.end() ? nullptr : &kept->second.prints;
}

const SoundMarks* LibraryMarks::MarksOf(const SoundFingerprint& sound) const {
  if (filter_.empty()) return nullptr;
  const std::uint64_t bit = sound.low & ((std::uint64_t{1} << kFilterBits) - 1);
  // A clear bit proves that the sound has no marks. A set bit may stem from another sound, so the
  // table compares the whole fingerprint.
  if ((filter_[bit / 64] >> (bit % 64) & 1) == 0) return nullptr;
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t at = sound.low & mask; slots_[at].marks; at = (at + 1) & mask) {
    if (slots_[at].print == sound) return slots_[at].marks;
  }
  return nullptr;
}

std::vector<const SoundMarks*> LibraryMarks::MarksOfVoices(const LibraryFile& file) const {
  std::vector<const SoundMarks*> marks(file.voices.size());
  const auto kept = Kept(file);
  if (kept == prints_.end()) return marks;
  const std::vector<std::optional<SoundFingerprint>>& prints = kept->second.prints;
  // A file listed whole (its voices 1 to N, rising, as a scan lists them) is looked up by
  // place, without reading its voices again.
  if (!marks.empty() && marks.size() == prints.size() && file.voices.front().number == 1 &&
      file.voices.back().number == marks.size()) {
    for (std::size_t v = 0; v < marks.size(); ++v) {
      if (prints[v]) marks[v] = MarksOf(*prints[v]);
    }
    return marks;
  }
  for (std::size_t v = 0; v < marks.size(); ++v) {
    // Voice numbers start at 1; one outside the kept fingerprints leaves its place null.
    const std::size_t n = file.voices[v].number;
    if (n >= 1 && n <= prints.size() && prints[n - 1]) marks[v] = MarksOf(*prints[n - 1]);
  }
  return marks;
}

}  // namespace quorvan
