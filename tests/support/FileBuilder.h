#pragma once
// Test-only writer of small well-formed YEP files: voices, parameter entries with items,
// waves of one or more sample headers, wave data blocks (shared where the test says so).
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "format/Document.h"

namespace quorvan::test {

struct TestVoice {
  std::string name;
  Byte msb = 0, lsb = 0, pc = 0;
  std::map<std::size_t, Byte> bytes;  // further VVST data bytes to set (offset -> value)
};

struct TestEntry {
  Byte msb = 0, lsb = 0, pc = 0;
  std::vector<std::uint16_t> waves;  // the wave number each item plays
  std::size_t itemSize = 4;          // bytes per item, WaveRef included (at least 2)
  std::size_t tail = 0;              // extra bytes behind the items
  // The item each ItemTable slot names (indices into `waves`); empty: slot j names item j.
  // Repeats make one item named by several slots. The first slot names item 0: its value,
  // the offset of the first item, is also where the table ends.
  std::vector<std::size_t> slotItems;
};

struct TestHeader {
  std::vector<std::uint32_t> blocks;  // BlockAddress values (2-byte units), 1 or 2 of them
  Byte kind = 11;
  std::uint32_t v32 = 0, v36 = 0, v40 = 0;
  std::uint32_t at68 = 0;                             // offset 68 when the header has one block
  std::optional<std::array<std::uint16_t, 3>> links;  // file-wide indices; default below
};

struct TestWave {
  std::vector<TestHeader> headers;
};

struct TestFile {
  std::string model = "PSR-S650";
  std::vector<TestVoice> voices;
  std::vector<TestEntry> entries;
  std::vector<TestWave> waves;
  std::vector<Byte> waveData;  // the VWDT data
};

// Appends a block of `length` bytes (a pattern from `seed`) to the wave data and returns
// its BlockAddress (2-byte units). Lengths should be even.
std::uint32_t AddBlock(TestFile& file, std::size_t length, Byte seed);

// The file's bytes. Default links of a wave of two or more headers: the first header has
// 0xFFFF at +0 and the index of the wave's last header at +4; every other link is 0xFFFF.
// Bytes that no field sets carry a pattern, so that tests see them travel.
std::vector<Byte> BuildFile(const TestFile& file);

// Where WithForeignChunks puts a small chunk of an unknown ID, which every edit must carry.
struct ForeignChunks {
  bool behindFirstVoice = false;  // needs a voice
  bool beforeVwdt = false;
  bool beforeVprm = false;
  bool atEnd = false;
};

// The bytes of a file (as BuildFile writes it) with the chosen foreign chunks added.
std::vector<Byte> WithForeignChunks(std::vector<Byte> bytes, const ForeignChunks& where);

// Parses bytes that must parse; throws std::runtime_error otherwise.
Document ParseDocument(std::span<const Byte> bytes);
// The image's bytes as a plain vector.
inline std::vector<Byte> BytesOf(const FileImage& image) { return {image.Bytes().begin(), image.Bytes().end()}; }
inline Document BuildDocument(const TestFile& file) { return ParseDocument(BuildFile(file)); }

// A document of the blank file.
Document BlankDocument();

}  // namespace quorvan::test
