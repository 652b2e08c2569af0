#pragma once
// An open-addressing table from fingerprints to the newest of a list of entries that the
// owner keeps in a vector (each entry naming the next older one): no allocation per entry,
// and a lookup touches one or two slots.
#include <cstdint>
#include <vector>

#include "SoundHash.h"

namespace quorvan {

class PrintTable {
 public:
  static constexpr std::uint32_t kNone = 0xFFFFFFFF;

  // The newest entry of `print`, or kNone.
  std::uint32_t Find(const SoundFingerprint& print) const {
    if (slots_.empty()) return kNone;
    for (std::size_t at = Start(print);; at = (at + 1) & (slots_.size() - 1)) {
      const Slot& slot = slots_[at];
      if (slot.newest == kNone) return kNone;
      if (slot.print == print) return slot.newest;
    }
  }

  // Makes `entry` the newest entry of `print`.
  void Set(const SoundFingerprint& print, std::uint32_t entry) {
    if (2 * (used_ + 1) > slots_.size()) Grow();
    Slot& slot = SlotOf(print, slots_);
    if (slot.newest == kNone) ++used_;
    slot = {print, entry};
  }

 private:
  struct Slot {
    SoundFingerprint print;
    std::uint32_t newest = kNone;
  };

  std::size_t Start(const SoundFingerprint& print) const {
    return static_cast<std::size_t>(print.low) & (slots_.size() - 1);
  }

  // The slot of `print` in `slots`, or the empty one where it would go.
  Slot& SlotOf(const SoundFingerprint& print, std::vector<Slot>& slots) const {
    for (std::size_t at = static_cast<std::size_t>(print.low) & (slots.size() - 1);;
         at = (at + 1) & (slots.size() - 1)) {
      if (slots[at].newest == kNone || slots[at].print == print) return slots[at];
    }
  }

  void Grow() {
    std::vector<Slot> grown(slots_.empty() ? 64 : 2 * slots_.size());
    for (const Slot& slot : slots_) {
      if (slot.newest != kNone) SlotOf(slot.print, grown) = slot;
    }
    slots_ = std::move(grown);
  }

  std::vector<Slot> slots_;  // a power of two of them, at most half used
  std::size_t used_ = 0;
};

}  // namespace quorvan
