/*
 * CopyVoice inserts the voice chunk and its entry, lets CopyEntryWaves bring the waves that the
 * entry names, and settles the fill bytes last. The image and its FileIndex change side by side:
 * sizes, offsets and chunk positions grow with the insertions, because later insertions are placed
 * by them. ReadHeaders takes a snapshot of both files' sample headers before any wave is inserted,
 * so its addresses and lengths describe the files as they were then. Positions in the image count
 * from 1.
 */
#pragma once
// The voice copy done the slow way, one field and one splice at a time: the voice chunk,
// then the entry and its table slot, then each wave the entry plays with its sample headers
// and blocks, every insertion splicing the image; the reuse search compares every block of
// every earlier target header, block lengths are found by comparing every block with every
// block. Three deliberate repairs are folded in, as in the real copy: the VWDT and VPRM
// chunks end with exactly their own zero fill bytes, a multi-header wave whose links give
// no shift moves by its own displacement, and an item that two table slots name is mapped
// once. Tests compare the fast copy with this one.
#include <cfenv>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "format/Chunk.h"
#include "format/Document.h"

namespace quorvan::slow {

// Addresses and lengths are in bytes from the start of the wave data; the second pair counts only
// when blocks is 2.
struct Header {
  std::uint64_t offset = 0;
  int blocks = 1;
  std::uint64_t address[2] = {0, 0};
  std::uint64_t length[2] = {0, 0};
};

struct Headers {
  std::uint32_t waveCount = 0;
  std::uint32_t headerCount = 0;
  std::vector<Header> list;
};

// The wave records end where the header table starts: a first word of 8 and a table offset of 16
// make two waves. The two bytes before the table hold the last header number of the last wave, one
// less than the header count; without waves there is no such record to read.
inline Headers ReadHeaders(const FileImage& im, const FileIndex& ix) {
  Headers out;
  const Pos ws = ix.WaveSectionPos();
  const std::uint32_t hto = im.Read32(ws + 4);
  out.waveCount = (hto - im.Read32(ws)) / 4;
  out.headerCount = out.waveCount == 0 ? 0 : 1u + im.Read16(ws + hto - 2);
  for (std::uint32_t h = 0; h < out.headerCount; ++h) {
    Header r;
    r.offset = im.Read32(ws + hto + 4 * h);
    const Pos hp = ws + r.offset;
    r.blocks = im.At(hp + 19);
    r.address[0] = 2 * std::uint64_t{im.Read32(hp + 60)};
    if (r.blocks == 2) r.address[1] = 2 * std::uint64_t{im.Read32(hp + 68)};
    out.list.push_back(r);
  }
  // A block runs to the next higher address of any header, or to the end of the wave data, so all
  // addresses must be read first. Addresses 0, 16 and 16 in 40 bytes give lengths 16, 24 and 24:
  // blocks at one address share their length.
  for (Header& r : out.list) {
    for (int b = 0; b < r.blocks; ++b) {
      std::optional<std::uint64_t> next;
      for (const Header& o : out.list) {
        for (int d = 0; d < o.blocks; ++d) {
          if (o.address[d] > r.address[b] && (!next || o.address[d] < *next)) next = o.address[d];
        }
      }
      r.length[b] = (next ? *next : ix.VwdtSize) - r.address[b];
    }
  }
  return out;
}

// Ties go to the even neighbour: 2.5 gives 2, 3.5 gives 4. nearbyint follows the current rounding
// mode, which is set here and stays set after the call.
inline std::int64_t RoundHalfEven(double x) {
  std::fesetround(FE_TONEAREST);
  return static_cast<std::int64_t>(std::nearbyint(x));
}

// The second scaled field carries an extra 16: 5 becomes 5 * 16 + 16 = 96, and 96 / 16 - 1 gives 5
// again. Between files of one model the header stays as it is.
inline void ConvertHeader(FileImage& im, Pos hp, const std::string& from, const std::string& to) {
  const Byte kind = im.At(hp + 44);
  if (from == "PSR-S650" && to == "PSR-A2000") {
    if (kind == 11) im.Set(hp + 44, 8);
    if (kind == 12) {
      im.Write32(hp + 32, std::int64_t{im.Read32(hp + 32)} * 16);
      im.Write32(hp + 36, std::int64_t{im.Read32(hp + 36)} * 16 + 16);
      im.Write32(hp + 40, std::int64_t{im.Read32(hp + 40)} * 16);
      im.Set(hp + 44, 10);
    }
  } else if (from == "PSR-A2000" && to == "PSR-S650") {
    if (kind == 8) im.Set(hp + 44, 11);
    if (kind == 10) {
      im.Write32(hp + 32, RoundHalfEven(im.Read32(hp + 32) / 16.0));
      im.Write32(hp + 36, RoundHalfEven(im.Read32(hp + 36) / 16.0 - 1.0));
      im.Write32(hp + 40, RoundHalfEven(im.Read32(hp + 40) / 16.0));
      im.Set(hp + 44, 12);
    }
  }
}

inline bool SameRun(const FileImage& a, Pos pa, const FileImage& b, Pos pb, std::uint64_t n) {
  for (std::uint64_t i = 0; i < n; ++i) {
    if (a.At(pa + i) != b.At(pb + i)) return false;
  }
  return true;
}

// The wave copy for target entry kt, whose items still carry source wave numbers.
inline void CopyEntryWaves(const Document& source, Document& target, std::size_t kt) {
  const FileImage& si = source.image;
  const FileIndex& sx = source.index;
  FileImage& im = target.image;
  FileIndex& ix = target.index;
  const Headers src = ReadHeaders(si, sx);
  const Headers tgt = ReadHeaders(im, ix);
  const std::uint32_t prior = tgt.headerCount;
  std::uint32_t waveCount = tgt.waveCount;
  std::uint32_t headerCount = tgt.headerCount;
  std::map<std::uint32_t, std::uint32_t> waveMap;
  std::map<std::uint32_t, std::int64_t> displacement;  // the copied waves' own shift

  // Looked up anew at each use, because a block added to the wave data moves the VPRM chunk behind
  // it.
  auto entry = [&] { return ix.EntryPos(kt); };
  const std::uint32_t t = im.Read32(entry() + 4);
  const std::uint32_t f = im.Read32(entry() + t);
  std::set<std::uint32_t> mapped;  // items rewritten already: an item named twice is mapped once
  // The item table ends where the item of its first slot begins: t = 40 and f = 48 make two slots.
  for (std::uint32_t j = 0; j < (f - t) / 4; ++j) {
    const std::uint32_t p = im.Read32(entry() + t + 4 * j);
    // After its first visit an item holds a target wave number, which a second visit would take
    // for a source number.
    if (!mapped.insert(p).second) continue;
    const std::uint32_t w = im.Read16(entry() + p) - 0x8000u;
    // A source wave that several items play is copied once; waveMap gives the later items its new
    // number.
    if (!waveMap.contains(w)) {
      waveCount += 1;
      const Pos sws = sx.WaveSectionPos();
      const std::uint32_t a = si.Read16(sws + 8 + 4 * w);
      const std::uint32_t z = si.Read16(sws + 8 + 4 * w + 2);
      const std::uint32_t g = z - a + 1;
      // First and last header number, high byte first: with 10 headers so far and g = 3, the
      // record names 10 to 12.
      const Byte record[4] = {static_cast<Byte>(headerCount >> 8), static_cast<Byte>(headerCount),
                              static_cast<Byte>((headerCount + g - 1) >> 8), static_cast<Byte>(headerCount + g - 1)};
      im.Splice(ix.WaveSectionPos() + 8 + 4 * (waveCount - 1), 0, record);
      ix.VprmSize += 4;
      // Old first number minus new one, signed: a wave moved from header 4 to header 10 has -6,
      // and link 5 becomes 5 + 6 = 11.
      displacement[waveCount - 1] = std::int64_t{a} - headerCount;
      // Room for the new header slots. The bytes don't matter, since the whole header table is
      // written once all waves are in.
      const std::vector<Byte> placeholder(4 * g, 0x2A);
      im.Splice(ix.WaveSectionPos() + 8 + 4 * waveCount, 0, placeholder);
      ix.VprmSize += 4 * g;
      for (std::uint32_t h = a; h <= z; ++h) {
        headerCount += 1;
        const auto bytes = si.Take(sws + src.list[h].offset, 76);
        const std::vector<Byte> copy(bytes.begin(), bytes.end());
        im.Splice(ix.VprmData() + ix.VprmSize, 0, copy);
        ConvertHeader(im, ix.VprmData() + ix.VprmSize, ModelText(source), ModelText(target));
        ix.VprmSize += 76;
        for (int b = 0; b < src.list[h].blocks; ++b) {
          const std::uint64_t sa = src.list[h].address[b];
          const std::uint64_t len = src.list[h].length[b];
          std::optional<std::uint64_t> x;
          // Only blocks the target held before this call are searched, so equal blocks within the
          // copied waves are stored separately. The search runs on after a match and the last one
          // found wins, which decides the address written to the header.
          for (std::uint32_t i = 0; i < prior; ++i) {
            for (int d = 0; d < tgt.list[i].blocks; ++d) {
              if (tgt.list[i].length[d] == len &&
                  SameRun(im, ix.VwdtData() + tgt.list[i].address[d], si, sx.VwdtData() + sa, len)) {
                x = tgt.list[i].address[d];
              }
            }
          }
          if (!x) {
            // The new block starts at the old end of the data, so the size is taken before it
            // grows. It goes in front of the fill bytes, and the addresses of earlier blocks stay
            // valid.
            x = ix.VwdtSize;
            const auto run = si.Take(sx.VwdtData() + sa, len);
            const std::vector<Byte> data(run.begin(), run.end());
            im.Splice(ix.VwdtData() + ix.VwdtSize, 0, data);
            ix.VwdtSize += static_cast<std::uint32_t>(len);
            im.Write32(ix.VwdtPos + 4, ix.VwdtSize);
            ix.VprmPos += len;
          }
          // The header just added is the last 76 bytes of the VPRM data. Addresses are stored
          // halved.
          im.Write32(ix.VprmData() + ix.VprmSize - 76 + (b == 0 ? 60 : 68), static_cast<std::int64_t>(*x / 2));
        }
      }
      im.Write32(ix.VprmPos + 4, ix.VprmSize);
      waveMap[w] = waveCount - 1;
    }
    im.Write16(entry() + p, 0x8000u + waveMap[w]);
  }

  const Pos ws = ix.WaveSectionPos();
  const std::uint32_t hto = 8 + 4 * waveCount;
  im.Write32(ws + 4, hto);
  // Offsets are computed, not adjusted: headers lie in number order, 76 bytes apart, right behind
  // the table. The target's own headers must already lie that way.
  for (std::uint32_t h = 0; h < headerCount; ++h) im.Write32(ws + hto + 4 * h, hto + 4 * headerCount + 76 * h);

  for (std::uint32_t v = 0; v < waveCount; ++v) {
    const std::uint32_t a = im.Read16(ws + 8 + 4 * v);
    const std::uint32_t z = im.Read16(ws + 8 + 4 * v + 2);
    if (z - a + 1 <= 1) continue;
    // Usable only now that the header table has been rewritten.
    auto hp = [&](std::uint32_t j) { return ws + im.Read32(ws + hto + 4 * j); };
    const std::uint32_t p = im.Read16(hp(a));
    const std::uint32_t r = im.Read16(hp(a) + 4);
    std::int64_t shift = 0;
    if (p != 0xFFFF) {
      shift = displacement.contains(v) ? displacement[v] : 0;
      // The first link is taken to name the first header whose own first link differs. If headers
      // 10 and 11 hold 6 and header 12 holds something else, the shift is 6 - 12 = -6, and link 6
      // becomes 12. A wave already numbered right gets 0.
      for (std::uint32_t j = a; j <= z; ++j) {
        if (im.Read16(hp(j)) != p) {
          shift = std::int64_t{p} - j;
          break;
        }
      }
    } else if (r != 0xFFFF) {
      // Without a first link, the third link of the first header is taken to name the wave's last
      // header.
      shift = std::int64_t{r} - z;
    }
    for (std::uint32_t j = a; j <= z; ++j) {
      for (Pos k = 0; k < 6; k += 2) {
        const std::uint32_t link = im.Read16(hp(j) + k);
        if (link != 0xFFFF) im.Write16(hp(j) + k, static_cast<std::uint32_t>(link - shift));
      }
    }
  }
}

// Voice n of `source` copied into `target`; the caller has checked that the copy is allowed.
inline Document CopyVoice(const Document& source, std::size_t n, Document target) {
  const FileImage& si = source.image;
  const FileIndex& sx = source.index;
  FileImage& im = target.image;
  FileIndex& ix = target.index;
  // Both fills are measured before any size changes, as they are needed at the end to know how
  // many old bytes to replace.
  const std::size_t vwdtFill = PaddedSize(ix.VwdtSize) - ix.VwdtSize;
  // The image may end before the full fill: with VPRM data from position 101, size 50 and an image
  // of 152 bytes, two fill bytes are there.
  const std::size_t vprmFill =
      std::min<std::size_t>(PaddedSize(ix.VprmSize) - ix.VprmSize, im.Length() - (ix.VprmData() - 1 + ix.VprmSize));

  const auto chunk = si.Take(sx.VoicePos[n - 1], 104);
  im.Splice(ix.VwdtPos, 0, std::vector<Byte>(chunk.begin(), chunk.end()));
  // The new chunk takes the place where VWDT began, so this must come before VwdtPos moves on.
  ix.VoicePos.push_back(ix.VwdtPos);
  ix.VoiceSize.push_back(sx.VoiceSize[n - 1]);
  const std::size_t m = ix.VoiceCount();
  ix.VwdtPos += 104;
  ix.VprmPos += 104;

  const Pos vd = ix.VoiceData(m);
  const std::size_t at[5] = {56, 78, 79, 81, 82};
  const Byte toA2000[5] = {1, 4, 16, 6, 16};
  const Byte toS650[5] = {0, 64, 0, 0, 0};
  if (ModelText(source) == "PSR-S650" && ModelText(target) == "PSR-A2000") {
    for (int i = 0; i < 5; ++i) im.Set(vd + at[i], toA2000[i]);
  } else if (ModelText(source) == "PSR-A2000" && ModelText(target) == "PSR-S650") {
    for (int i = 0; i < 5; ++i) im.Set(vd + at[i], toS650[i]);
  }

  const Byte msb = si.At(sx.VoiceData(n) + 24), lsb = si.At(sx.VoiceData(n) + 25), pc = si.At(sx.VoiceData(n) + 26);
  // Looks at the voices before m, as the new voice would match itself.
  auto holds = [&](Byte p) {
    for (std::size_t j = 1; j < m; ++j) {
      const Pos v = ix.VoiceData(j);
      if (im.At(v + 24) == msb && im.At(v + 25) == lsb && im.At(v + 26) == p) return true;
    }
    return false;
  };
  Byte pc2 = pc;
  if (holds(pc)) {
    // The lowest free number is taken: with 0 and 5 in use, a voice with 5 gets 1. If all 256 are
    // in use it keeps its own.
    for (unsigned p = 0; p < 256; ++p) {
      if (!holds(static_cast<Byte>(p))) {
        pc2 = static_cast<Byte>(p);
        break;
      }
    }
    im.Set(vd + 26, pc2);
  }

  // Searched with the source's own codes, not pc2. A matching entry must exist, since ks = 0 would
  // index before the first size.
  std::size_t ks = 0;
  for (std::size_t i = 1; i <= sx.VprmEntryCount() && ks == 0; ++i) {
    const Pos e = sx.EntryPos(i);
    if (si.At(e + 33) == msb && si.At(e + 34) == lsb && si.At(e + 35) == pc) ks = i;
  }
  const std::uint32_t e = sx.VprmEntrySize[ks - 1];
  const auto entry = si.Take(sx.EntryPos(ks), e);
  im.Splice(ix.VprmData() + ix.VprmEntriesEnd, 0, std::vector<Byte>(entry.begin(), entry.end()));
  ix.VprmEntryOffset.push_back(ix.VprmEntriesEnd);
  ix.VprmEntrySize.push_back(e);
  const std::size_t kt = ix.VprmEntryCount();
  im.Set(ix.EntryPos(kt) + 35, pc2);

  // The new slot pushes all entries back by 4, so all offsets grow and all slots are rewritten;
  // that is why it can go in at the front of the table.
  im.Splice(ix.VprmData() + 20, 0, std::vector<Byte>(4, 0));
  for (std::size_t i = 1; i <= kt; ++i) {
    ix.VprmEntryOffset[i - 1] += 4;
    im.Write32(ix.VprmData() + 16 + 4 * i, ix.VprmEntryOffset[i - 1]);
  }
  ix.VprmSize += e + 4;
  im.Write32(ix.VprmPos + 4, ix.VprmSize);
  ix.VprmEntriesEnd += e + 4;
  im.Write32(ix.VprmData() + 16, ix.VprmEntriesEnd);

  // Needs the entry in its final place in the index, as its items are found through EntryPos.
  CopyEntryWaves(source, target, kt);

  // The frames: the fill bytes that followed each chunk's data now follow its grown data.
  const std::size_t newVwdtFill = PaddedSize(ix.VwdtSize) - ix.VwdtSize;
  im.Splice(ix.VwdtData() + ix.VwdtSize, vwdtFill, std::vector<Byte>(newVwdtFill, 0));
  // Must precede the next splice, which finds the VPRM data through VprmPos. A fill growing from 1
  // to 3 bytes moves the chunk by 2.
  ix.VprmPos = ix.VprmPos + newVwdtFill - vwdtFill;
  im.Splice(ix.VprmData() + ix.VprmSize, vprmFill, std::vector<Byte>(PaddedSize(ix.VprmSize) - ix.VprmSize, 0));
  return target;
}

}  // namespace quorvan::slow
