/*
 * Turns plain test descriptions into the bytes of a file and reads such bytes back into a
 * Document. BuildFile writes the chunks in file order, taking the parts that a test does not
 * describe from the blank template. The helpers for voices, entries and waves each return one
 * finished byte block, with the offsets inside it counted from its own start, so BuildFile can
 * join the blocks by size alone. Descriptions that break the layout's rules throw
 * std::invalid_argument. ParseDocument runs the real parser, which WithForeignChunks also uses to
 * find its insertion points.
 */
#include "FileBuilder.h"

#include <stdexcept>

#include "format/BlankTemplate.h"
#include "format/Chunk.h"
#include "format/ParseFile.h"
#include "format/WaveSection.h"

namespace quorvan::test {
namespace {

// The size field holds the unpadded length; the zeros that fill the chunk up to PaddedSize follow
// the data uncounted.
void PutChunk(std::vector<Byte>& out, const char* id, const std::vector<Byte>& data) {
  out.insert(out.end(), id, id + 4);
  AppendBE32(out, data.size());
  out.insert(out.end(), data.begin(), data.end());
  out.resize(out.size() + (PaddedSize(data.size()) - data.size()), 0);
}

// Names are cut at 16 bytes, and shorter ones stay zero-filled. The five offsets in `at` get a
// different set of values for each model.
std::vector<Byte> VoiceData(const TestVoice& v, std::size_t seed, bool a2000) {
  std::vector<Byte> d(96, 0);
  for (std::size_t i = 0; i < v.name.size() && i < 16; ++i) d[i] = static_cast<Byte>(v.name[i]);
  d[16] = static_cast<Byte>(seed);  // kept bytes: tells voices apart
  d[24] = v.msb;
  d[25] = v.lsb;
  d[26] = v.pc;
  d[36] = d[37] = d[38] = 64;
  d[57] = 100;
  d[90] = 64;
  const Byte s650[5] = {0, 64, 0, 0, 0};
  const Byte a2k[5] = {1, 4, 16, 6, 16};
  const std::size_t at[5] = {56, 78, 79, 81, 82};
  for (int i = 0; i < 5; ++i) d[at[i]] = a2000 ? a2k[i] : s650[i];
  // Runs last so that a test can override any byte set above; an offset of 96 or more throws
  // std::out_of_range.
  for (const auto& [offset, value] : v.bytes) d.at(offset) = value;
  return d;
}

// Layout: a 36-byte head, the slot table, the items, then the tail. `seed` varies the filler in
// bytes 8 to 32, so entries can be told apart.
std::vector<Byte> EntryBytes(const TestEntry& e, std::size_t seed) {
  if (e.itemSize < 2) throw std::invalid_argument("item size below 2");
  std::vector<Byte> d(36, 0);
  for (std::size_t i = 8; i < 33; ++i) d[i] = static_cast<Byte>(seed * 16 + i);
  StoreBE32(d, 4, 36);
  d[33] = e.msb;
  d[34] = e.lsb;
  d[35] = e.pc;
  const std::size_t items = e.waves.size();
  std::vector<std::size_t> slots = e.slotItems;
  if (slots.empty()) {
    for (std::size_t j = 0; j < items; ++j) slots.push_back(j);
  }
  if (slots.empty()) {
    AppendBE32(d, 36);  // the table ends where it begins: no items
  } else {
    for (std::size_t j : slots) {
      if (j >= items) throw std::invalid_argument("a slot names no item");
      if (slots.front() != 0) throw std::invalid_argument("the first slot must name item 0 (it ends the table)");
      // Offsets count from the entry's start. With two 4-byte items and slots {0, 1, 0}, the table
      // ends at 48 and the slots hold 48, 52 and 48.
      AppendBE32(d, 36 + 4 * slots.size() + j * e.itemSize);
    }
    for (std::size_t j = 0; j < items; ++j) {
      AppendBE16(d, kWaveRefBase + e.waves[j]);
      for (std::size_t k = 2; k < e.itemSize; ++k) d.push_back(static_cast<Byte>(0x40 + j + k));
    }
  }
  for (std::size_t k = 0; k < e.tail; ++k) d.push_back(static_cast<Byte>(0xA0 + k));
  return d;
}

// Layout: two table offsets, a first and last header index per wave, one offset per header, then
// the 76-byte headers. Two waves with 2 and 1 headers give the index pairs (0, 1) and (2, 2), a
// header table at 16 and headers at 28, 104 and 180.
std::vector<Byte> WaveSectionBytes(const TestFile& f) {
  const std::size_t waves = f.waves.size();
  std::size_t headers = 0;
  for (const auto& w : f.waves) headers += w.headers.size();
  std::vector<Byte> d;
  AppendBE32(d, 8);
  AppendBE32(d, 8 + 4 * waves);
  std::size_t next = 0;
  for (const auto& w : f.waves) {
    if (w.headers.empty()) throw std::invalid_argument("a wave needs a header");
    AppendBE16(d, next);
    AppendBE16(d, next + w.headers.size() - 1);
    next += w.headers.size();
  }
  for (std::size_t h = 0; h < headers; ++h) AppendBE32(d, 8 + 4 * waves + 4 * headers + 76 * h);
  std::size_t index = 0;
  for (const auto& w : f.waves) {
    const std::size_t last = index + w.headers.size() - 1;
    for (std::size_t k = 0; k < w.headers.size(); ++k, ++index) {
      const TestHeader& h = w.headers[k];
      if (h.blocks.empty() || h.blocks.size() > 2) throw std::invalid_argument("a header has 1 or 2 blocks");
      const std::size_t at = d.size();
      d.resize(at + 76);
      // The filler goes in first, because the fields stored below overwrite parts of it.
      for (std::size_t i = 6; i < 76; ++i) d[at + i] = static_cast<Byte>(index * 13 + i);
      std::array<std::uint16_t, 3> links = {kNoLink, kNoLink, kNoLink};
      if (h.links) {
        links = *h.links;
      } else if (k == 0 && w.headers.size() > 1) {
        links[2] = static_cast<std::uint16_t>(last);
      }
      for (int l = 0; l < 3; ++l) StoreBE16(d, at + 2 * l, links[l]);
      d[at + 19] = static_cast<Byte>(h.blocks.size());
      StoreBE32(d, at + 32, h.v32);
      StoreBE32(d, at + 36, h.v36);
      StoreBE32(d, at + 40, h.v40);
      d[at + 44] = h.kind;
      StoreBE32(d, at + 60, h.blocks[0]);
      StoreBE32(d, at + 68, h.blocks.size() == 2 ? h.blocks[1] : h.at68);
    }
  }
  return d;
}

}  // namespace

// The address is the old size halved, so after a first block of 10 bytes the next one gets 5. An
// odd length is accepted here but makes the next call throw.
std::uint32_t AddBlock(TestFile& file, std::size_t length, Byte seed) {
  const std::size_t at = file.waveData.size();
  if (at % 2 != 0) throw std::invalid_argument("wave data of odd length");
  for (std::size_t i = 0; i < length; ++i) file.waveData.push_back(static_cast<Byte>(seed * 31 + i * 7 + 1));
  return static_cast<std::uint32_t>(at / 2);
}

std::vector<Byte> BuildFile(const TestFile& f) {
  const bool a2000 = f.model == "PSR-A2000";
  const std::vector<Byte> blank = BlankTemplate();
  std::vector<Byte> evhd(blank.begin() + 8, blank.begin() + 88);
  std::fill(evhd.begin(), evhd.begin() + 32, 0);
  std::copy(f.model.begin(), f.model.end(), evhd.begin());
  unsigned sum = 0;
  // Byte 79 is the low byte of the sum of the 79 bytes before it, so the model name must already
  // be in place.
  for (std::size_t i = 0; i < 79; ++i) sum += evhd[i];
  evhd[79] = static_cast<Byte>(sum);

  std::vector<Byte> out;
  PutChunk(out, "EVHD", evhd);
  out.insert(out.end(), blank.begin() + 88, blank.begin() + 152);  // IPIT as in the blank file
  for (std::size_t v = 0; v < f.voices.size(); ++v) PutChunk(out, "VVST", VoiceData(f.voices[v], v + 1, a2000));
  PutChunk(out, "VWDT", f.waveData);

  std::vector<Byte> vprm(blank.begin() + 168, blank.begin() + 184);
  if (a2000) {
    vprm[13] = '5';
    vprm[14] = '1';
  }
  std::vector<std::vector<Byte>> entries;
  for (std::size_t i = 0; i < f.entries.size(); ++i) entries.push_back(EntryBytes(f.entries[i], i + 1));
  // 24 covers the 16 template bytes, the end offset and the zero word behind the table. Two
  // entries of 44 and 48 bytes start at 32 and 76 and end at 124, where the wave section begins.
  std::size_t offset = 24 + 4 * entries.size();
  std::vector<Byte> table;
  for (const auto& e : entries) {
    AppendBE32(table, offset);
    offset += e.size();
  }
  AppendBE32(vprm, offset);  // VprmEntriesEnd
  vprm.insert(vprm.end(), table.begin(), table.end());
  AppendBE32(vprm, 0);
  for (const auto& e : entries) vprm.insert(vprm.end(), e.begin(), e.end());
  const auto section = WaveSectionBytes(f);
  vprm.insert(vprm.end(), section.begin(), section.end());
  PutChunk(out, "VPRM", vprm);
  return out;
}

std::vector<Byte> WithForeignChunks(std::vector<Byte> bytes, const ForeignChunks& where) {
  // Parsed before anything is inserted, so the positions describe the original bytes. They count
  // from 1, hence the 1 taken off to get vector offsets.
  const Document doc = ParseDocument(bytes);
  auto insert = [&](std::size_t offset) {
    const std::vector<Byte> chunk = {'J', 'U', 'N', 'K', 0, 0, 0, 3, 7, 8, 9, 0};
    bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(offset), chunk.begin(), chunk.end());
  };
  // From the back, so the earlier offsets still hold.
  if (where.atEnd) insert(bytes.size());
  if (where.beforeVprm) insert(doc.index.VprmPos - 1);
  if (where.beforeVwdt) insert(doc.index.VwdtPos - 1);
  if (where.behindFirstVoice) insert(doc.index.VoicePos.at(0) - 1 + kVoiceChunkSpan);
  return bytes;
}

Document ParseDocument(std::span<const Byte> bytes) {
  Document doc;
  doc.image = FileImage(ImageBytes(bytes.begin(), bytes.end()));
  ParseResult parsed = ParseFile(doc.image);
  if (!parsed.index) throw std::runtime_error("test file does not parse: " + parsed.error);
  doc.index = *parsed.index;
  return doc;
}

Document BlankDocument() { return ParseDocument(BlankTemplate()); }

}  // namespace quorvan::test
