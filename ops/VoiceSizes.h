#pragma once
// What deleting or copying voices would change in a file's length, exactly, worked out from
// the plans that DeleteVoice and CopyVoice make, without building the result.
//
// Freed: the bytes that deleting a voice alone takes off its file (the voice chunk; the
// parameter entry and slot when no other voice carries the codes, and then every wave that
// no remaining entry plays with its headers and slots, and every block only those use;
// with the change of the chunks' zero fill). Added: the bytes that copying a voice alone
// adds to a target (block reuse included), or the copy's refusal.
// For a selection, deleting all of them (one by one, the highest number first) and copying
// all of them (one by one in the order given, each against the target as the copies before
// it left it): waves shared inside the selection count once, blocks the target holds or
// an earlier copy brought are not added again.
#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "HeaderList.h"
#include "RemovalPlan.h"
#include "format/Document.h"
#include "format/Message.h"

namespace quorvan {

// FreedPerVoice(doc)[n - 1]: what deleting voice n alone frees, for every voice of `doc`
// in list order. Reads no byte of the wave data: only the voice chunks, the VPRM chunk and
// the VWDT size field, so a document whose wave data was never read gives the same figures.
// `doc` must pass CheckStructure (the delete refuses any other file); for one that does not,
// throws std::invalid_argument with the delete's refusal text.
std::vector<std::size_t> FreedPerVoice(const Document& doc);

// The freed figures of one document: per voice, and for any selection of its voices.
class FreedSizes {
 public:
  // Keeps a reference to `doc`, which must not change while this lives (so not a temporary).
  explicit FreedSizes(const Document& doc);
  explicit FreedSizes(const Document&& doc) = delete;

  // The delete's refusal for this file (a damaged structure) in English, or empty.
  const std::string& Refusal() const { return refusal_; }
  // The same for the window, or none.
  const std::optional<Message>& Damage() const { return damage_; }
  // Per voice in list order; empty when refused.
  const std::vector<std::size_t>& PerVoice() const { return perVoice_; }
  // Whether deleting voice n (from 1) alone takes a parameter entry: its figure then holds
  // the unplayed waves too. False when refused.
  bool TakesEntry(std::size_t n) const { return n >= 1 && n <= entries_.size() && entries_[n - 1] != 0; }
  // What deleting all of `voices` (from 1, each once) frees; 0 when refused.
  std::size_t Selection(std::span<const std::size_t> voices) const;
  // The bytes of waves that no entry plays (with their headers, slots and the blocks only
  // they use): any delete that takes an entry takes them too. 0 when there are none.
  std::size_t Unplayed() const { return unplayed_; }

  const Document& Doc() const { return doc_; }
  // The document's HeaderList; null when refused.
  const HeaderList* List() const { return planner_ ? &planner_->List() : nullptr; }

 private:
  const Document& doc_;
  std::optional<Message> damage_;
  std::string refusal_;
  std::optional<RemovalPlanner> planner_;
  std::optional<CodesTally> tally_;
  std::vector<std::size_t> perVoice_;
  std::vector<std::size_t> entries_;  // per voice: the entry its delete takes, 0 for none
  std::size_t unplayed_ = 0;
};

// What copying adds to the target: the bytes, or the refusal (`voice` names the voice it
// concerns).
struct Added {
  std::optional<std::size_t> bytes;
  Message refusal;
  std::size_t voice = 0;
};

// The added figures of copies from one document into another: per voice, and for any
// selection. For selections both must be read whole. PerVoice takes wave data left in
// either file from there, reading only the blocks of a length that both files have (a file
// that cannot supply them refuses every copy). Keeps references to both documents, which must not change while this
// lives; the header lists of both are read once, here, and the target's blocks indexed once, at the first selection
// figure.
class AddedSizes {
 public:
  AddedSizes(const Document& source, const Document& target);
  // The same from the freed figures of both documents, whose structure checks and header
  // lists it takes over; both must outlive this (so neither is a temporary).
  AddedSizes(const FreedSizes& source, const FreedSizes& target);
  // From the source's freed figures and a target of which only the structure check and the
  // header list are needed (as for the figures of one pair).
  AddedSizes(const FreedSizes& source, const Document& target);
  AddedSizes(const FreedSizes& source, const Document&& target) = delete;
  AddedSizes(const FreedSizes&& source, const FreedSizes& target) = delete;
  AddedSizes(const FreedSizes& source, const FreedSizes&& target) = delete;
  ~AddedSizes();

  // Per voice of the source in list order, copying it alone.
  std::vector<Added> PerVoice() const;
  // Copying `voices` (from 1) one after the other in that order: the total, or the first
  // refusal, which names the voice ("Voice 7 (Grand Piano): ...") when there are several.
  // Only reads, so it may run on another thread while the documents stay unchanged; when
  // `stop` turns true it gives up between two voices (the result then means nothing).
  Added Selection(std::span<const std::size_t> voices, const std::atomic<bool>* stop = nullptr) const;

  // Copies from several sources into one target, one run after the other: the voices of a
  // run from its source, with `sizes` made for that source and this same target.
  struct Run {
    const AddedSizes* sizes;
    std::span<const std::size_t> voices;
  };
  // Copying the runs in turn, each voice against the target as the copies before it left it
  // (blocks an earlier run brought are not added again): the total, or the first refusal,
  // named as Selection names it within its run, whose number goes to `refusedRun`.
  static Added InTurn(std::span<const Run> runs, const std::atomic<bool>* stop = nullptr,
                      std::size_t* refusedRun = nullptr);

 private:
  const Document& source_;
  const Document& target_;
  std::optional<Message> refusal_;                   // what every copy between the two files gives, if anything
  std::optional<HeaderList> ownSource_, ownTarget_;  // when not taken over
  const HeaderList* sourceList_ = nullptr;
  const HeaderList* targetList_ = nullptr;
  // What every selection's figure starts from, made at the first: the target's blocks of
  // the source's block lengths, the source's entry per voice, the target as it stands.
  struct ForSelections;
  const ForSelections& Prepared() const;
  mutable std::once_flag prepared_;
  mutable std::unique_ptr<ForSelections> forSelections_;
};

// Per voice of `source` in list order, copying it alone into `target`.
std::vector<Added> AddedPerVoice(const Document& source, const Document& target);

// Copying `voices` (from 1) of `source` into `target` one after the other in that order: the
// total, or the first refusal (with nothing copied, as the command refuses as a whole).
Added AddedBySelection(const Document& source, std::span<const std::size_t> voices, const Document& target);

}  // namespace quorvan
