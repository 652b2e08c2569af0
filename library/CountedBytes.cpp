/*
 * Each function takes one step on the way from a voice to its wave data: the parameter block, the
 * entry with its wave numbers, the headers of a wave, one header, the bytes of a block. Zeroing
 * and conversion are done on copies, so the document stays as it was read.
 */
#include "CountedBytes.h"

#include <algorithm>
#include <stdexcept>

#include "format/BankCodes.h"
#include "format/Model.h"
#include "ops/ConvertModel.h"

namespace quorvan {

std::array<Byte, kVoiceChunkSize> CountedVoiceBytes(const Document& doc, std::size_t n) {
  std::array<Byte, kVoiceChunkSize> bytes;
  const auto data = doc.image.Take(doc.index.VoiceData(n), kVoiceChunkSize);
  std::copy(data.begin(), data.end(), bytes.begin());
  std::fill_n(bytes.begin(), kVoiceNameWidth, Byte{0});
  std::fill_n(bytes.begin() + kVoiceCodesOffset, 3, Byte{0});
  for (const std::size_t at : kModelByteOffsets) bytes[at] = 0;
  return bytes;
}

CountedEntryBytes CountedEntry(const Document& doc, std::size_t i) {
  const FileImage& image = doc.image;
  const Pos e = doc.index.EntryPos(i);
  // Entries count from 1 but their sizes are stored from 0: entry 1 takes VprmEntrySize[0].
  const auto bytes = image.Take(e, doc.index.VprmEntrySize[i - 1]);
  CountedEntryBytes entry{{bytes.begin(), bytes.end()}, {}};
  std::fill_n(entry.bytes.begin() + kEntryCodesOffset, 3, Byte{0});
  const std::uint32_t table = image.Read32(e + 4);
  // The first slot holds the offset of the first item, which is also where the slots end: with the
  // table at 16 and 24 in its first slot, the slots are 16 and 20, so two items.
  const std::uint32_t end = image.Read32(e + table);
  for (std::uint32_t slot = table; slot < end; slot += 4) {
    const std::uint32_t item = image.Read32(e + slot);
    // A reference below kWaveRefBase wraps round to a huge number, which WaveHeaders turns down as
    // no wave.
    entry.waves.push_back(image.Read16(e + item) - std::uint32_t{kWaveRefBase});
    entry.bytes.at(item) = entry.bytes.at(item + 1) = 0;
  }
  return entry;
}

std::array<Byte, kSampleHeaderSize> CountedHeader(const FileImage& image, Pos at, bool fromA2000) {
  std::array<Byte, kSampleHeaderSize> bytes;
  const auto header = image.Take(at, kSampleHeaderSize);
  std::copy(header.begin(), header.end(), bytes.begin());
  std::fill_n(bytes.begin(), 6, Byte{0});
  std::fill_n(bytes.begin() + kHeaderBlock1, 4, Byte{0});
  std::fill_n(bytes.begin() + kHeaderBlock2, 4, Byte{0});
  if (fromA2000) ConvertSampleHeader(bytes, Model::A2000, Model::S650);
  return bytes;
}

std::pair<std::uint32_t, std::uint32_t> WaveHeaders(const FileImage& image, const WaveSection& s, std::uint32_t w) {
  if (w >= s.waveCount) throw std::out_of_range("a WaveRef names no wave");
  return {image.Read16(s.WaveRecord(w)), image.Read16(s.WaveRecord(w) + 2)};
}

std::span<const Byte> BlockBytes(const Document& doc, const HeaderRecord& r, unsigned b) {
  return doc.image.Take(doc.index.VwdtData() + static_cast<Pos>(r.address[b]), r.length[b]);
}

}  // namespace quorvan
