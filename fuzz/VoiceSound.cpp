/*
 * Reduces a document to what its voices play, so that documents with differently placed parts can
 * be compared. The SoundMap constructor hashes each wave once, and OfEntry swaps an entry's wave
 * references for those hashes. Equal EntrySound values thus mean equal entry bytes outside the
 * zeroed fields and, barring a hash collision, equal waves. Links stay out of the hashes;
 * RequireRelinked compares them. The map keeps a reference to its document, which must outlive it
 * and stay unchanged.
 */
#include "VoiceSound.h"

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>

#include "Invariants.h"

namespace quorvan::fuzz {
namespace {

void ZeroRange(std::string& s, std::size_t from, std::size_t n) {
  for (std::size_t i = from; i < from + n; ++i) s[i] = 0;
}

std::uint32_t Get32(std::span<const Byte> b, std::size_t at) { return ReadBE32(b.data() + at); }
void Put32(std::span<Byte> b, std::size_t at, std::int64_t v) {
  const auto e = EncodeBE32(v);
  std::copy(e.begin(), e.end(), b.begin() + static_cast<std::ptrdiff_t>(at));
}

// floor(n / 16) rounded to the nearest whole number, a half to the even neighbour.
std::int64_t Sixteenth(std::int64_t n) {
  // Integer division truncates toward zero, so a negative n is floored by hand: -1 gives q = -1
  // and r = 15, which rounds up to 0. Ties go to even: 24 (1.5) and 40 (2.5) both give 2.
  std::int64_t q = n >= 0 ? n / 16 : -((-n + 15) / 16);
  const std::int64_t r = n - 16 * q;
  if (r > 8 || (r == 8 && q % 2 != 0)) ++q;
  return q;
}

}  // namespace

void ConvertHeaderBytes(std::span<Byte> h, bool toA2000) {
  Byte& kind = h[kHeaderKind];
  const std::int64_t v32 = Get32(h, 32), v36 = Get32(h, 36), v40 = Get32(h, 40);
  if (toA2000 && kind == 11) {
    kind = 8;
  } else if (toA2000 && kind == 12) {
    Put32(h, 32, v32 * 16);
    // The value at +36 carries an extra 16 that the way back subtracts before dividing: 48 becomes
    // 784, and (784 - 16) / 16 is 48 again.
    Put32(h, 36, v36 * 16 + 16);
    Put32(h, 40, v40 * 16);
    kind = 10;
  } else if (!toA2000 && kind == 8) {
    kind = 11;
  } else if (!toA2000 && kind == 10) {
    Put32(h, 32, Sixteenth(v32));
    Put32(h, 36, Sixteenth(v36 - 16));
    Put32(h, 40, Sixteenth(v40));
    kind = 12;
  }
}

SoundMap::SoundMap(const Document& doc, SoundOptions options)
    : doc_(doc), options_(options), list_(BuildHeaderList(doc.image, doc.index)) {
  const FileImage& image = doc.image;
  const WaveSection& s = list_.section;
  waveHash_.reserve(s.waveCount);
  for (std::uint32_t w = 0; w < s.waveCount; ++w) {
    const auto [a, z] = WaveHeaders(w);
    std::string text;
    for (std::uint32_t h = a; h <= z; ++h) {
      const HeaderRecord& r = list_.headers[h];
      const auto header = image.Take(s.pos + static_cast<Pos>(r.offset), kSampleHeaderSize);
      std::string bytes(header.begin(), header.end());
      ZeroRange(bytes, 0, 6);              // links: renumbered by every edit
      ZeroRange(bytes, kHeaderBlock1, 4);  // block addresses: the blocks' bytes follow instead
      ZeroRange(bytes, kHeaderBlock2, 4);
      if (options_.convertToA2000) {
        ConvertHeaderBytes(std::span<Byte>(reinterpret_cast<Byte*>(bytes.data()), bytes.size()),
                           *options_.convertToA2000);
      }
      text += bytes;
      for (Byte b = 0; b < r.blockCount; ++b) {
        const auto block = image.Take(doc.index.VwdtData() + static_cast<Pos>(r.address[b]), r.length[b]);
        // The length in front makes block borders part of the hash, so the same bytes split
        // differently give another text.
        text += std::to_string(r.length[b]) + ":";
        text.append(block.begin(), block.end());
      }
      text += "|";
    }
    waveHash_.push_back(std::hash<std::string>{}(text));
  }
}

std::pair<std::uint32_t, std::uint32_t> SoundMap::WaveHeaders(std::uint32_t w) const {
  const Pos record = list_.section.WaveRecord(w);
  return {doc_.image.Read16(record), doc_.image.Read16(record + 2)};
}

std::size_t SoundMap::EntryWithCodes(Byte msb, Byte lsb, Byte pc) const {
  for (std::size_t i = 1; i <= doc_.index.VprmEntryCount(); ++i) {
    const Pos e = doc_.index.EntryPos(i);
    if (doc_.image.At(e + 33) == msb && doc_.image.At(e + 34) == lsb && doc_.image.At(e + 35) == pc) return i;
  }
  return 0;
}

// Voice and entry are tied by codes alone, so voices with equal codes get the same entry. A result
// of 0 must not go on to OfEntry, which indexes with i - 1.
std::size_t SoundMap::EntryOfVoice(std::size_t n) const {
  const Pos v = doc_.index.VoiceData(n);
  return EntryWithCodes(doc_.image.At(v + 24), doc_.image.At(v + 25), doc_.image.At(v + 26));
}

std::vector<std::uint32_t> SoundMap::ItemWaves(std::size_t i) const {
  const FileImage& image = doc_.image;
  const Pos e = doc_.index.EntryPos(i);
  const std::uint32_t table = image.Read32(e + 4);
  // The table ends where the first item begins: a table at 40 whose first slot holds 52 has slots
  // at 40, 44 and 48, so three items.
  const std::uint32_t end = image.Read32(e + table);
  std::vector<std::uint32_t> waves;
  for (std::uint32_t slot = table; slot < end; slot += 4) {
    waves.push_back(image.Read16(e + image.Read32(e + slot)) - std::uint32_t{kWaveRefBase});
  }
  return waves;
}

EntrySound SoundMap::OfEntry(std::size_t i) const {
  const FileImage& image = doc_.image;
  const Pos e = doc_.index.EntryPos(i);
  const auto bytes = image.Take(e, doc_.index.VprmEntrySize[i - 1]);
  EntrySound sound{{bytes.begin(), bytes.end()}, {}};
  const std::uint32_t table = image.Read32(e + 4);
  const std::uint32_t end = image.Read32(e + table);
  for (std::uint32_t slot = table; slot < end; slot += 4) {
    const std::uint32_t item = image.Read32(e + slot);
    // Reads the reference from the image, not the copy, so an item shared by two slots still gives
    // its wave after its bytes in the copy were zeroed.
    sound.waves.push_back(waveHash_.at(image.Read16(e + item) - std::uint32_t{kWaveRefBase}));
    sound.bytes[item] = sound.bytes[item + 1] = 0;
  }
  if (options_.ignoreProgram) sound.bytes[35] = 0;
  return sound;
}

std::vector<std::uint16_t> SoundMap::Links(std::uint32_t w) const {
  const auto [a, z] = WaveHeaders(w);
  std::vector<std::uint16_t> links;
  for (std::uint32_t h = a; h <= z; ++h) {
    const Pos header = list_.section.pos + static_cast<Pos>(list_.headers[h].offset);
    for (Pos l = header; l < header + 6; l += 2) links.push_back(doc_.image.Read16(l));
  }
  return links;
}

void RequireRelinked(const SoundMap& was, std::uint32_t before, const SoundMap& now, std::uint32_t after) {
  const auto old = was.Links(before);
  const auto links = now.Links(after);
  // Checked first because the last loop indexes links by old's size.
  Require(links.size() == old.size(), "a wave lost or gained headers");
  const std::size_t g = old.size() / 3;
  const auto [a, z] = was.WaveHeaders(before);
  const std::int64_t displacement = std::int64_t{a} - now.WaveHeaders(after).first;
  // Stays 0 for a single header, or when the first header's links at +0 and +4 are both unset.
  std::int64_t shift = 0;
  if (g > 1 && old[0] != kNoLink) {
    std::size_t j = 1;
    while (j < g && old[3 * j] == old[0]) ++j;
    // Old header a + j now stands at a + j - displacement, and the shift makes the first link land
    // there. With a = 10, j = 2, a first link of 12 and a new first header of 4, displacement and
    // shift are both 6 and the link becomes 6.
    shift = j < g ? std::int64_t{old[0]} - (a + j - displacement) : displacement;
  } else if (g > 1 && old[2] != kNoLink) {
    shift = std::int64_t{old[2]} - (z - displacement);
  }
  for (std::size_t i = 0; i < old.size(); ++i) {
    const auto expected = old[i] == kNoLink ? kNoLink : static_cast<std::uint16_t>(old[i] - shift);
    Require(links[i] == expected, "the header links of a wave are not rebased by its shift");
  }
}

}  // namespace quorvan::fuzz
