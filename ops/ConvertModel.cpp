#include "ConvertModel.h"

#include <algorithm>
#include <array>

#include "format/Chunk.h"
#include "format/StructureCheck.h"
#include "format/WaveSection.h"

namespace quorvan {
namespace {

// The model name written at EVHD data+0: nine bytes, "PSR-S650" with one zero byte.
constexpr std::size_t kWrittenNameWidth = 9;

// The two characters of the VPRM table name ("EXPANSION FOR02") that give the model:
// "02" for PSR-S650, "51" for PSR-A2000.
constexpr std::size_t kVprmModelCodeOffset = 13;

std::array<Byte, kWrittenNameWidth> ModelNameField(Model model) {
  std::array<Byte, kWrittenNameWidth> field{};
  const std::string_view name = ModelName(model);
  std::copy(name.begin(), name.end(), field.begin());
  return field;
}

constexpr std::size_t kScaledOffsets[2] = {32, 40};
constexpr std::size_t kLoopOffset = 36;

std::int64_t Read32(std::span<Byte, kSampleHeaderSize> header, std::size_t at) { return ReadBE32(header.data() + at); }

}  // namespace

Status ConvertModel(Document& doc) {
  if (std::optional<Message> damage = StructureDamage(doc.image, doc.index)) return Status::Fail(std::move(*damage));
  // Past the check every position below lies inside the image, so nothing can fail part way.
  const Model from = ModelOf(doc);
  const Model to = OtherModel(from);
  FileImage& image = doc.image;
  const FileIndex& index = doc.index;

  image.Write(index.EvhdData(), ModelNameField(to));
  // "PSR-A2000" fills all nine bytes; a reader takes the name up to the first zero byte, so
  // a byte left behind it (a stray letter, or the '0' of a name that stood one place further
  // on) would join the name when the file is opened again. End the name there.
  if (to == Model::A2000) image.Set(index.EvhdData() + kWrittenNameWidth, 0);
  image.Set(index.EvhdEnd, EvhdChecksum(image, index.EvhdPos, index.EvhdEnd));

  std::array<Byte, kVoiceChunkSize> voice;
  for (std::size_t n = 1; n <= index.VoiceCount(); ++n) {
    const auto data = image.Take(index.VoiceData(n), kVoiceChunkSize);
    std::copy(data.begin(), data.end(), voice.begin());
    WriteVoiceModelBytes(voice, to);
    image.Write(index.VoiceData(n), voice);
  }

  const Byte modelCode[2] = {static_cast<Byte>(to == Model::S650 ? '0' : '5'),
                             static_cast<Byte>(to == Model::S650 ? '2' : '1')};
  image.Write(index.VprmData() + kVprmModelCodeOffset, modelCode);

  const WaveSection section = ReadWaveSection(image, index);
  std::array<Byte, kSampleHeaderSize> header;
  for (std::uint32_t h = 0; h < section.headerCount; ++h) {
    const Pos at = section.LaidOutHeaderPos(h);
    const auto bytes = image.Take(at, kSampleHeaderSize);
    std::copy(bytes.begin(), bytes.end(), header.begin());
    ConvertSampleHeader(header, from, to);
    image.Write(at, header);
  }

  return Status::Ok();
}

void ConvertSampleHeader(std::span<Byte, kSampleHeaderSize> header, Model from, Model to) {
  if (from == to) return;
  Byte& kind = header[kHeaderKind];
  if (to == Model::A2000) {
    if (kind == 11) {
      kind = 8;
    } else if (kind == 12) {
      kind = 10;
      for (std::size_t at : kScaledOffsets) StoreBE32(header, at, 16 * Read32(header, at));
      StoreBE32(header, kLoopOffset, 16 * (Read32(header, kLoopOffset) + 1));
    }
  } else {
    if (kind == 8) {
      kind = 11;
    } else if (kind == 10) {
      kind = 12;
      for (std::size_t at : kScaledOffsets) StoreBE32(header, at, DivideRoundHalfEven(Read32(header, at), 16));
      // v / 16 - 1 rounded as a whole: (v - 16) / 16.
      StoreBE32(header, kLoopOffset, DivideRoundHalfEven(Read32(header, kLoopOffset) - 16, 16));
    }
  }
}

void WriteVoiceModelBytes(std::span<Byte, kVoiceChunkSize> voiceData, Model to) {
  const std::uint8_t* values = to == Model::S650 ? kS650ModelBytes : kA2000ModelBytes;
  for (std::size_t i = 0; i < 5; ++i) voiceData[kModelByteOffsets[i]] = values[i];
}

}  // namespace quorvan
