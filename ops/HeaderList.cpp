#include "HeaderList.h"

#include <algorithm>
#include <array>
#include <bit>
#include <optional>
#include <span>
#include <stdexcept>
#include <utility>

namespace quorvan {

namespace {

// Header h's offset, block count and block addresses into `r`, which is fresh; the lengths
// are left to the caller. Filled in place: a record returned by value and copied costs a
// stalled load per header.
void ReadHeaderRecord(const FileImage& image, const WaveSection& s, std::uint32_t h, HeaderRecord& r) {
  r.offset = image.Read32(s.HeaderSlot(h));
  const Pos header = s.pos + static_cast<Pos>(r.offset);
  r.blockCount = image.At(header + kHeaderBlockCount);
  r.address[0] = static_cast<std::uint32_t>(ReadBlockAddress(image, header, 0));
  if (r.blockCount == 2) r.address[1] = static_cast<std::uint32_t>(ReadBlockAddress(image, header, 1));
}

// Sorts keys by their high half, which is below 2^bits (at most 32), leaving the order of
// equal ones as it falls: a radix sort of as few digits of up to 12 bits as cover `bits`,
// all their counts taken in one pass over the keys, a pass skipped when all keys share its
// digit. On the tens of thousands of headers of a large file it takes a fraction of a
// comparison sort's time.
void SortByHighHalf(std::vector<std::uint64_t>& keys, int bits) {
  constexpr int kMaxDigitBits = 12;
  constexpr int kMaxPasses = (32 + kMaxDigitBits - 1) / kMaxDigitBits;
  const int passes = std::max(1, (bits + kMaxDigitBits - 1) / kMaxDigitBits);
  const int digitBits = std::max(1, (bits + passes - 1) / passes);
  const std::size_t digits = std::size_t{1} << digitBits;
  std::array<std::uint32_t, (std::size_t{1} << kMaxDigitBits) * kMaxPasses> counts;
  std::fill_n(counts.begin(), passes * digits, 0u);
  for (const std::uint64_t k : keys) {
    for (int p = 0; p < passes; ++p) ++counts[p * digits + ((k >> (32 + p * digitBits)) & (digits - 1))];
  }
  std::vector<std::uint64_t> sorted;
  for (int p = 0; p < passes; ++p) {
    const auto start = std::span(counts).subspan(p * digits, digits);
    if (std::find(start.begin(), start.end(), keys.size()) != start.end()) continue;
    std::uint32_t at = 0;
    for (std::uint32_t& c : start) at += std::exchange(c, at);
    sorted.resize(keys.size());
    const int shift = 32 + p * digitBits;
    for (const std::uint64_t k : keys) sorted[start[(k >> shift) & (digits - 1)]++] = k;
    keys.swap(sorted);
  }
}

}  // namespace

HeaderList BuildHeaderList(const FileImage& image, const FileIndex& index) {
  HeaderList list;
  list.section = ReadWaveSection(image, index);
  const WaveSection& s = list.section;
  list.headers.resize(s.headerCount);
  // Every block of every header by address; equal addresses are one block. A use is one key:
  // the BlockAddress (the byte address / 2) in the high half, the header and block number in
  // the low half.
  if (s.headerCount >= (1u << 31)) throw std::length_error("BuildHeaderList: too many headers for one key");
  std::vector<std::uint64_t> uses;
  uses.reserve(2 * std::size_t{s.headerCount});
  std::uint32_t highest = 0;  // the highest BlockAddress
  for (std::uint32_t h = 0; h < s.headerCount; ++h) {
    HeaderRecord& r = list.headers[h];
    ReadHeaderRecord(image, s, h, r);
    for (Byte b = 0; b < r.blockCount; ++b) {
      highest = std::max(highest, r.address[b] / 2);
      uses.push_back(std::uint64_t{r.address[b] / 2} << 32 | (std::uint64_t{h} << 1 | b));
    }
  }
  SortByHighHalf(uses, std::bit_width(highest));
  // The block list is written over the sorted uses, behind the one being read (a block has
  // at least one use): no more fresh memory for it.
  std::size_t blocks = 0;
  for (std::size_t i = 0; i < uses.size();) {
    const std::uint64_t address = 2 * (uses[i] >> 32);
    std::size_t next = i;
    while (next < uses.size() && 2 * (uses[next] >> 32) == address) ++next;
    const std::uint64_t end = next < uses.size() ? 2 * (uses[next] >> 32) : index.VwdtSize;
    for (; i < next; ++i) {
      const std::uint32_t use = static_cast<std::uint32_t>(uses[i]);
      HeaderRecord& r = list.headers[use >> 1];
      r.length[use & 1] = static_cast<std::uint32_t>(end - address);
      r.block[use & 1] = static_cast<std::uint32_t>(blocks);
    }
    uses[blocks++] = address;
  }
  uses.resize(blocks);
  list.blocks = std::move(uses);
  return list;
}

std::vector<HeaderRecord> HeaderRecords(const FileImage& image, const FileIndex& index, const WaveSection& s,
                                        std::span<const std::uint32_t> wanted) {
  std::vector<HeaderRecord> records;
  records.reserve(wanted.size());
  std::vector<std::uint64_t> starts;  // the wanted blocks' addresses, rising, each once
  for (std::uint32_t h : wanted) {
    ReadHeaderRecord(image, s, h, records.emplace_back());
    for (Byte b = 0; b < records.back().blockCount; ++b) starts.push_back(records.back().address[b]);
  }
  std::sort(starts.begin(), starts.end());
  starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
  // A block ends at the lowest address above its own that any header uses.
  std::vector<std::uint64_t> ends(starts.size(), index.VwdtSize);
  for (std::uint32_t h = 0; h < s.headerCount; ++h) {
    HeaderRecord r;
    ReadHeaderRecord(image, s, h, r);
    for (Byte b = 0; b < r.blockCount; ++b) {
      const auto above = std::lower_bound(starts.begin(), starts.end(), r.address[b]);
      if (above == starts.begin()) continue;
      std::uint64_t& end = ends[static_cast<std::size_t>(above - starts.begin()) - 1];
      end = std::min<std::uint64_t>(end, r.address[b]);
    }
  }
  for (HeaderRecord& r : records) {
    for (Byte b = 0; b < r.blockCount; ++b) {
      const auto at = std::lower_bound(starts.begin(), starts.end(), r.address[b]);
      r.length[b] = static_cast<std::uint32_t>(ends[static_cast<std::size_t>(at - starts.begin())] - r.address[b]);
    }
  }
  return records;
}

namespace {

// The shift of wave v's links from the links themselves (see RelinkWaves), or none when the
// wave has one header; `asksFallback` set when they give none of their own.
std::optional<std::int64_t> OwnShift(const FileImage& image, const WaveSection& s, std::uint32_t v,
                                     bool& asksFallback) {
  asksFallback = false;
  const std::uint32_t a = image.Read16(s.WaveRecord(v));
  const std::uint32_t z = image.Read16(s.WaveRecord(v) + 2);
  if (z <= a) return std::nullopt;  // a single header keeps its links
  auto headerPos = [&](std::uint32_t j) { return s.pos + static_cast<Pos>(image.Read32(s.HeaderSlot(j))); };
  const std::uint16_t first = image.Read16(headerPos(a));
  const std::uint16_t last = image.Read16(headerPos(a) + 4);
  if (first != kNoLink) {
    std::uint32_t j = a + 1;
    while (j <= z && image.Read16(headerPos(j)) == first) ++j;
    asksFallback = j > z;
    return j <= z ? std::int64_t{first} - j : 0;
  }
  return last != kNoLink ? std::int64_t{last} - z : 0;
}

}  // namespace

bool LinksInStep(const FileImage& image, const WaveSection& s, std::uint32_t wave) {
  bool asksFallback = false;
  const std::optional<std::int64_t> shift = OwnShift(image, s, wave, asksFallback);
  if (!shift) return true;
  if (*shift != 0) return false;
  const std::uint32_t a = image.Read16(s.WaveRecord(wave));
  const std::uint32_t z = image.Read16(s.WaveRecord(wave) + 2);
  for (std::uint32_t j = a; j <= z; ++j) {
    const Pos header = s.pos + static_cast<Pos>(image.Read32(s.HeaderSlot(j)));
    for (Pos link = header; link < header + 6; link += 2) {
      const std::uint16_t value = image.Read16(link);
      if (value != kNoLink && value < a) return false;
    }
  }
  return true;
}

bool RelinkWave(FileImage& image, const WaveSection& s, std::uint32_t v,
                const std::function<std::int64_t(std::uint32_t wave)>& fallbackShift) {
  bool asksFallback = false;
  const std::optional<std::int64_t> own = OwnShift(image, s, v, asksFallback);
  if (!own) return false;
  const std::int64_t shift = asksFallback ? fallbackShift(v) : *own;
  if (shift == 0) return false;
  const std::uint32_t a = image.Read16(s.WaveRecord(v));
  const std::uint32_t z = image.Read16(s.WaveRecord(v) + 2);
  for (std::uint32_t j = a; j <= z; ++j) {
    const Pos header = s.pos + static_cast<Pos>(image.Read32(s.HeaderSlot(j)));
    for (Pos link = header; link < header + 6; link += 2) {
      const std::uint16_t value = image.Read16(link);
      if (value != kNoLink) image.Write16(link, static_cast<std::uint32_t>(std::int64_t{value} - shift));
    }
  }
  return true;
}

void RelinkWaves(FileImage& image, const WaveSection& s,
                 const std::function<std::int64_t(std::uint32_t wave)>& fallbackShift) {
  for (std::uint32_t v = 0; v < s.waveCount; ++v) RelinkWave(image, s, v, fallbackShift);
}

}  // namespace quorvan
