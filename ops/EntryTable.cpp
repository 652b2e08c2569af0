#include "EntryTable.h"

#include <algorithm>

#include "format/Chunk.h"

namespace quorvan {

void AppendEntry(Document& doc, std::span<const Byte> entry) {
  PaneIndex& index = doc.index;
  const auto& old = doc.image.Bytes();
  const std::size_t data = index.VprmData() - 1;  // file offset of VPRM data+0
  const std::size_t tableStart = data + 20;
  const std::size_t entriesEnd = data + index.VprmEntriesEnd;
  const std::size_t dataEnd = data + index.VprmSize;
  const std::size_t oldFill = std::min<std::size_t>(PaddedSize(index.VprmSize) - index.VprmSize, old.size() - dataEnd);
  const std::uint32_t grown = static_cast<std::uint32_t>(entry.size() + 4);
  const std::uint32_t newSize = index.VprmSize + grown;

  std::vector<Byte> out;
  out.reserve(old.size() + grown + 3);
  out.insert(out.end(), old.begin(), old.begin() + static_cast<std::ptrdiff_t>(tableStart));
  out.insert(out.end(), 4, 0);  // the new slot, filled below
  out.insert(out.end(), old.begin() + static_cast<std::ptrdiff_t>(tableStart),
             old.begin() + static_cast<std::ptrdiff_t>(entriesEnd));
  out.insert(out.end(), entry.begin(), entry.end());
  out.insert(out.end(), old.begin() + static_cast<std::ptrdiff_t>(entriesEnd),
             old.begin() + static_cast<std::ptrdiff_t>(dataEnd));
  out.insert(out.end(), PaddedSize(newSize) - newSize, 0);
  out.insert(out.end(), old.begin() + static_cast<std::ptrdiff_t>(dataEnd + oldFill), old.end());
  doc.image = FileImage(std::move(out));

  index.VprmEntryOffset.push_back(index.VprmEntriesEnd);
  index.VprmEntrySize.push_back(static_cast<std::uint32_t>(entry.size()));
  for (std::size_t i = 1; i <= index.VprmEntryCount(); ++i) {
    index.VprmEntryOffset[i - 1] += 4;
    doc.image.Write32(index.VprmData() + 16 + 4 * i, index.VprmEntryOffset[i - 1]);
  }
  index.VprmSize = newSize;
  index.VprmEntriesEnd += grown;
  doc.image.Write32(index.VprmPos + 4, index.VprmSize);
  doc.image.Write32(index.VprmData() + 16, index.VprmEntriesEnd);
}

}  // namespace quorvan
