#include "CopyTablePlan.h"

#include "format/StructureCheck.h"

namespace quorvan {
namespace {

struct Pass {
  Status refusal = Status::Ok();
  std::size_t at = 0;  // the voice refused, or the count planned
  CopySums sums;       // of the copies planned
};

// Plans the first `count` numbers one after the other, every block of the source either
// found in the target (`found`: the wave data does not grow) or appended; no block is read.
Pass PlanTables(const CopySource& from, const Document& target, const HeaderList& targetList,
                std::span<const std::size_t> numbers, std::size_t count, bool found) {
  CopyTarget into = CopyTarget::Of(target, targetList);
  into.sizeOnly = true;
  std::vector<bool> asked(from.list->blocks.size());
  into.findByNumber = [found, &asked](std::uint32_t block) {
    asked[block] = true;
    return found ? std::optional<std::uint64_t>(0) : std::nullopt;
  };
  CopyPlan plan;
  Pass pass;
  for (; pass.at < count; ++pass.at) {
    pass.refusal = PlanCopy(from, numbers[pass.at], into, plan);
    if (!pass.refusal.ok()) return pass;
    pass.sums.voiceBytes += plan.voiceChunk.size();
    pass.sums.entryBytes += plan.entry.size();
    pass.sums.recordBytes += plan.waves.records.size();
    pass.sums.headerBytes += plan.waves.headers.size();
    pass.sums.waves += plan.waves.NewWaves();
    pass.sums.headers += plan.waves.NewHeaders();
    TakeCopy(into, plan);
  }
  for (std::uint32_t b = 0; b < asked.size(); ++b) {
    if (asked[b]) pass.sums.blocks.push_back(b);
  }
  return pass;
}

}  // namespace

std::optional<TableRefusal> CopyRefusalByTables(const Document& source, std::span<const std::size_t> numbers,
                                                const Document& target) {
  if (!StructureRefusal(source.image, source.index).empty() || !StructureRefusal(target.image, target.index).empty()) {
    return std::nullopt;
  }
  const HeaderList sourceList = BuildHeaderList(source.image, source.index);
  const HeaderList targetList = BuildHeaderList(target.image, target.index);
  return CopyRefusalByTables(CopySource(source, &sourceList), numbers, target, targetList);
}

std::optional<TableRefusal> CopyRefusalByTables(const CopySource& from, std::span<const std::size_t> numbers,
                                                const Document& target, const HeaderList& targetList, CopySums* sums) {
  // Every block found: the least the copies can grow, so the first refusal met is one the
  // wave data cannot lift, unless a copy before it grows past 4 GiB by its blocks; which it
  // cannot when it does not with every block appended.
  const Pass least = PlanTables(from, target, targetList, numbers, numbers.size(), true);
  if (least.refusal.ok()) {
    if (sums) *sums = std::move(least.sums);
    return std::nullopt;
  }
  const Pass most = PlanTables(from, target, targetList, numbers, least.at, false);
  if (!most.refusal.ok()) return std::nullopt;
  return TableRefusal{least.refusal, least.at};
}

}  // namespace quorvan
