/*
 * Works out how many bytes a delete would free or a copy would add, by making the plan and
 * measuring it. FreedSizes checks the structure once and keeps its header list, which AddedSizes
 * can take over instead of building it again. AddedSizes::PerVoice plans each copy against an
 * unchanged target, while Selection and InTurn carry the target forward from copy to copy. A
 * refusal found at construction can leave the planner or the lists unset, so the methods test for
 * it before they use them.
 */
#include "VoiceSizes.h"

#include <algorithm>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <system_error>
#include <unordered_set>

#include "BlockReuse.h"
#include "CopyPlan.h"
#include "format/Chunk.h"
#include "text/EscapedText.h"
#include "format/ParseFile.h"
#include "format/StructureCheck.h"

namespace quorvan {
namespace {

// `n` counts from 1 and must be in the file; it is not checked here.
std::size_t VoiceSpan(const FileIndex& index, std::size_t n) {
  return static_cast<std::size_t>(ChunkSpan(index.VoiceSize[n - 1]));
}

// The refusal that copying from `source` into `target` gives for every voice, or none.
std::optional<Message> CopyRefusal(const Document& source, const Document& target) {
  // The source is checked first, so when both files are damaged the refusal names the source. The
  // constructors that take FreedSizes keep the same order.
  if (auto damage = StructureDamage(source.image, source.index))
    return Said(MessageId::SourceFile, {std::move(*damage)});
  if (auto damage = StructureDamage(target.image, target.index))
    return Said(MessageId::TargetFile, {std::move(*damage)});
  return std::nullopt;
}

// Every copy finds its blocks through `find`, which outlives the plans: each plan gets it by
// reference, so that handing it over copies (and allocates) nothing.
std::function<FindBlock(std::span<const std::span<const Byte>>)> FindingThrough(const FindBlock& find) {
  // std::cref makes the returned FindBlock hold a reference to `find` instead of a copy.
  return [&find](std::span<const std::span<const Byte>>) { return FindBlock(std::cref(find)); };
}

}  // namespace

FreedSizes::FreedSizes(const Document& doc) : doc_(doc), damage_(StructureDamage(doc.image, doc.index)) {
  if (damage_) refusal_ = English(*damage_);
  // Leaves planner_ and tally_ unset, which is how Selection and List tell a refused document.
  if (damage_) return;
  const FileIndex& index = doc.index;
  planner_.emplace(doc.image, index);
  tally_.emplace(doc.image, index);
  entries_ = EntriesGoingWithEach(doc.image, index, *tally_);
  const std::vector<WaveRemoval> perEntry = planner_->PerEntry();
  perVoice_.reserve(index.VoiceCount());
  for (std::size_t n = 1; n <= index.VoiceCount(); ++n) {
    // Entries count from 1, with 0 for none. If voice 5 takes entry 3, entries_[4] is 3, and its
    // size and removal are at index 2.
    const std::size_t k = entries_[n - 1];
    std::size_t freed = VoiceSpan(index, n);
    if (k != 0) freed += static_cast<std::size_t>(planner_->Shrink(1, index.VprmEntrySize[k - 1], perEntry[k - 1]));
    perVoice_.push_back(freed);
  }
  const WaveRemoval& unplayed = planner_->Unplayed();
  // No entry goes here, so the count and the entry bytes are both 0 and the shrink comes from the
  // waves alone.
  if (unplayed.waves > 0) unplayed_ = static_cast<std::size_t>(planner_->Shrink(0, 0, unplayed));
}

// Not the sum of the per-voice figures: two voices that share an entry free it when deleted
// together though neither does alone, and waves that several deletes would take count once. So the
// entries are gathered for the whole selection and planned in one go.
std::size_t FreedSizes::Selection(std::span<const std::size_t> voices) const {
  if (!planner_) return 0;
  const FileIndex& index = doc_.index;
  std::size_t freed = 0;
  for (std::size_t n : voices) freed += VoiceSpan(index, n);
  const std::vector<std::size_t> entries = EntriesGoingWithAll(doc_.image, index, *tally_, voices);
  if (entries.empty()) return freed;
  std::uint64_t entryBytes = 0;
  for (std::size_t k : entries) entryBytes += index.VprmEntrySize[k - 1];
  return freed + static_cast<std::size_t>(planner_->Shrink(entries.size(), entryBytes, planner_->Plan(entries)));
}

std::vector<std::size_t> FreedPerVoice(const Document& doc) {
  const FreedSizes sizes(doc);
  if (!sizes.Refusal().empty()) throw std::invalid_argument(sizes.Refusal());
  return sizes.PerVoice();
}

AddedSizes::AddedSizes(const Document& source, const Document& target)
    : source_(source), target_(target), refusal_(CopyRefusal(source, target)) {
  if (refusal_) return;
  // The list pointers aim at this object's own optionals here, and at the planners' lists when
  // taken over. The once_flag member keeps the object from being copied or moved, which would
  // leave them pointing at the old one.
  sourceList_ = &ownSource_.emplace(BuildHeaderList(source.image, source.index));
  targetList_ = &ownTarget_.emplace(BuildHeaderList(target.image, target.index));
}

AddedSizes::AddedSizes(const FreedSizes& source, const FreedSizes& target)
    : source_(source.Doc()), target_(target.Doc()), sourceList_(source.List()), targetList_(target.List()) {
  if (source.Damage()) {
    refusal_ = Said(MessageId::SourceFile, {*source.Damage()});
  } else if (target.Damage()) {
    refusal_ = Said(MessageId::TargetFile, {*target.Damage()});
  }
}

AddedSizes::AddedSizes(const FreedSizes& source, const Document& target)
    : source_(source.Doc()), target_(target), sourceList_(source.List()) {
  if (source.Damage()) {
    refusal_ = Said(MessageId::SourceFile, {*source.Damage()});
  } else if (auto damage = StructureDamage(target.image, target.index)) {
    refusal_ = Said(MessageId::TargetFile, {std::move(*damage)});
  } else {
    targetList_ = &ownTarget_.emplace(BuildHeaderList(target.image, target.index));
  }
}

AddedSizes::~AddedSizes() = default;

struct AddedSizes::ForSelections {
  BlockIndex blocks;
  CopySource from;
  CopyTarget into;  // before any of the copies
};

const AddedSizes::ForSelections& AddedSizes::Prepared() const {
  // Selection is const and may be called from several threads, so one of them builds this while
  // the others wait. If building throws, the flag stays unset and the next call tries again.
  std::call_once(prepared_, [this] {
    source_.image.RequireAllRead("the source of a selection's copy figure");
    target_.image.RequireAllRead("the target of a selection's copy figure");
    // A target block whose length is not in this set can equal no block of the source, so it need
    // not be indexed.
    std::unordered_set<std::uint64_t> lengths;  // the source's block lengths
    for (const HeaderRecord& r : sourceList_->headers) {
      for (Byte b = 0; b < r.blockCount; ++b) lengths.insert(r.length[b]);
    }
    forSelections_ = std::make_unique<ForSelections>(ForSelections{
        BlockIndex(target_.image.Take(target_.index.VwdtData(), target_.index.VwdtSize), *targetList_, lengths),
        CopySource(source_, sourceList_), CopyTarget::Of(target_, *targetList_)});
  });
  return *forSelections_;
}

std::vector<Added> AddedSizes::PerVoice() const {
  const std::size_t voices = source_.index.VoiceCount();
  std::vector<Added> out;
  out.reserve(voices);
  if (refusal_) {
    // One result per voice even when all are refused, so out[n - 1] is still voice n.
    for (std::size_t n = 1; n <= voices; ++n) out.push_back({std::nullopt, *refusal_, n});
    return out;
  }
  // Fills the whole result, so it is called only while `out` is still empty, before the loop over
  // the voices.
  const auto unreadable = [&](const std::system_error& e) {
    const Message refusal = Said(MessageId::CannotBeRead, {Text(e.code().message())});
    for (std::size_t n = 1; n <= voices; ++n) out.push_back({std::nullopt, refusal, n});
    return out;
  };
  // `runs` holds spans, which own no bytes, so `copies` is declared out here to last as long as
  // they do.
  std::vector<Byte> copies;
  std::vector<std::span<const Byte>> runs;
  try {
    runs = RunsToFind(source_, *sourceList_, *targetList_, copies);
  } catch (const std::system_error& e) {
    return unreadable(e);
  }
  // One index of the target's blocks for every block of the source, each block of either
  // read at most once.
  std::optional<BlockReuse> found;
  try {
    StretchReader targetData(target_.image, target_.index.VwdtData(), target_.index.VwdtSize);
    found.emplace(targetData, *targetList_, runs);
  } catch (const std::system_error& e) {
    return unreadable(e);
  }
  const CopySource from(source_, sourceList_);
  CopyTarget into = CopyTarget::Of(target_, *targetList_);
  into.findByNumber = [&found](std::uint32_t block) { return found->FindWanted(block); };
  into.sizeOnly = true;
  CopyPlan plan;
  // `into` is never advanced with TakeCopy, so each figure is for that voice alone. A refused
  // voice gets its message and the loop goes on to the next.
  for (std::size_t n = 1; n <= voices; ++n) {
    const Status s = PlanCopy(from, n, into, plan);
    out.push_back(s.ok() ? Added{static_cast<std::size_t>(plan.Growth(into)), {}, n}
                         : Added{std::nullopt, s.said(), n});
  }
  return out;
}

Added AddedSizes::Selection(std::span<const std::size_t> voices, const std::atomic<bool>* stop) const {
  const Run run{this, voices};
  return InTurn(std::span(&run, 1), stop);
}

Added AddedSizes::InTurn(std::span<const Run> runs, const std::atomic<bool>* stop, std::size_t* refusedRun) {
  std::size_t total = 0;
  // A block is found in the target as it was, or among the blocks that the copies before
  // this one appended (by their bytes); what the copy being planned appends is not searched.
  EqualBlocks appended;
  // Taken from the first run that has voices; later runs go on with it, as they all share one
  // target.
  std::optional<CopyTarget> into;  // the target as the copies so far leave it
  CopyPlan plan;
  for (std::size_t r = 0; r < runs.size(); ++r) {
    const AddedSizes& sizes = *runs[r].sizes;
    const std::span<const std::size_t> voices = runs[r].voices;
    // A refusal of one voice of several names it, as the command's own message does.
    const auto refused = [&](std::size_t n, const Message& message) -> Added {
      if (refusedRun) *refusedRun = r;
      if (voices.size() < 2) return {std::nullopt, message, n};
      // The name is looked up only for a number the file has. In a file of 100 voices, a selected
      // number 200 is refused by number alone.
      if (n >= 1 && n <= sizes.source_.index.VoiceCount()) {
        const std::string name = EscapedNameUtf8(VoiceName(sizes.source_.image, sizes.source_.index, n));
        return {std::nullopt, Said(MessageId::VoiceNamed, {Number(n), Text(name), message}), n};
      }
      return {std::nullopt, Said(MessageId::VoiceNumbered, {Number(n), message}), n};
    };
    // Comes before the refusal test, so a run without voices refuses nothing, even if its files
    // are damaged.
    if (voices.empty()) continue;
    if (sizes.refusal_) return refused(voices.front(), *sizes.refusal_);
    const ForSelections& prepared = sizes.Prepared();
    const FindBlock find = [&](std::span<const Byte> block) -> std::optional<std::uint64_t> {
      if (const auto address = prepared.blocks.Find(block)) return address;
      // Zero in a filled optional still counts as found, unlike nullopt.
      if (appended.Matching(block)) return 0;  // the figure needs no address
      return std::nullopt;
    };
    if (!into) {
      into = prepared.into;
      into->sizeOnly = true;
    }
    // Set again for each run, because `find` lives for one turn of this loop and searches with
    // that run's index.
    into->reuse = FindingThrough(find);
    for (std::size_t n : voices) {
      if (stop && stop->load(std::memory_order_relaxed)) return {};
      if (const Status s = PlanCopy(prepared.from, n, *into, plan); !s.ok()) return refused(n, s.said());
      // Growth is measured before TakeCopy moves the target on. If two voices use the same
      // 1000-byte block that the target lacks, the first plan adds it, `appended` then holds it,
      // and the second plan finds it and adds nothing for it.
      total += static_cast<std::size_t>(plan.Growth(*into));
      for (const auto& block : plan.waves.blocks) appended.Add(block);
      TakeCopy(*into, plan);
    }
  }
  return {total, {}, 0};
}

std::vector<Added> AddedPerVoice(const Document& source, const Document& target) {
  // PerVoice does not go through Prepared, so wave data may still be unread in either file.
  return AddedSizes(source, target).PerVoice();
}

Added AddedBySelection(const Document& source, std::span<const std::size_t> voices, const Document& target) {
  // Selection goes through Prepared, which requires both files to be read whole.
  return AddedSizes(source, target).Selection(voices);
}

}  // namespace quorvan
