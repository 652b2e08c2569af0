/*
 * Derives the section's counts from where its tables begin and end.
 */
#include "WaveSection.h"

namespace quorvan {

WaveSection ReadWaveSection(const FileImage& image, const FileIndex& index) {
  WaveSection s;
  s.pos = index.WaveSectionPos();
  s.headerTableOffset = image.Read32(s.pos + 4);
  const std::uint32_t tableOffset = image.Read32(s.pos);
  // Offsets 8 and 16 give two 4-byte records; a header table below the wave table counts as no
  // waves.
  s.waveCount = s.headerTableOffset >= tableOffset ? (s.headerTableOffset - tableOffset) / 4 : 0;
  s.headerCount = s.waveCount == 0 ? 0 : 1u + image.Read16(s.pos + s.headerTableOffset - 2);
  return s;
}

}  // namespace quorvan
