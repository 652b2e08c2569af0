#pragma once
// Copies of voices in a row, planned one after the other against the target as the copies
// before them leave it, and laid into the target in one rebuild: the same bytes as copying
// them one by one (CopyVoice), with every byte of the target moved once, each table written
// once, and a refusal found before anything moves.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "CopyPlan.h"
#include "CopyTablePlan.h"
#include "HeaderList.h"
#include "ManyVoices.h"
#include "format/Document.h"
#include "format/Status.h"

namespace quorvan {

class CopyRun {
 public:
  // Both must stay unchanged until LayInto, and outlive this (and so must the lists known);
  // the source read whole by the first Add (RefusedByTables looks at no wave data).
  CopyRun(const Document& source, const Document& target, const KnownHeaderLists& known = {});
  CopyRun(const Document&& source, const Document& target, const KnownHeaderLists& known = {}) = delete;
  ~CopyRun();
  CopyRun(const CopyRun&) = delete;
  CopyRun& operator=(const CopyRun&) = delete;

  // CopyRefusalByTables for copying `numbers`, with the structure checks and header lists
  // of the run; none when a file is damaged (Add then says so). Looks at no wave data. When
  // nothing refuses, the run keeps room for what copying `numbers` brings.
  std::optional<TableRefusal> RefusedByTables(std::span<const std::size_t> numbers);

  // Plans copying voice n of the source next; CopyVoice's refusal of that copy, when the
  // copies before it were made, leaves the run as it was.
  Status Add(std::size_t n);

  // The target's length once the planned copies are laid in.
  std::uint64_t Length() const { return length_; }

  // Lays every planned copy into `target`, the document the run was planned against.
  void LayInto(Document& target) const;

 private:
  struct Found;
  // Finds the blocks in the target, once before the first copy is planned.
  void PrepareFinding();

  const Document& source_;
  const Document& target_;
  Status refusal_ = Status::Ok();           // what every copy gives (a damaged file), if anything
  const HeaderList* sourceList_ = nullptr;  // known, or one of these
  const HeaderList* targetList_ = nullptr;
  std::optional<HeaderList> ownSource_, ownTarget_;
  std::optional<CopySource> from_;
  std::unique_ptr<Found> found_;
  CopyTarget into_;  // as the copies planned so far leave the target
  CopyPlan plan_;    // the storage each copy is planned in

  // The planned copies, one after the other.
  std::vector<Byte> voiceChunks_;
  std::vector<std::uint32_t> voiceSizes_;
  std::vector<Byte> entries_;
  std::vector<std::uint32_t> entrySizes_;
  EntryWaves waves_;
  std::vector<std::uint32_t> wavesPerCopy_;
  std::uint64_t length_ = 0;
  std::vector<std::uint32_t> blocksAsked_;  // by the copies RefusedByTables planned
};

}  // namespace quorvan
