#include "EntryTable.h"

#include "format/Chunk.h"

namespace quorvan {

void AddEntriesWithAppended(ImageBuilder& out, const Document& doc, std::span<const Byte> entries, std::size_t count) {
  const FileIndex& index = doc.index;
  const Pos table = index.EntrySlot(1);
  out.AddRange(doc.image, index.VprmPos, table);
  out.AddZeros(4 * count);  // the new slots, written by RecordAppendedEntries
  out.AddRange(doc.image, table, index.WaveSectionPos());
  out.Add(entries);
}

void RecordAppendedEntries(FileImage& image, FileIndex& index, std::span<const std::uint32_t> sizes) {
  // Each entry appended moves every slot back by 4: the old entries by all the new slots,
  // each new one by its own and those of the entries after it.
  const std::uint32_t slots = static_cast<std::uint32_t>(4 * sizes.size());
  for (std::uint32_t& offset : index.VprmEntryOffset) offset += slots;
  std::uint32_t offset = index.VprmEntriesEnd + slots;
  for (const std::uint32_t size : sizes) {
    index.VprmEntryOffset.push_back(offset);
    index.VprmEntrySize.push_back(size);
    offset += size;
  }
  for (std::size_t i = 1; i <= index.VprmEntryCount(); ++i)
    image.Write32(index.EntrySlot(i), index.VprmEntryOffset[i - 1]);
  const std::uint32_t growth = offset - index.VprmEntriesEnd;
  index.VprmSize += growth;
  index.VprmEntriesEnd += growth;
  image.Write32(index.VprmPos + 4, index.VprmSize);
  image.Write32(index.EntriesEndField(), index.VprmEntriesEnd);
}

void AppendEntry(Document& doc, std::span<const Byte> entry) {
  const FileIndex& index = doc.index;
  const std::uint32_t entrySize = static_cast<std::uint32_t>(entry.size());
  const std::uint32_t newSize = index.VprmSize + entrySize + 4;
  ImageBuilder out(doc.image);
  out.AddRange(doc.image, 1, index.VprmPos);
  AddEntriesWithAppended(out, doc, entry, 1);
  out.AddRange(doc.image, index.WaveSectionPos(), index.VprmData() + index.VprmSize);
  out.AddZeros(PaddedSize(newSize) - newSize);
  out.AddRange(doc.image, ChunkEnd(doc.image, index.VprmPos, index.VprmSize), doc.image.Length() + 1);
  out.BuildInto(doc.image);
  RecordAppendedEntries(doc.image, doc.index, std::span(&entrySize, 1));
}

}  // namespace quorvan
