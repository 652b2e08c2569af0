#pragma once
// The deep check of a parsed file: whether its entries, wave table, header table, sample
// headers and block addresses are sound enough for delete, copy, conversion and the codes
// editor to work on. Those operations refuse a file that fails it.
#include <optional>
#include <string>
#include <vector>

#include "FileImage.h"
#include "FileIndex.h"
#include "Message.h"

namespace quorvan {

// Every problem found, one sentence each; empty when the structure is sound.
std::vector<std::string> CheckStructure(const FileImage& image, const FileIndex& index);

// The first problem as a refusal (MessageId::StructureDamaged, the problem its detail), or none.
std::optional<Message> StructureDamage(const FileImage& image, const FileIndex& index);
// The same in English ("The file's structure is damaged: ..."), or empty.
std::string StructureRefusal(const FileImage& image, const FileIndex& index);

}  // namespace quorvan
