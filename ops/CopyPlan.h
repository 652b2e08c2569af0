#pragma once
// A copy of one voice planned without building the result: the voice chunk as the target
// gets it, its parameter entry and the waves it brings (CopyEntryWaves). CopyVoice lays
// the plan into the target; the sizes of copies add plans up, also for copies in a row,
// each planned against the target as the copies before it left it.
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "CopyEntryWaves.h"
#include "HeaderList.h"
#include "format/BankCodes.h"
#include "format/Document.h"
#include "format/Status.h"

namespace quorvan {

// The byte address of the last block of the target equal to `block` (a run of the source's
// wave data), if the target holds one.
using FindBlock = std::function<std::optional<std::uint64_t>(std::span<const Byte> block)>;
// The same for a block of a source with its whole HeaderList, named by its number there
// (HeaderRecord::block).
using FindBlockNumber = std::function<std::optional<std::uint64_t>(std::uint32_t block)>;

// The source of copies. With `list` (the source's whole HeaderList) the copied headers are
// taken from it, and each voice's entry is looked up once for all; without, only the copied
// headers are read from the image, and the entry of the one voice is searched.
struct CopySource {
  const Document& doc;
  std::optional<Model> model;  // the model its model field names exactly (NamedModel)
  WaveSection section;
  const HeaderList* list = nullptr;
  std::vector<std::size_t> entryOfVoice;  // with `list`: EntryOfEachVoice

  explicit CopySource(const Document& source, const HeaderList* wholeList = nullptr);
};

// What a copy needs to know of its target.
struct CopyTarget {
  std::size_t voices = 0;
  std::size_t entries = 0;
  // Per MSB and LSB held by a target voice (Bank): the program numbers voices hold with them.
  std::unordered_map<std::uint32_t, std::bitset<256>> programs;
  WaveSection section;  // as BuildHeaderList reads it; later copies in a row add to the counts
  std::uint32_t vwdtSize = 0;
  std::uint32_t vprmSize = 0;
  std::size_t vprmFillPresent = 0;  // the VPRM fill bytes the image holds
  std::optional<Model> model;       // the model its model field names exactly (NamedModel)
  // Given every run of source wave data the copy needs, how to find each in the target; may
  // throw std::system_error when the target's wave data, left in its file, cannot be read.
  std::function<FindBlock(std::span<const std::span<const Byte>> wanted)> reuse;
  // Instead, for a source with its whole list: each block looked up by its number in that
  // list (the target's blocks found once for all the blocks of the list, say).
  FindBlockNumber findByNumber;
  // The plans serve for their Growth alone: the new headers' bytes are left out (zeros).
  bool sizeOnly = false;

  // The key of `programs` for a bank's MSB and LSB.
  static std::uint32_t Bank(Byte msb, Byte lsb) { return std::uint32_t{msb} << 8 | lsb; }
  // The target as it stands (its wave data in memory or left in its file), its blocks found
  // through BlockReuse over `list`, its HeaderList; both must outlive the plans.
  static CopyTarget Of(const Document& target, const HeaderList& list);
};

struct CopyPlan {
  std::vector<Byte> voiceChunk;  // VVST chunk as the target gets it
  std::vector<Byte> entry;       // the new parameter entry, target wave numbers in its items
  EntryWaves waves;
  BankCodes codes{};  // the copy's codes in the target (its program number settled)

  // Bytes the target grows by when the copy is laid into `before` (the target it was
  // planned against): voice chunk, entry and slot, WaveSection, wave data and the change
  // of both chunks' zero fill.
  std::uint64_t Growth(const CopyTarget& before) const;
};

// Plans copying voice n (from 1) of `source` into `target`; both files passed the
// structure check. The refusals of CopyVoice, in its order: no voice n, a full target, no
// free program number, no source entry with the voice's codes, too many waves or headers,
// a target past 4 GiB.
// `plan` may hold an earlier plan, whose storage it reuses.
Status PlanCopy(const CopySource& source, std::size_t n, const CopyTarget& target, CopyPlan& plan);

// Every block of the source's list (in its order) as a run of bytes, up to the last one of a
// length that some block of the target has: no block behind it can be found there. When the
// source's wave data was left in its file, the runs of such a length are read from there into
// `copies` (the others stay unread places in its memory). The runs for a BlockReuse over the
// target that copies ask by block number (CopyTarget::findByNumber). Throws
// std::system_error when the source cannot be read.
std::vector<std::span<const Byte>> RunsToFind(const Document& source, const HeaderList& sourceList,
                                              const HeaderList& targetList, std::vector<Byte>& copies);

// `target` as laying `plan` into it leaves it, for the next copy in a row: counts, codes,
// sizes and fill (the blocks the plan appends are the caller's to make findable).
void TakeCopy(CopyTarget& target, const CopyPlan& plan);

}  // namespace quorvan
