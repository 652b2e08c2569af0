/*
 * Rewrites in place the bytes of a sample header or a voice that depend on the model. The header
 * conversion has two mirrored branches: the kind byte selects the case and changes together with
 * the values it governs, so a second call in the same direction finds nothing to do.
 */
#include "ModelConversion.h"

namespace quorvan {
namespace {

constexpr std::size_t kScaledOffsets[2] = {32, 40};
constexpr std::size_t kLoopOffset = 36;

std::int64_t Read32(std::span<Byte, kSampleHeaderSize> header, std::size_t at) {
  return ReadBE32(header.data() + at);
}

}  // namespace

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
      // Halves go to the even number: 24 gives 2, and so does 40. At +36 the 16 comes off before
      // the division, so 40 gives 24 / 16 = 2, where rounding first would give 1.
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
