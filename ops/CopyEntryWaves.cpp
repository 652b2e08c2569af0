#include "CopyEntryWaves.h"

#include <functional>
#include <optional>
#include <system_error>

#include "CopyPlan.h"
#include "HeaderList.h"
#include "format/Chunk.h"
#include "format/Model.h"

namespace quorvan {
namespace {

constexpr std::uint32_t kMaxHeaderIndex = 0xFFFF;

// The source waves the entry's items play, in the order of first use, each given the next
// target wave number; the items' WaveRefs are rewritten to those numbers in place, item by
// item, as the items stand at that moment. An item that several table slots name is mapped
// once: read again after its rewrite it would hold a target wave number, not a source one.
// The waves land in `plan.scratch.copied`.
Status MapWaves(std::span<Byte> entry, const WaveSection& source, const WaveSection& target,
                const FileImage& sourceImage, EntryWaves& plan) {
  const std::uint64_t size = entry.size();
  if (size < 8) return Status::Fail(Said(MessageId::DamagedEntry));
  const std::uint64_t table = ReadBE32(entry.data() + 4);
  if (table + 4 > size) return Status::Fail(Said(MessageId::DamagedEntry));
  const std::uint64_t tableEnd = ReadBE32(entry.data() + table);
  if (tableEnd < table || (tableEnd - table) % 4 != 0) return Status::Fail(Said(MessageId::DamagedEntry));

  std::vector<std::uint32_t>& copied = plan.scratch.copied;
  std::vector<std::uint16_t>& copiedAs = plan.scratch.copiedAs;
  for (std::uint32_t w : copied) copiedAs[w] = 0;  // what an earlier plan left
  copied.clear();
  if (copiedAs.size() < source.waveCount) copiedAs.resize(source.waveCount, 0);
  std::vector<bool>& mapped = plan.scratch.mapped;
  mapped.assign(size, false);
  std::uint64_t headerCount = target.headerCount;
  for (std::uint64_t slot = table; slot < tableEnd; slot += 4) {
    if (slot + 4 > size) return Status::Fail(Said(MessageId::DamagedEntry));
    const std::uint64_t item = ReadBE32(entry.data() + slot);
    if (item + 2 > size) return Status::Fail(Said(MessageId::DamagedEntry));
    if (mapped[item]) continue;
    mapped[item] = true;
    const std::uint16_t ref = ReadBE16(entry.data() + item);
    if (ref < kWaveRefBase || std::uint32_t{ref} - kWaveRefBase >= source.waveCount) {
      return Status::Fail(Said(MessageId::DamagedEntry));
    }
    const std::uint32_t w = ref - kWaveRefBase;
    if (copiedAs[w] == 0) {
      const std::uint64_t number = std::uint64_t{target.waveCount} + copied.size();
      if (number >= kMaxWaves) {
        return Status::Fail(Said(MessageId::TooManyWaves));
      }
      const std::uint32_t first = sourceImage.Read16(source.WaveRecord(w));
      const std::uint32_t last = sourceImage.Read16(source.WaveRecord(w) + 2);
      const std::uint64_t newLast = headerCount + (last - first);
      if (newLast > kMaxHeaderIndex) {
        return Status::Fail(Said(MessageId::HeaderIndexTooHigh));
      }
      AppendBE16(plan.records, static_cast<std::uint32_t>(headerCount));
      AppendBE16(plan.records, static_cast<std::uint32_t>(newLast));
      plan.displacement.push_back(std::int64_t{first} - static_cast<std::int64_t>(headerCount));
      headerCount = newLast + 1;
      copied.push_back(w);
      copiedAs[w] = static_cast<std::uint16_t>(copied.size());  // at most 32768
    }
    const std::uint32_t newRef = kWaveRefBase + target.waveCount + (copiedAs[w] - 1u);
    entry[item] = static_cast<Byte>(newRef >> 8);
    entry[item + 1] = static_cast<Byte>(newRef);
  }
  return Status::Ok();
}

}  // namespace

std::optional<Model> CopyConversion(std::optional<Model> sourceModel, std::optional<Model> targetModel) {
  if (!sourceModel || !targetModel || sourceModel == targetModel) return std::nullopt;
  return targetModel;
}

Status PlanEntryWaves(const CopySource& source, const CopyTarget& target, std::span<Byte> entry, EntryWaves& plan) {
  const WaveSection& from = source.section;
  plan.prior = target.section;
  if (Status mapped = MapWaves(entry, from, target.section, source.doc.image, plan); !mapped.ok()) return mapped;

  // The copied waves' headers, wave after wave: only these of the source's headers are needed.
  const std::vector<std::uint32_t>& copied = plan.scratch.copied;
  std::vector<std::uint32_t>& copiedHeaders = plan.scratch.copiedHeaders;
  copiedHeaders.clear();
  for (std::uint32_t w : copied) {
    const std::uint32_t first = source.doc.image.Read16(from.WaveRecord(w));
    const std::uint32_t last = source.doc.image.Read16(from.WaveRecord(w) + 2);
    for (std::uint32_t h = first; h <= last; ++h) copiedHeaders.push_back(h);
  }
  std::vector<HeaderRecord> read;  // without the source's list: the copied headers' records
  if (!source.list) read = HeaderRecords(source.doc.image, source.doc.index, from, copiedHeaders);
  const auto record = [&](std::size_t i) -> const HeaderRecord& {
    return source.list ? source.list->headers[copiedHeaders[i]] : read[i];
  };
  const auto sourceData = source.doc.image.Take(source.doc.index.VwdtData(), source.doc.index.VwdtSize);
  // Each block asked for by its number in the source's list; else through `reuse`.
  const bool byNumber = source.list && target.findByNumber;
  FindBlock find;
  if (!byNumber) {
    std::vector<std::span<const Byte>> wanted;
    for (std::size_t i = 0; i < copiedHeaders.size(); ++i) {
      const HeaderRecord& r = record(i);
      for (Byte b = 0; b < r.blockCount; ++b) wanted.push_back(sourceData.subspan(r.address[b], r.length[b]));
    }
    // The target's wave data may be left in its file: a file that changed meanwhile is refused.
    try {
      find = target.reuse(wanted);
    } catch (const std::system_error& e) {
      return Status::Fail(StatusCode::CannotBeRead, Said(MessageId::CannotBeRead, {Text(e.code().message())}));
    }
  }
  const std::optional<Model> conversion = CopyConversion(source.model, target.model);

  std::uint64_t waveDataEnd = target.vwdtSize;
  for (std::size_t i = 0; i < copiedHeaders.size(); ++i) {
    const HeaderRecord& r = record(i);
    const std::size_t at = plan.headers.size();
    if (target.sizeOnly) {
      plan.headers.resize(at + kSampleHeaderSize);
    } else {
      const auto bytes = source.doc.image.Take(from.pos + static_cast<Pos>(r.offset), kSampleHeaderSize);
      plan.headers.insert(plan.headers.end(), bytes.begin(), bytes.end());
    }
    const std::span<Byte, kSampleHeaderSize> header(plan.headers.data() + at, kSampleHeaderSize);
    if (conversion && !target.sizeOnly) ConvertSampleHeader(header, OtherModel(*conversion), *conversion);
    for (Byte b = 0; b < r.blockCount; ++b) {
      const auto block = sourceData.subspan(r.address[b], r.length[b]);
      std::optional<std::uint64_t> address = byNumber ? target.findByNumber(r.block[b]) : find(block);
      if (!address) {
        address = waveDataEnd;
        waveDataEnd += block.size();
        plan.blocks.push_back(block);
      }
      StoreBE32(header, b == 0 ? kHeaderBlock1 : kHeaderBlock2, static_cast<std::int64_t>(*address / 2));
    }
  }
  plan.blockBytes = waveDataEnd - target.vwdtSize;
  return Status::Ok();
}

void AddWaveData(ImageBuilder& out, const Document& target, const EntryWaves& plan) {
  const FileIndex& index = target.index;
  out.AddRange(target.image, index.VwdtPos, index.VwdtData() + index.VwdtSize);
  for (const auto& block : plan.blocks) out.Add(block);
  const std::uint64_t size = index.VwdtSize + plan.blockBytes;
  out.AddZeros(static_cast<std::size_t>(PaddedSize(size) - size));
}

void AddWaveSection(ImageBuilder& out, const Document& target, const EntryWaves& plan) {
  const WaveSection& s = plan.prior;
  out.AddRange(target.image, s.pos, s.WaveRecord(s.waveCount));
  out.Add(plan.records);
  out.AddZeros(4 * (std::size_t{s.headerCount} + plan.NewHeaders()));  // written by FinishEntryWaves
  const Pos headers = s.HeaderSlot(s.headerCount);
  out.AddRange(target.image, headers, headers + kSampleHeaderSize * Pos{s.headerCount});
  out.Add(plan.headers);
}

void FinishEntryWaves(FileImage& image, FileIndex& index, const EntryWaves& plan,
                      std::span<const std::uint32_t> wavesPerCopy) {
  index.VwdtSize += static_cast<std::uint32_t>(plan.blockBytes);
  index.VprmSize += static_cast<std::uint32_t>(plan.SectionGrowth());
  image.Write32(index.VwdtPos + 4, index.VwdtSize);
  image.Write32(index.VprmPos + 4, index.VprmSize);

  WaveSection s;
  s.pos = index.WaveSectionPos();
  s.waveCount = plan.prior.waveCount + plan.NewWaves();
  s.headerCount = plan.prior.headerCount + plan.NewHeaders();
  s.headerTableOffset = 8 + 4 * s.waveCount;
  image.Write32(s.pos + 4, s.headerTableOffset);
  for (std::uint32_t h = 0; h < s.headerCount; ++h) {
    image.Write32(s.HeaderSlot(h), static_cast<std::int64_t>(s.LaidOutHeaderOffset(h)));
  }
  const std::uint32_t one[] = {plan.NewWaves()};
  const std::span<const std::uint32_t> copies =
      wavesPerCopy.empty() ? std::span<const std::uint32_t>(one) : wavesPerCopy;
  // Every copy rebases the target's own waves with no displacement of their own, all of them
  // in wave order (their headers may overlap); once a round changes nothing, no later one can.
  const std::uint32_t priorWaves = plan.prior.waveCount;
  const std::function<std::int64_t(std::uint32_t)> none = [](std::uint32_t) { return std::int64_t{0}; };
  const std::function<std::int64_t(std::uint32_t)> own = [&](std::uint32_t wave) {
    return plan.displacement[wave - priorWaves];
  };
  for (std::size_t round = 0; round < copies.size(); ++round) {
    bool changed = false;
    for (std::uint32_t w = 0; w < priorWaves; ++w) changed = RelinkWave(image, s, w, none) || changed;
    if (!changed) break;
  }
  // A copy's waves have headers of their own: the copy rebases each by its displacement, and
  // every later copy once more without.
  std::uint32_t wave = priorWaves;
  for (std::size_t k = 0; k < copies.size(); ++k) {
    for (std::uint32_t i = 0; i < copies[k]; ++i, ++wave) {
      if (!RelinkWave(image, s, wave, own)) continue;
      std::size_t later = k + 1;
      while (later < copies.size() && RelinkWave(image, s, wave, none)) ++later;
    }
  }
}

}  // namespace quorvan
