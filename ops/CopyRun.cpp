#include "CopyRun.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>

#include "BlockReuse.h"
#include "EntryTable.h"
#include "EqualBlocks.h"
#include "format/Chunk.h"
#include "format/ImageBuilder.h"
#include "format/StructureCheck.h"

namespace quorvan {

// How a copy finds a block, asked for by its number in the source's list: among the
// target's own blocks (the last equal one, found once for every block of the source), or
// else among the blocks that the copies before it appended (the last appended equal one: it
// stands behind every header of the target). What the copy being planned appends is not
// searched, as in CopyVoice. The source's blocks are grouped by their bytes, each compared
// once with its group's first: the blocks the table pass found the copies asking for by
// threads of their own while the copies are planned; a block that no thread has grouped yet,
// the copy groups itself.
struct CopyRun::Found {
  static constexpr std::uint32_t kNone = 0xFFFFFFFFu;
  // A thread groups this many blocks at least: fewer are grouped sooner than it starts.
  static constexpr std::size_t kThreadBlocks = 2048;
  static constexpr unsigned kMostThreads = 7;
  static constexpr std::size_t kThreadsBesideCopies = 3;
  // Blocks a thread takes at a time: about the 2 MiB of a page table, so that threads fault in
  // pages of tables of their own, not waiting for each other's lock.
  static constexpr std::size_t kClaim = 1024;

  Found(const HeaderList& sourceList, std::span<const Byte> sourceData)
      : list(&sourceList),
        waveData(sourceData),
        contents(sourceList.blocks.size()),
        contentOf(sourceList.blocks.size()) {
    for (auto& group : contentOf) group.store(kNone, std::memory_order_relaxed);
  }
  ~Found() { StopGrouping(); }

  std::vector<Byte> copies;  // stays empty: the source is read whole
  std::vector<std::span<const Byte>> runs;
  std::optional<BlockReuse> inTarget;
  const HeaderList* list;                             // the source's
  std::span<const Byte> waveData;                     // the source's
  SharedEqualBlocks contents;                         // a class for each content, at most one per block
  std::vector<std::atomic<std::uint32_t>> contentOf;  // per source block: its group, or kNone
  std::vector<std::optional<std::uint64_t>>
      appendedAt;                         // per group: its last appended block's address; the copies' alone
  std::vector<std::uint32_t> ahead;       // the blocks grouped ahead of the copies, rising
  std::atomic<std::size_t> nextAhead{0};  // the first of them that no thread has taken
  std::atomic<bool> stop{false};
  std::vector<std::jthread> grouping;

  std::span<const Byte> Run(std::uint32_t block) const {
    const std::uint64_t end = block + 1 < list->blocks.size() ? list->blocks[block + 1] : waveData.size();
    return waveData.subspan(list->blocks[block], end - list->blocks[block]);
  }
  // The group of `block`, grouped here unless some thread has already grouped it.
  std::uint32_t Group(std::uint32_t block) {
    std::uint32_t group = contentOf[block].load(std::memory_order_acquire);
    if (group == kNone) {
      group = contents.ClassOf(Run(block));
      contentOf[block].store(group, std::memory_order_release);
    }
    return group;
  }
  // The same for the copies: a block that a thread has taken is waited for, and meanwhile
  // the blocks no thread has taken yet are grouped here, so that with few threads the copies
  // share the grouping instead of waiting for it.
  std::uint32_t Content(std::uint32_t block) {
    std::uint32_t group = contentOf[block].load(std::memory_order_acquire);
    if (group != kNone) return group;
    const auto at = std::lower_bound(ahead.begin(), ahead.end(), block);
    const bool taken = at != ahead.end() && *at == block &&
                       static_cast<std::size_t>(at - ahead.begin()) < nextAhead.load(std::memory_order_relaxed);
    if (!taken) return Group(block);
    while ((group = contentOf[block].load(std::memory_order_acquire)) == kNone) {
      if (!GroupTaken()) std::this_thread::yield();
    }
    return group;
  }
  std::optional<std::uint64_t> Find(std::uint32_t block) {
    if (const auto address = inTarget->FindWanted(block)) return address;
    return AppendedAt(Content(block));
  }
  std::optional<std::uint64_t>& AppendedAt(std::uint32_t group) {
    if (group >= appendedAt.size()) appendedAt.resize(group + 1);
    return appendedAt[group];
  }
  // The number of the block that begins at `bytes`, a block of the source's wave data.
  std::uint32_t NumberOf(std::span<const Byte> bytes) const {
    const std::uint64_t address = static_cast<std::uint64_t>(bytes.data() - waveData.data());
    const auto at = std::lower_bound(list->blocks.begin(), list->blocks.end(), address);
    return static_cast<std::uint32_t>(at - list->blocks.begin());
  }

  // Groups `blocks` (rising) on threads of their own, ahead of the copies; none when they
  // are few or the system gives no thread.
  void GroupAhead(std::vector<std::uint32_t> blocks) {
    ahead = std::move(blocks);
    const unsigned cores = std::max(std::thread::hardware_concurrency(), 1u);
    const std::size_t threads = std::min<std::size_t>(ahead.size() / kThreadBlocks, std::min(cores - 1, kMostThreads));
    try {
      while (grouping.size() < threads) {
        grouping.emplace_back([this] {
          while (GroupTaken()) {}
        });
      }
    } catch (const std::system_error&) {  // fewer threads: the copies group the rest
    }
    // Beside fewer threads than that, the copies would mostly wait for them: this thread
    // groups with them first.
    if (grouping.size() < kThreadsBesideCopies) {
      while (GroupTaken()) {}
    }
  }
  // Takes the next blocks of `ahead` that no thread has taken and groups them; false when
  // none are left or the grouping stops.
  bool GroupTaken() {
    const std::size_t from = nextAhead.fetch_add(kClaim, std::memory_order_relaxed);
    if (from >= ahead.size()) return false;
    const std::size_t to = std::min(ahead.size(), from + kClaim);
    for (std::size_t i = from; i < to; ++i) {
      if (stop.load(std::memory_order_relaxed)) return false;
      Group(ahead[i]);
    }
    return true;
  }
  void StopGrouping() {
    stop.store(true, std::memory_order_relaxed);
    grouping.clear();
  }
};

CopyRun::CopyRun(const Document& source, const Document& target, const KnownHeaderLists& known)
    : source_(source), target_(target), sourceList_(known.source), targetList_(known.target) {
  if (!sourceList_) {
    if (std::optional<Message> damage = StructureDamage(source.image, source.index)) {
      refusal_ = Status::Fail(Said(MessageId::SourceFile, {std::move(*damage)}));
      return;
    }
  }
  if (!targetList_) {
    if (std::optional<Message> damage = StructureDamage(target.image, target.index)) {
      refusal_ = Status::Fail(Said(MessageId::TargetFile, {std::move(*damage)}));
      return;
    }
  }
  if (!sourceList_) sourceList_ = &ownSource_.emplace(BuildHeaderList(source.image, source.index));
  if (!targetList_) targetList_ = &ownTarget_.emplace(BuildHeaderList(target.image, target.index));
  from_.emplace(source, sourceList_);
  into_ = CopyTarget::Of(target, *targetList_);
  waves_.prior = targetList_->section;
  length_ = target.image.Length();
}

CopyRun::~CopyRun() = default;

std::optional<TableRefusal> CopyRun::RefusedByTables(std::span<const std::size_t> numbers) {
  if (!from_) return std::nullopt;
  CopySums sums;
  if (auto refused = CopyRefusalByTables(*from_, numbers, target_, *targetList_, &sums)) return refused;
  // Room that grows no more: storage grown copy by copy would be moved and faulted in anew
  // each time it doubles. The blocks are at most two a header.
  voiceChunks_.reserve(sums.voiceBytes);
  voiceSizes_.reserve(numbers.size());
  entries_.reserve(sums.entryBytes);
  entrySizes_.reserve(numbers.size());
  waves_.records.reserve(sums.recordBytes);
  waves_.headers.reserve(sums.headerBytes);
  waves_.blocks.reserve(2 * sums.headers);
  waves_.displacement.reserve(sums.waves);
  wavesPerCopy_.reserve(numbers.size());
  blocksAsked_ = std::move(sums.blocks);
  return std::nullopt;
}

void CopyRun::PrepareFinding() {
  source_.image.RequireAllRead("a copy's source");  // the copied blocks are taken from its memory
  found_ = std::make_unique<Found>(*sourceList_, source_.image.Take(source_.index.VwdtData(), source_.index.VwdtSize));
  Found& found = *found_;
  try {
    found.runs = RunsToFind(source_, *sourceList_, *targetList_, found.copies);
    StretchReader targetData(target_.image, target_.index.VwdtData(), target_.index.VwdtSize);
    found.inTarget.emplace(targetData, *targetList_, found.runs);
  } catch (const std::system_error& e) {  // the target's wave data, left in its file, changed
    refusal_ = Status::Fail(StatusCode::CannotBeRead, Said(MessageId::CannotBeRead, {Text(e.code().message())}));
    return;
  }
  // The comparisons of the blocks the copies will ask for read most of the source when the
  // copies are many.
  found.GroupAhead(std::move(blocksAsked_));
  into_.findByNumber = [&found](std::uint32_t block) { return found.Find(block); };
}

Status CopyRun::Add(std::size_t n) {
  if (refusal_.ok() && !found_) PrepareFinding();
  if (!refusal_.ok()) return refusal_;
  if (Status planned = PlanCopy(*from_, n, into_, plan_); !planned.ok()) return planned;
  length_ += plan_.Growth(into_);

  voiceChunks_.insert(voiceChunks_.end(), plan_.voiceChunk.begin(), plan_.voiceChunk.end());
  voiceSizes_.push_back(source_.index.VoiceSize[n - 1]);
  entries_.insert(entries_.end(), plan_.entry.begin(), plan_.entry.end());
  entrySizes_.push_back(static_cast<std::uint32_t>(plan_.entry.size()));
  const EntryWaves& w = plan_.waves;
  waves_.records.insert(waves_.records.end(), w.records.begin(), w.records.end());
  waves_.headers.insert(waves_.headers.end(), w.headers.begin(), w.headers.end());
  waves_.blocks.insert(waves_.blocks.end(), w.blocks.begin(), w.blocks.end());
  waves_.blockBytes += w.blockBytes;
  waves_.displacement.insert(waves_.displacement.end(), w.displacement.begin(), w.displacement.end());
  wavesPerCopy_.push_back(w.NewWaves());

  Found& found = *found_;
  std::uint64_t at = into_.vwdtSize;  // where the copy's first block lands
  for (const auto& block : w.blocks) {
    found.AppendedAt(found.Content(found.NumberOf(block))) = at;
    at += block.size();
  }
  TakeCopy(into_, plan_);
  return Status::Ok();
}

void CopyRun::LayInto(Document& target) const {
  if (found_) found_->StopGrouping();  // every copy is planned
  // One rebuild: the voice chunks in front of VWDT, the blocks behind the VWDT data, the
  // entries and their slots, the grown WaveSection; whatever stands between or behind the
  // chunks moves along unchanged.
  const FileIndex& old = target.index;
  const std::uint64_t vwdtSize = std::uint64_t{old.VwdtSize} + waves_.blockBytes;
  const std::uint64_t vprmSize =
      std::uint64_t{old.VprmSize} + entries_.size() + 4 * entrySizes_.size() + waves_.SectionGrowth();
  ImageBuilder out(target.image);
  out.AddRange(target.image, 1, old.VwdtPos);
  out.Add(voiceChunks_);
  AddWaveData(out, target, waves_);
  out.AddRange(target.image, old.VwdtPos + ChunkSpan(old.VwdtSize), old.VprmPos);
  AddEntriesWithAppended(out, target, entries_, entrySizes_.size());
  AddWaveSection(out, target, waves_);
  out.AddZeros(static_cast<std::size_t>(PaddedSize(vprmSize) - vprmSize));
  out.AddRange(target.image, ChunkEnd(target.image, old.VprmPos, old.VprmSize), target.image.Length() + 1);

  FileIndex index = old;
  Pos at = old.VwdtPos;
  for (const std::uint32_t size : voiceSizes_) {
    index.VoicePos.push_back(at);
    index.VoiceSize.push_back(size);
    at += kChunkHeaderSize + size;
  }
  index.VwdtPos = old.VwdtPos + voiceChunks_.size();
  index.VprmPos = old.VprmPos + voiceChunks_.size() + static_cast<Pos>(PaddedSize(vwdtSize) - PaddedSize(old.VwdtSize));
  out.BuildInto(target.image);
  RecordAppendedEntries(target.image, index, entrySizes_);
  FinishEntryWaves(target.image, index, waves_, wavesPerCopy_);
  target.index = std::move(index);
}

}  // namespace quorvan
