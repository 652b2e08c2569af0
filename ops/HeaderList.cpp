#include "HeaderList.h"

#include <algorithm>

namespace quorvan {

HeaderList BuildHeaderList(const FileImage& image, const PaneIndex& index) {
  HeaderList list;
  list.section = ReadWaveSection(image, index);
  const WaveSection& s = list.section;
  list.headers.resize(s.headerCount);
  // Every block of every header by address; equal addresses are one block.
  struct Use {
    std::uint64_t address;
    std::uint32_t header;
    Byte block;
  };
  std::vector<Use> uses;
  uses.reserve(2 * std::size_t{s.headerCount});
  for (std::uint32_t h = 0; h < s.headerCount; ++h) {
    HeaderRecord& r = list.headers[h];
    r.offset = image.Read32(s.HeaderSlot(h));
    const Pos header = s.pos + static_cast<Pos>(r.offset);
    r.blockCount = image.At(header + kHeaderBlockCount);
    r.address[0] = ReadBlockAddress(image, header, 0);
    if (r.blockCount == 2) r.address[1] = ReadBlockAddress(image, header, 1);
    for (Byte b = 0; b < r.blockCount; ++b) uses.push_back({r.address[b], h, b});
  }
  std::sort(uses.begin(), uses.end(), [](const Use& x, const Use& y) { return x.address < y.address; });
  for (std::size_t i = 0; i < uses.size();) {
    const std::uint64_t address = uses[i].address;
    std::size_t next = i;
    while (next < uses.size() && uses[next].address == address) ++next;
    const std::uint64_t end = next < uses.size() ? uses[next].address : index.VwdtSize;
    for (; i < next; ++i) {
      HeaderRecord& r = list.headers[uses[i].header];
      r.length[uses[i].block] = end - address;
      r.block[uses[i].block] = static_cast<std::uint32_t>(list.blocks.size());
    }
    list.blocks.push_back(address);
  }
  return list;
}

void RelinkWaves(FileImage& image, const WaveSection& s,
                 const std::function<std::int64_t(std::uint32_t wave)>& fallbackShift) {
  for (std::uint32_t v = 0; v < s.waveCount; ++v) {
    const std::uint32_t a = image.Read16(s.WaveRecord(v));
    const std::uint32_t z = image.Read16(s.WaveRecord(v) + 2);
    if (z <= a) continue;  // a single header keeps its links
    auto headerPos = [&](std::uint32_t j) { return s.pos + static_cast<Pos>(image.Read32(s.HeaderSlot(j))); };
    const std::uint16_t first = image.Read16(headerPos(a));
    const std::uint16_t last = image.Read16(headerPos(a) + 4);
    std::int64_t shift = 0;
    if (first != kNoLink) {
      std::uint32_t j = a + 1;
      while (j <= z && image.Read16(headerPos(j)) == first) ++j;
      shift = j <= z ? std::int64_t{first} - j : fallbackShift(v);
    } else if (last != kNoLink) {
      shift = std::int64_t{last} - z;
    }
    if (shift == 0) continue;
    for (std::uint32_t j = a; j <= z; ++j) {
      const Pos header = headerPos(j);
      for (Pos link = header; link < header + 6; link += 2) {
        const std::uint16_t value = image.Read16(link);
        if (value != kNoLink) image.Write16(link, static_cast<std::uint32_t>(std::int64_t{value} - shift));
      }
    }
  }
}

}  // namespace quorvan
