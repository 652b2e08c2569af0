#include "EntryTable.h"

#include "format/Chunk.h"

namespace quorvan {

void AddEntriesWithAppended(ImageBuilder& out, const Document& doc, std::span<const Byte> entry) {
  const PaneIndex& index = doc.index;
  const Pos table = index.EntrySlot(1);
  out.AddRange(doc.image, index.VprmPos, table);
  out.AddZeros(4);  // the new slot, written by RecordAppendedEntry
  out.AddRange(doc.image, table, index.WaveSectionPos());
  out.Add(entry);
}

void RecordAppendedEntry(FileImage& image, PaneIndex& index, std::uint32_t entrySize) {
  index.VprmEntryOffset.push_back(index.VprmEntriesEnd);
  index.VprmEntrySize.push_back(entrySize);
  for (std::size_t i = 1; i <= index.VprmEntryCount(); ++i) {
    index.VprmEntryOffset[i - 1] += 4;
    image.Write32(index.EntrySlot(i), index.VprmEntryOffset[i - 1]);
  }
  index.VprmSize += entrySize + 4;
  index.VprmEntriesEnd += entrySize + 4;
  image.Write32(index.VprmPos + 4, index.VprmSize);
  image.Write32(index.EntriesEndField(), index.VprmEntriesEnd);
}

void AppendEntry(Document& doc, std::span<const Byte> entry) {
  const PaneIndex& index = doc.index;
  const std::uint32_t entrySize = static_cast<std::uint32_t>(entry.size());
  const std::uint32_t newSize = index.VprmSize + entrySize + 4;
  ImageBuilder out(doc.image);
  out.AddRange(doc.image, 1, index.VprmPos);
  AddEntriesWithAppended(out, doc, entry);
  out.AddRange(doc.image, index.WaveSectionPos(), index.VprmData() + index.VprmSize);
  out.AddZeros(PaddedSize(newSize) - newSize);
  out.AddRange(doc.image, ChunkEnd(doc.image, index.VprmPos, index.VprmSize), doc.image.Length() + 1);
  out.BuildInto(doc.image);
  RecordAppendedEntry(doc.image, doc.index, entrySize);
}

}  // namespace quorvan
