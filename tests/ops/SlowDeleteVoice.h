/*
 * DeleteVoice first decides whether the voice's entry goes with it; if so, it cuts the entry, then
 * the waves that no remaining entry plays, and then repairs header offsets, block addresses, links
 * and fills. The voice chunk itself is cut last, in either case. Image and FileIndex shrink
 * together, since positions for the next cut come from the index. Sample headers are kept in a
 * list whose offsets and addresses are corrected in memory during the cuts and written back once
 * the waves are done.
 */
#pragma once
// The voice delete done the slow way, one cut at a time: one cut per block, sample header,
// wave record and table slot, every block compared with every block, all items walked once
// per removed wave, the fields rewritten after each cut. Tests compare the one-pass delete
// with this one.
#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

#include "format/Chunk.h"
#include "format/Document.h"
#include "format/WaveSection.h"

namespace quorvan::slow {

struct Block {
  std::int64_t address;
  std::int64_t length = 0;
};

// The offset counts from the start of the wave section, block addresses from the start of the wave
// data.
struct Record {
  std::int64_t offset;
  std::vector<Block> blocks;
};

inline std::vector<Byte> Zeros(std::size_t n) { return std::vector<Byte>(n, 0); }

// Replaces the fill behind a chunk's data (as much of it as the image holds) with the fill
// its size now needs.
inline void Refill(FileImage& im, Pos dataEnd, std::uint32_t oldSize, std::uint32_t newSize) {
  // dataEnd is the position just behind the data, counted from 1: in an image of 100 bytes,
  // dataEnd = 99 leaves two bytes. A last chunk may hold less than its full fill.
  const std::size_t present = std::min<std::size_t>(PaddedSize(oldSize) - oldSize, im.Length() + 1 - dataEnd);
  im.Splice(dataEnd, present, Zeros(PaddedSize(newSize) - newSize));
}

// Voice n of `doc` deleted; `doc` passed the structure check.
inline Document DeleteVoice(Document doc, std::size_t n) {
  FileImage& im = doc.image;
  FileIndex& x = doc.index;
  const Pos codes = x.VoiceData(n) + 24;
  auto sameCodes = [&](Pos p) {
    return im.At(p) == im.At(codes) && im.At(p + 1) == im.At(codes + 1) && im.At(p + 2) == im.At(codes + 2);
  };
  // If another voice has the same three codes it still needs the entry, so k stays 0 and just the
  // voice chunk goes. The same happens when no entry carries the codes.
  bool shared = false;
  for (std::size_t m = 1; m <= x.VoiceCount(); ++m) shared = shared || (m != n && sameCodes(x.VoiceData(m) + 24));
  std::size_t k = 0;
  for (std::size_t i = 1; !shared && k == 0 && i <= x.VprmEntryCount(); ++i) {
    if (sameCodes(x.EntryPos(i) + 33)) k = i;
  }

  if (k != 0) {
    const std::uint32_t oldVwdtSize = x.VwdtSize;
    const std::uint32_t oldVprmSize = x.VprmSize;
    // The entry, then its table slot.
    const std::uint32_t e = x.VprmEntrySize[k - 1];
    im.Splice(x.VprmData() + x.VprmEntryOffset[k - 1], e);
    // Counts the entry and its slot together, although the slot is cut a few lines below; the
    // fields written in between lie before both cuts.
    x.VprmSize -= e + 4;
    im.Write32(x.VprmPos + 4, x.VprmSize);
    x.VprmEntriesEnd -= e + 4;
    im.Write32(x.VprmData() + 16, x.VprmEntriesEnd);
    im.Splice(x.VprmData() + 16 + 4 * k, 4);
    // Copies, because pop_back drops the last element, which the loop still has to move down.
    const auto oldOffset = x.VprmEntryOffset;
    const auto oldSize = x.VprmEntrySize;
    x.VprmEntryOffset.pop_back();
    x.VprmEntrySize.pop_back();
    // Entries before k lose only the slot's 4 bytes, later ones the entry too. With offsets 32,
    // 132 and 232, sizes of 100 and k = 2, the rest become 28 and 128.
    for (std::size_t i = 1; i <= x.VprmEntryCount(); ++i) {
      if (i < k) {
        x.VprmEntryOffset[i - 1] -= 4;
      } else {
        x.VprmEntryOffset[i - 1] = oldOffset[i] - e - 4;
        x.VprmEntrySize[i - 1] = oldSize[i];
      }
      im.Write32(x.VprmData() + 16 + 4 * i, x.VprmEntryOffset[i - 1]);
    }

    // Each item once, however many slots of its table name it (the deliberate repair: an
    // item named twice is renumbered once).
    auto forEachItem = [&](const auto& fn) {
      std::set<Pos> seen;
      for (std::size_t i = 1; i <= x.VprmEntryCount(); ++i) {
        const Pos entry = x.EntryPos(i);
        const std::uint32_t t = im.Read32(entry + 4);
        const std::uint32_t f = im.Read32(entry + t);
        for (std::uint32_t j = 0; j < (f - t) / 4; ++j) {
          const Pos item = entry + im.Read32(entry + t + 4 * j);
          if (seen.insert(item).second) fn(item);
        }
      }
    };
    // Items hold 0x8000 plus the wave number, so 32768 places cover all numbers. The deleted entry
    // is out of the index by now and marks nothing.
    std::vector<bool> inUse(32768, false);
    forEachItem([&](Pos item) { inUse[im.Read16(item) - 0x8000] = true; });

    auto ws = [&] { return x.WaveSectionPos(); };
    std::uint32_t hto = im.Read32(ws() + 4);
    std::uint32_t waves = (hto - im.Read32(ws())) / 4;
    std::uint32_t headers = waves == 0 ? 0 : 1u + im.Read16(ws() + hto - 2);
    std::vector<Record> list;
    for (std::uint32_t h = 0; h < headers; ++h) {
      Record r{im.Read32(ws() + hto + 4 * h), {}};
      const Pos hp = ws() + r.offset;
      r.blocks.push_back({2 * std::int64_t{im.Read32(hp + 60)}});
      if (im.At(hp + 19) == 2) r.blocks.push_back({2 * std::int64_t{im.Read32(hp + 68)}});
      list.push_back(r);
    }
    // Lengths are fixed before the first cut; later only the addresses move.
    for (Record& r : list) {
      for (Block& b : r.blocks) {
        std::int64_t next = x.VwdtSize;
        for (const Record& o : list) {
          for (const Block& c : o.blocks) {
            if (c.address > b.address && c.address < next) next = c.address;
          }
        }
        b.length = next - b.address;
      }
    }
    // First header numbers before any removal, from which the links are shifted at the end.
    std::vector<std::int64_t> firstBefore;
    for (std::uint32_t w = 0; w < waves; ++w) firstBefore.push_back(im.Read16(ws() + 8 + 4 * w));

    std::uint32_t removedWaves = 0;
    std::uint32_t removedHeaders = 0;
    // After a removal w stays, as the next wave has moved into its place. Waves that no entry
    // played even before the delete go too.
    for (std::uint32_t w = 0; w < waves;) {
      if (inUse[w]) {
        ++w;
        continue;
      }
      const std::uint32_t a = im.Read16(ws() + 8 + 4 * w);
      const std::uint32_t z = im.Read16(ws() + 10 + 4 * w);
      const std::uint32_t g = z - a + 1;
      for (std::uint32_t h = a; h <= z; ++h) {
        for (std::size_t b = 0; b < list[h].blocks.size(); ++b) {
          // A copy, since the loop below changes addresses in the list.
          const Block blk = list[h].blocks[b];
          bool used = false;
          for (std::size_t j = 0; j < list.size(); ++j) {
            for (std::size_t d = 0; d < list[j].blocks.size(); ++d) {
              // A block stays while a header outside this wave, a later header of it or a later
              // block of this header has its address; the last user in the wave cuts it. Headers a
              // to h - 1 are done and must not count: after a 16-byte block at 0 is cut, the block
              // from 16 moves to 0, where their old addresses still point.
              used = used || (list[j].blocks[d].address == blk.address && (j < a || j > h || (j == h && d > b)));
            }
          }
          if (used) continue;
          im.Splice(x.VwdtData() + blk.address, blk.length);
          x.VwdtSize -= blk.length;
          x.VprmPos -= blk.length;
          for (Record& r : list) {
            for (Block& c : r.blocks) {
              if (c.address > blk.address) c.address -= blk.length;
            }
          }
        }
        // List offsets take account of header cuts but not of record cuts, hence 4 bytes less per
        // wave removed before this one.
        im.Splice(ws() + list[h].offset - 4 * removedWaves, 76);
        x.VprmSize -= 76;
        for (std::size_t j = h; j < list.size(); ++j) list[j].offset -= 76;
      }
      // Only after the header loop, which uses a to z as list indices.
      list.erase(list.begin() + a, list.begin() + z + 1);
      headers -= g;
      removedHeaders += g;
      im.Splice(ws() + 8 + 4 * w, 4);
      x.VprmSize -= 4;
      // Later waves move down by g headers: with g = 2, a record of 7 to 9 becomes 5 to 7.
      for (std::uint32_t r = w; r + 1 < waves; ++r) {
        const Pos rec = ws() + 8 + 4 * r;
        im.Write32(rec, (im.Read16(rec) - g) * 65536 + (im.Read16(rec + 2) - g));
      }
      // inUse and firstBefore stay indexed by the current wave numbers.
      inUse.erase(inUse.begin() + w);
      firstBefore.erase(firstBefore.begin() + w);
      --waves;
      ++removedWaves;
      forEachItem([&](Pos item) {
        if (im.Read16(item) - 0x8000u > w) im.Write16(item, im.Read16(item) - 1);
      });
    }

    hto = 8 + 4 * waves;
    im.Write32(ws() + 4, hto);
    // The header slots are still uncut here, so these offsets are right only after the splice that
    // follows. Removing one wave of two headers takes 4 + 8 bytes off, beyond the 76 per header
    // already taken off in the list.
    for (std::uint32_t h = 0; h < headers; ++h) {
      im.Write32(ws() + hto + 4 * h, list[h].offset - 4 * removedWaves - 4 * removedHeaders);
    }
    im.Splice(ws() + hto + 4 * headers, 4 * removedHeaders);
    x.VprmSize -= 4 * removedHeaders;

    auto headerPos = [&](std::uint32_t h) { return ws() + im.Read32(ws() + hto + 4 * h); };
    for (std::uint32_t h = 0; h < headers; ++h) {
      const Pos hp = headerPos(h);
      const auto& b = list[h].blocks;
      im.Write32(hp + 60, b[0].address / 2);
      if (b.size() == 2) {
        im.Write32(hp + 68, b[1].address / 2);
      } else {
        // With one block, a second address field that is not 0 follows the first block; a 0 stays.
        im.Write32(hp + 68, im.Read32(hp + 68) != 0 ? b[0].address / 2 : 0);
      }
    }

    for (std::uint32_t v = 0; v < waves; ++v) {
      const std::uint32_t a = im.Read16(ws() + 8 + 4 * v);
      const std::uint32_t z = im.Read16(ws() + 10 + 4 * v);
      if (z - a + 1 <= 1) continue;
      const std::int64_t p = im.Read16(headerPos(a));
      const std::int64_t r = im.Read16(headerPos(a) + 4);
      std::int64_t shift = 0;
      if (p != 0xFFFF) {
        // A wave that began at header 7 and now begins at 5 has shift 2, so link 8 becomes 6.
        shift = firstBefore[v] - a;  // the wave's own displacement when no link differs
        for (std::uint32_t j = a; j <= z; ++j) {
          if (im.Read16(headerPos(j)) != p) {
            // As in the copy, the first link is taken to name header j, so the difference is how
            // far the numbers moved.
            shift = p - j;
            break;
          }
        }
      } else if (r != 0xFFFF) {
        shift = r - z;
      }
      for (std::uint32_t j = a; j <= z; ++j) {
        for (Pos l = headerPos(j); l < headerPos(j) + 6; l += 2) {
          if (im.Read16(l) != 0xFFFF) im.Write16(l, static_cast<std::uint32_t>(im.Read16(l) - shift));
        }
      }
    }

    im.Write32(x.VwdtPos + 4, x.VwdtSize);
    im.Write32(x.VprmPos + 4, x.VprmSize);
    // Both chunks keep their frames: exact size, then the fill that size needs.
    Refill(im, x.VwdtData() + x.VwdtSize, oldVwdtSize, x.VwdtSize);
    // Has to stand between the two refills: the VPRM chunk moves by the change in the VWDT fill,
    // and the second refill finds its data through VprmPos.
    x.VprmPos = x.VprmPos - (PaddedSize(oldVwdtSize) - oldVwdtSize) + (PaddedSize(x.VwdtSize) - x.VwdtSize);
    Refill(im, x.VprmData() + x.VprmSize, oldVprmSize, x.VprmSize);
  }

  // VoiceSize leaves out the 8 bytes of the chunk's own header. All voice chunks lie before VWDT,
  // so both later chunks move by the whole span.
  const std::size_t s = x.VoiceSize[n - 1] + 8;
  im.Splice(x.VoicePos[n - 1], s);
  x.VwdtPos -= s;
  x.VprmPos -= s;
  // Later voices move down one number and s bytes; reading element m before it is overwritten
  // needs this ascending order.
  for (std::size_t m = n; m < x.VoiceCount(); ++m) {
    x.VoicePos[m - 1] = x.VoicePos[m] - s;
    x.VoiceSize[m - 1] = x.VoiceSize[m];
  }
  x.VoicePos.pop_back();
  x.VoiceSize.pop_back();
  return doc;
}

}  // namespace quorvan::slow
