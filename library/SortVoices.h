#pragma once
// The orders of the library's table: by each of its columns, either way.
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "VoiceSearch.h"

namespace quorvan {

enum class LibraryColumn { Name, Codes, Model, Freed, FileName, Folder, SameSound };
inline constexpr int kLibraryColumns = 7;

// The part of a relative path behind its last '/', and the part before it ("" at the top).
std::string_view FileNamePart(std::string_view relative);
std::string_view FolderPart(std::string_view relative);

// How two rows' texts of the sorted column compare (negative, zero or positive), where the
// caller has an order of its own for texts, such as that of the user's language.
using TextOrder = std::function<int(const VoiceRef& a, const VoiceRef& b)>;

// Sorts `rows` by `column`: texts (name, model, file name, folder) by `text` when given, else
// with the numbers in them by value ("f2", "f14", "f134") and ASCII letters without case (then
// byte order); codes as their text, freed and the other voices of the same sound as numbers,
// the voices that sound like no other last either way. Equal keys keep the file order and the
// voice numbers. Descending reverses the key order only.
void SortVoices(const std::vector<LibraryFile>& files, std::span<VoiceRef> rows, LibraryColumn column, bool descending,
                const TextOrder& text = {});

// The same order for `rows` whose first `sorted` rows are in it already: the rest sorted and
// merged in, without sorting the whole again.
void MergeVoices(const std::vector<LibraryFile>& files, std::vector<VoiceRef>& rows, std::size_t sorted,
                 LibraryColumn column, bool descending, const TextOrder& text = {});

}  // namespace quorvan
