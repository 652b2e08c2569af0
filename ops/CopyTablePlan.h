#pragma once
// The refusal of a copy of voices in a row that the files' tables settle alone, before a
// byte of the source's wave data is looked at: a full target (voices, parameter entries),
// no program number, no entry with the codes, too many waves or headers. Only where the
// blocks the copies bring cannot change the answer: whether a block is found in the target
// changes nothing but the wave data's growth, and so the result's length.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "CopyPlan.h"
#include "HeaderList.h"
#include "format/Document.h"
#include "format/Status.h"

namespace quorvan {

struct TableRefusal {
  Status refusal;
  std::size_t at = 0;  // the index into the numbers of the voice refused
};

// What the copies bring in all, as the tables plan them: the bytes of their voice chunks,
// entries, WaveTable records and sample headers, their new waves and headers, and the
// blocks of the source they ask for.
struct CopySums {
  std::size_t voiceBytes = 0, entryBytes = 0, recordBytes = 0, headerBytes = 0;
  std::size_t waves = 0, headers = 0;
  std::vector<std::uint32_t> blocks;  // numbers in the source's list, rising, each once
};

// The refusal that copying `numbers` of `source` into `target` one after the other (as
// CopyRun plans them) meets for certain; none when the wave data may decide, nothing
// refuses, or a file is damaged (the copy itself then says so).
std::optional<TableRefusal> CopyRefusalByTables(const Document& source, std::span<const std::size_t> numbers,
                                                const Document& target);
// The same for files that passed the structure check: the source of the copies (with its
// whole HeaderList) and the target with its HeaderList. When nothing refuses, `sums` (if
// given) becomes what the copies bring.
std::optional<TableRefusal> CopyRefusalByTables(const CopySource& from, std::span<const std::size_t> numbers,
                                                const Document& target, const HeaderList& targetList,
                                                CopySums* sums = nullptr);

}  // namespace quorvan
