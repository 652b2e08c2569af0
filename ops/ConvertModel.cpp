#include "ConvertModel.h"

#include <algorithm>
#include <array>

#include "ModelConversion.h"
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

}  // namespace

Status ConvertModel(Document& doc) {
  if (std::string refusal = StructureRefusal(doc.image, doc.index); !refusal.empty()) {
    return Status::Fail(std::move(refusal));
  }
  // Past the check every position below lies inside the image, so nothing can fail part way.
  const Model from = ModelOf(doc.model);
  const Model to = OtherModel(from);
  FileImage& image = doc.image;
  const PaneIndex& index = doc.index;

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

  doc.model = std::string(ModelName(to));
  return Status::Ok();
}

}  // namespace quorvan
