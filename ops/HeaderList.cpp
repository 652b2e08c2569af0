#include "HeaderList.h"

#include <algorithm>

namespace quorvan {

namespace {

// Header h's offset, block count and block addresses; the lengths are left to the caller.
HeaderRecord ReadHeaderRecord(const FileImage& image, const WaveSection& s, std::uint32_t h) {
  HeaderRecord r;
  r.offset = image.Read32(s.HeaderSlot(h));
  const Pos header = s.pos + static_cast<Pos>(r.offset);
  r.blockCount = image.At(header + kHeaderBlockCount);
  r.address[0] = ReadBlockAddress(image, header, 0);
  if (r.blockCount == 2) r.address[1] = ReadBlockAddress(image, header, 1);
  return r;
}

}  // namespace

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
    HeaderRecord& r = list.headers[h] = ReadHeaderRecord(image, s, h);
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

std::vector<HeaderRecord> HeaderRecords(const FileImage& image, const PaneIndex& index, const WaveSection& s,
                                        std::span<const std::uint32_t> wanted) {
  std::vector<HeaderRecord> records;
  records.reserve(wanted.size());
  std::vector<std::uint64_t> starts;  // the wanted blocks' addresses, rising, each once
  for (std::uint32_t h : wanted) {
    records.push_back(ReadHeaderRecord(image, s, h));
    for (Byte b = 0; b < records.back().blockCount; ++b) starts.push_back(records.back().address[b]);
  }
  std::sort(starts.begin(), starts.end());
  starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
  // A block ends at the lowest address above its own that any header uses.
  std::vector<std::uint64_t> ends(starts.size(), index.VwdtSize);
  for (std::uint32_t h = 0; h < s.headerCount; ++h) {
    const HeaderRecord r = ReadHeaderRecord(image, s, h);
    for (Byte b = 0; b < r.blockCount; ++b) {
      const auto above = std::lower_bound(starts.begin(), starts.end(), r.address[b]);
      if (above == starts.begin()) continue;
      std::uint64_t& end = ends[static_cast<std::size_t>(above - starts.begin()) - 1];
      end = std::min(end, r.address[b]);
    }
  }
  for (HeaderRecord& r : records) {
    for (Byte b = 0; b < r.blockCount; ++b) {
      const auto at = std::lower_bound(starts.begin(), starts.end(), r.address[b]);
      r.length[b] = ends[static_cast<std::size_t>(at - starts.begin())] - r.address[b];
    }
  }
  return records;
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
