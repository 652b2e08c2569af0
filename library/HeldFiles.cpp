/*
 * A file moves from working_ to held_ when End keeps it; one found in neither has to come back
 * through ReadAgain, which measures it against the stamp Begin recorded. One mutex guards all that
 * changes here, and Insert and Erase expect their caller to hold it.
 */
#include "HeldFiles.h"

#include "ListFile.h"

namespace quorvan {

bool ReadHeld(LibraryFile& file, Held& held, std::string& reason, bool map) {
  reason = (map ? MapWholeVoiceFileReusing(file, held.doc) : ReadWholeVoiceFileReusing(file, held.doc)).message();
  return reason.empty();
}

void HeldFiles::Begin(std::size_t file, std::shared_ptr<const Held> held, const FileStamp& stamp) {
  const std::lock_guard lock(mutex_);
  stamps_[file] = stamp;
  working_[file] = std::move(held);
}

void HeldFiles::End(std::size_t file, bool keep) {
  const std::lock_guard lock(mutex_);
  const auto it = working_.find(file);
  if (it == working_.end()) return;
  if (keep && it->second->doc.image.Unread().empty()) Insert(file, std::move(it->second));
  working_.erase(it);
}

HeldFiles::AtHand HeldFiles::Find(std::size_t file) {
  const std::lock_guard lock(mutex_);
  if (const auto it = working_.find(file); it != working_.end()) {
    return {it->second->doc.image.Unread().empty() ? it->second : nullptr, true, stamps_[file]};
  }
  if (const auto it = held_.find(file); it != held_.end()) {
    used_.splice(used_.end(), used_, it->second.use);
    return {it->second.held, false, stamps_[file]};
  }
  return {nullptr, false, stamps_[file]};
}

std::shared_ptr<const Held> HeldFiles::ReadAgain(std::size_t file) {
  // Lists into a copy, since files_ is shared, and reads before taking the lock so that other
  // threads need not wait for the disk.
  LibraryFile again = files_[file];
  auto held = std::make_shared<Held>();
  std::string reason;
  const bool read = ReadHeld(again, *held, reason, map_);
  const std::lock_guard lock(mutex_);
  if (!read || !(again.stamp == stamps_[file])) return nullptr;
  Insert(file, held);
  return held;
}

void HeldFiles::Insert(std::size_t file, std::shared_ptr<const Held> held) {
  // Two threads may have read the same file again at once: the first copy stays, the second lasts
  // as long as its users hold it.
  if (held_.count(file)) return;
  bytes_ += held->doc.image.Length();
  used_.push_back(file);
  // The newest file stays even when it alone exceeds the budget: adding 100 MiB to 200 drops the
  // older file, but a lone 300 MiB file is kept.
  held_[file] = {std::move(held), std::prev(used_.end())};
  while (bytes_ > kBudget && used_.size() > 1) Erase(held_.find(used_.front()));
}

void HeldFiles::Erase(std::unordered_map<std::size_t, Entry>::iterator it) {
  bytes_ -= it->second.held->doc.image.Length();
  used_.erase(it->second.use);
  held_.erase(it);
}

}  // namespace quorvan
