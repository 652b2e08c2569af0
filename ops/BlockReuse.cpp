/*
 * Finds equal blocks from two sides: BlockIndex classes the file's blocks and looks a run up among
 * them, while BlockReuse classes the wanted runs and looks the file's blocks up among those. Both
 * walk the headers and their blocks backwards and keep the first address met for a class, which is
 * the last in file order. `address_` is indexed by class number and has to stay in step with the
 * classes.
 */
#include "BlockReuse.h"

#include <unordered_set>

namespace quorvan {

BlockIndex::BlockIndex(std::span<const Byte> waveData, const HeaderList& list,
                       const std::unordered_set<std::uint64_t>& lengths) {
  std::unordered_set<std::uint64_t> seen;  // block addresses already read
  for (auto r = list.headers.rbegin(); r != list.headers.rend(); ++r) {
    // Signed, so that the countdown can pass 0 and a header without blocks is skipped.
    for (int b = r->blockCount - 1; b >= 0; --b) {
      // The length is tested first, so an address is marked as seen only when its block is taken;
      // one met with another length can still be taken later.
      if (!lengths.contains(r->length[b]) || !seen.insert(r->address[b]).second) continue;
      const std::size_t classes = blocks_.Count();
      blocks_.Add(waveData.subspan(r->address[b], r->length[b]));
      // If the count has not risen, the block joined a class that already has its address.
      if (blocks_.Count() > classes) address_.push_back(r->address[b]);  // walked from the last back
    }
  }
}

std::optional<std::uint64_t> BlockIndex::Find(std::span<const Byte> run) const {
  const auto c = blocks_.Matching(run);
  return c ? std::optional<std::uint64_t>(address_[*c]) : std::nullopt;
}

BlockReuse::BlockReuse(StretchReader& waveData, const HeaderList& list, std::span<const std::span<const Byte>> wanted) {
  std::unordered_set<std::uint64_t> fileLengths;
  for (const HeaderRecord& r : list.headers) {
    for (Byte b = 0; b < r.blockCount; ++b) fileLengths.insert(r.length[b]);
  }
  std::unordered_set<std::uint64_t> runLengths;
  class_.reserve(wanted.size());
  for (const auto& run : wanted) {
    if (!fileLengths.contains(run.size())) {  // no block of the file can be equal
      class_.push_back(kNoClass);
      continue;
    }
    class_.push_back(static_cast<std::uint32_t>(runs_.ClassOf(run)));
    runLengths.insert(run.size());
  }
  address_.assign(runs_.Count(), std::nullopt);
  // Classes still without a block. At 0 both loops end, so nothing is read when no wanted run has
  // the length of a block.
  std::size_t open = runs_.Count();
  std::unordered_set<std::uint64_t> seen;  // block addresses already read
  for (auto r = list.headers.rbegin(); r != list.headers.rend() && open > 0; ++r) {
    for (int b = r->blockCount - 1; b >= 0 && open > 0; --b) {
      if (!runLengths.contains(r->length[b]) || !seen.insert(r->address[b]).second) continue;
      const auto c = runs_.Matching(waveData.Bytes(r->address[b], static_cast<std::size_t>(r->length[b])));
      // A further match for a filled class stands earlier in the file, so it is passed over and
      // `open` falls once per class.
      if (c && !address_[*c]) {
        address_[*c] = r->address[b];
        --open;
      }
    }
  }
}

std::optional<std::uint64_t> BlockReuse::Find(std::span<const Byte> block) const {
  const auto c = runs_.Matching(block);
  return c ? address_[*c] : std::nullopt;
}

}  // namespace quorvan
