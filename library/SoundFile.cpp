#include "SoundFile.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <unordered_map>

#include "format/BankCodes.h"
#include "format/Model.h"
#include "ops/ModelConversion.h"

namespace quorvan {
namespace {

std::atomic<bool> equalPrints{false};

// Seeds that keep the hashes of blocks, waves and voices apart.
enum Seed : std::uint64_t { kBlockSeed = 1, kWaveSeed = 2, kEntrySeed = 3, kVoiceSeed = 4 };

// The voice's parameter block with the bytes that do not count zeroed: name, codes, model bytes.
std::array<Byte, kVoiceChunkSize> CountedVoiceBytes(const Document& doc, std::size_t n) {
  std::array<Byte, kVoiceChunkSize> bytes;
  const auto data = doc.image.Take(doc.index.VoiceData(n), kVoiceChunkSize);
  std::copy(data.begin(), data.end(), bytes.begin());
  std::fill_n(bytes.begin(), kVoiceNameWidth, Byte{0});
  std::fill_n(bytes.begin() + kVoiceCodesOffset, 3, Byte{0});
  for (const std::size_t at : kModelByteOffsets) bytes[at] = 0;
  return bytes;
}

struct Entry {
  std::vector<Byte> bytes;            // codes and WaveRefs zeroed
  std::vector<std::uint32_t> waves;   // the wave each item plays, in item order
};

Entry CountedEntry(const Document& doc, std::size_t i) {
  const FileImage& image = doc.image;
  const Pos e = doc.index.EntryPos(i);
  const auto bytes = image.Take(e, doc.index.VprmEntrySize[i - 1]);
  Entry entry{{bytes.begin(), bytes.end()}, {}};
  std::fill_n(entry.bytes.begin() + kEntryCodesOffset, 3, Byte{0});
  const std::uint32_t table = image.Read32(e + 4);
  const std::uint32_t end = image.Read32(e + table);
  for (std::uint32_t slot = table; slot < end; slot += 4) {
    const std::uint32_t item = image.Read32(e + slot);
    entry.waves.push_back(image.Read16(e + item) - std::uint32_t{kWaveRefBase});
    entry.bytes.at(item) = entry.bytes.at(item + 1) = 0;
  }
  return entry;
}

// A sample header as a copy into a PSR-S650 file gives it, links and block addresses zeroed.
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

void Append(std::vector<Byte>& out, std::span<const Byte> bytes) { out.insert(out.end(), bytes.begin(), bytes.end()); }
void Append(std::vector<Byte>& out, const Fingerprint& print) {
  AppendBE32(out, static_cast<std::int64_t>(print.low >> 32));
  AppendBE32(out, static_cast<std::int64_t>(print.low & 0xFFFFFFFF));
  AppendBE32(out, static_cast<std::int64_t>(print.high >> 32));
  AppendBE32(out, static_cast<std::int64_t>(print.high & 0xFFFFFFFF));
}

std::span<const Byte> BlockBytes(const Document& doc, const HeaderRecord& r, unsigned b) {
  return doc.image.Take(doc.index.VwdtData() + static_cast<Pos>(r.address[b]), r.length[b]);
}

}  // namespace

void ForceEqualFingerprints(bool on) { equalPrints = on; }

SoundFile::SoundFile(const Document& doc)
    : doc_(doc),
      list_(BuildHeaderList(doc.image, doc.index)),
      fromA2000_(doc.model == kModelA2000),
      entryOfVoice_(EntryOfEachVoice(doc.image, doc.index)) {
  doc.image.RequireAllRead("the sound of its voices");
  wavePrints_.resize(list_.section.waveCount);
  blockPrints_.resize(list_.blocks.size());
  prints_.resize(doc.index.VoiceCount());
  std::vector<std::optional<Fingerprint>> entryPrints(doc.index.VprmEntryCount());
  std::vector<Byte> bytes;
  for (std::size_t n = 1; n <= prints_.size(); ++n) {
    const std::size_t i = entryOfVoice_[n - 1];
    if (i == 0) continue;
    if (equalPrints) {
      prints_[n - 1] = Fingerprint{};
      continue;
    }
    if (!entryPrints[i - 1]) {  // the entry and the waves it plays, once for every voice on it
      const Entry entry = CountedEntry(doc, i);
      bytes.clear();
      AppendBE32(bytes, static_cast<std::int64_t>(entry.bytes.size()));
      Append(bytes, entry.bytes);
      AppendBE32(bytes, static_cast<std::int64_t>(entry.waves.size()));
      for (const std::uint32_t w : entry.waves) Append(bytes, WavePrint(w));
      entryPrints[i - 1] = HashBytes(bytes, kEntrySeed);
    }
    bytes.clear();
    Append(bytes, CountedVoiceBytes(doc, n));
    Append(bytes, *entryPrints[i - 1]);
    prints_[n - 1] = HashBytes(bytes, kVoiceSeed);
  }
  wavePrints_ = {};
  blockPrints_ = {};
}

Fingerprint SoundFile::BlockPrint(const HeaderRecord& r, unsigned b) {
  std::optional<Fingerprint>& print = blockPrints_[r.block[b]];
  if (!print) print = HashBytes(BlockBytes(doc_, r, b), kBlockSeed);
  return *print;
}

Fingerprint SoundFile::WavePrint(std::uint32_t w) {
  const auto [a, z] = WaveHeaders(doc_.image, list_.section, w);
  std::optional<Fingerprint>& print = wavePrints_[w];
  if (print) return *print;
  std::vector<Byte> bytes;
  AppendBE32(bytes, std::int64_t{z} - a + 1);
  for (std::uint32_t h = a; h <= z; ++h) {
    const HeaderRecord& r = list_.headers.at(h);
    Append(bytes, CountedHeader(doc_.image, list_.section.pos + r.offset, fromA2000_));
    for (unsigned b = 0; b < r.blockCount; ++b) {
      AppendBE32(bytes, r.length[b]);
      Append(bytes, BlockPrint(r, b));
    }
  }
  print = HashBytes(bytes, kWaveSeed);
  return *print;
}

namespace {

bool SameWave(const Document& x, const HeaderList& xl, bool xA2000, std::uint32_t xw, const Document& y,
              const HeaderList& yl, bool yA2000, std::uint32_t yw) {
  if (&x == &y && xw == yw) return true;
  const auto [xa, xz] = WaveHeaders(x.image, xl.section, xw);
  const auto [ya, yz] = WaveHeaders(y.image, yl.section, yw);
  if (xz - xa != yz - ya) return false;
  for (std::uint32_t k = 0; xa + k <= xz; ++k) {
    const HeaderRecord& r = xl.headers.at(xa + k);
    const HeaderRecord& s = yl.headers.at(ya + k);
    if (CountedHeader(x.image, xl.section.pos + r.offset, xA2000) !=
        CountedHeader(y.image, yl.section.pos + s.offset, yA2000)) {
      return false;
    }
    for (unsigned b = 0; b < r.blockCount; ++b) {
      if (r.length[b] != s.length[b]) return false;
      if (&x == &y && r.address[b] == s.address[b]) continue;
      const auto p = BlockBytes(x, r, b);
      const auto q = BlockBytes(y, s, b);
      if (p.size() != q.size() || std::memcmp(p.data(), q.data(), p.size()) != 0) return false;
    }
  }
  return true;
}

}  // namespace

bool SameSound(const SoundFile& a, std::size_t n, const SoundFile& b, std::size_t m) {
  const std::size_t i = a.entryOfVoice_[n - 1];
  const std::size_t j = b.entryOfVoice_[m - 1];
  if (i == 0 || j == 0) return false;
  if (CountedVoiceBytes(a.doc_, n) != CountedVoiceBytes(b.doc_, m)) return false;
  if (&a == &b && i == j) return true;
  const Entry x = CountedEntry(a.doc_, i);
  const Entry y = CountedEntry(b.doc_, j);
  if (x.bytes != y.bytes || x.waves.size() != y.waves.size()) return false;
  for (std::size_t k = 0; k < x.waves.size(); ++k) {
    if (!SameWave(a.doc_, a.list_, a.fromA2000_, x.waves[k], b.doc_, b.list_, b.fromA2000_, y.waves[k])) return false;
  }
  return true;
}

std::vector<std::size_t> RepeatedVoices(const SoundFile& file) {
  std::unordered_map<Fingerprint, std::vector<std::size_t>, FingerprintHash> sounds;  // the first voice of each sound
  std::vector<std::size_t> repeats;
  for (std::size_t n = 1; n <= file.VoiceCount(); ++n) {
    if (!file.Print(n)) continue;
    std::vector<std::size_t>& earlier = sounds[*file.Print(n)];
    const bool repeat = std::any_of(earlier.begin(), earlier.end(), [&](std::size_t e) { return SameSound(file, e, file, n); });
    if (repeat) {
      repeats.push_back(n);
    } else {
      earlier.push_back(n);
    }
  }
  return repeats;
}

}  // namespace quorvan
