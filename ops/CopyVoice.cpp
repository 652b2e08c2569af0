#include "CopyVoice.h"

#include <bitset>
#include <optional>
#include <string>
#include <vector>

#include "CopyEntryWaves.h"
#include "EntryTable.h"
#include "format/BankCodes.h"
#include "format/Chunk.h"
#include "format/ImageBuilder.h"
#include "format/StructureCheck.h"

namespace quorvan {
namespace {

constexpr std::size_t kMsb = kVoiceCodesOffset, kLsb = kMsb + 1, kProgram = kMsb + 2;  // in VVST data
constexpr std::uint64_t kMaxChunkSize = 0xFFFFFFFFu;

// The program number the copy gets in `target`: its own when no target voice holds all
// three codes, else the lowest number from 0 that no target voice holds with its MSB and
// LSB (128 and above included); none when 0 to 255 are all taken.
std::optional<Byte> SettleProgram(const Document& target, Byte msb, Byte lsb, Byte pc) {
  std::bitset<256> taken;
  for (std::size_t j = 1; j <= target.index.VoiceCount(); ++j) {
    const Pos v = target.index.VoiceData(j);
    if (target.image.At(v + kMsb) == msb && target.image.At(v + kLsb) == lsb) taken.set(target.image.At(v + kProgram));
  }
  if (!taken.test(pc)) return pc;
  for (unsigned p = 0; p < 256; ++p) {
    if (!taken.test(p)) return static_cast<Byte>(p);
  }
  return std::nullopt;
}

std::vector<Byte> Copied(std::span<const Byte> bytes) { return std::vector<Byte>(bytes.begin(), bytes.end()); }

}  // namespace

Status CopyVoice(const Document& source, std::size_t n, Document& target) {
  if (n < 1 || n > source.index.VoiceCount()) return Status::Fail("There is no voice " + std::to_string(n) + " to copy.");
  if (target.index.VoiceCount() >= kMaxVoices) return Status::Fail("The target file already holds 1000 voices.");
  if (target.index.VprmEntryCount() >= kMaxEntries) {
    return Status::Fail("The target file already holds 999 parameter entries.");
  }
  if (const std::string refusal = StructureRefusal(source.image, source.index); !refusal.empty()) {
    return Status::Fail("Source file: " + refusal);
  }
  if (const std::string refusal = StructureRefusal(target.image, target.index); !refusal.empty()) {
    return Status::Fail("Target file: " + refusal);
  }

  const PaneIndex& old = target.index;
  const Pos voice = source.index.VoicePos[n - 1];
  std::vector<Byte> voiceChunk = Copied(source.image.Take(voice, kChunkHeaderSize + source.index.VoiceSize[n - 1]));
  const std::span<Byte, kVoiceChunkSize> voiceData(voiceChunk.data() + kChunkHeaderSize, kVoiceChunkSize);
  const Byte msb = voiceData[kMsb], lsb = voiceData[kLsb], pc = voiceData[kProgram];

  const std::optional<Byte> program = SettleProgram(target, msb, lsb, pc);
  if (!program) {
    return Status::Fail("The voice cannot be copied: every program number from 0 to 255 is taken for its bank in the target file.");
  }
  const std::optional<std::size_t> ks = FirstEntryCarrying(source.image, source.index, {msb, lsb, pc});
  if (!ks) return Status::Fail("The voice cannot be copied: no parameter entry of the source file has its codes.");

  if (const auto conversion = CopyConversion(source.model, target.model)) WriteVoiceModelBytes(voiceData, *conversion);
  voiceData[kProgram] = *program;

  std::vector<Byte> entry = Copied(source.image.Take(source.index.EntryPos(*ks), source.index.VprmEntrySize[*ks - 1]));
  entry[kEntryCodesOffset + 2] = *program;
  EntryWaves waves;
  if (Status planned = PlanEntryWaves(source, target, entry, waves); !planned.ok()) return planned;

  const std::uint64_t vwdtSize = std::uint64_t{old.VwdtSize} + waves.blockBytes;
  const std::uint64_t vprmSize = std::uint64_t{old.VprmSize} + entry.size() + 4 + waves.SectionGrowth();
  if (vwdtSize > kMaxChunkSize || vprmSize > kMaxChunkSize) {
    return Status::Fail("The voice cannot be copied: the target file would grow past 4 GiB.");
  }

  // One rebuild: the voice chunk in front of VWDT, the blocks behind the VWDT data, the
  // entry and its slot, the grown WaveSection; whatever stands between or behind the
  // chunks moves along unchanged.
  ImageBuilder out(target.image);
  out.AddRange(target.image, 1, old.VwdtPos);
  out.Add(voiceChunk);
  AddWaveData(out, target, waves);
  out.AddRange(target.image, old.VwdtPos + ChunkSpan(old.VwdtSize), old.VprmPos);
  AddEntriesWithAppended(out, target, entry);
  AddWaveSection(out, target, waves);
  out.AddZeros(static_cast<std::size_t>(PaddedSize(vprmSize) - vprmSize));
  out.AddRange(target.image, ChunkEnd(target.image, old.VprmPos, old.VprmSize), target.image.Length() + 1);

  PaneIndex index = old;
  index.VoicePos.push_back(old.VwdtPos);
  index.VoiceSize.push_back(source.index.VoiceSize[n - 1]);
  index.VwdtPos = old.VwdtPos + voiceChunk.size();
  index.VprmPos = old.VprmPos + voiceChunk.size() + static_cast<Pos>(PaddedSize(vwdtSize) - PaddedSize(old.VwdtSize));
  out.BuildInto(target.image);
  RecordAppendedEntry(target.image, index, static_cast<std::uint32_t>(entry.size()));
  FinishEntryWaves(target.image, index, waves);
  target.index = std::move(index);
  return Status::Ok();
}

}  // namespace quorvan
