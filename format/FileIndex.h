#pragma once
// Where the chunks of one FileImage lie. All positions are FileImage positions (from 1);
// all sizes are chunk size fields, without fill bytes.
#include <cstdint>
#include <vector>

#include "FileImage.h"

namespace quorvan {

inline constexpr std::size_t kMaxVoices = 1000;
inline constexpr std::size_t kMaxEntries = 999;
inline constexpr std::uint32_t kVoiceChunkSize = 96;  // VVST data size
inline constexpr std::size_t kVoiceChunkSpan = 104;   // VVST chunk with its header
inline constexpr std::size_t kVoiceNameWidth = 16;    // the name field, VVST data+0..15
inline constexpr std::size_t kModelFieldWidth = 16;   // the model name field, EVHD data+0..15

// The head of the VPRM data: the entries end (BE32) at data+16, then the entry offset table
// from data+20, one BE32 per entry, ended by a zero.
inline constexpr std::size_t kVprmEntriesEndOffset = 16;
inline constexpr std::size_t kVprmEntryTableOffset = 20;

struct FileIndex {
  Pos EvhdPos = 0;
  std::uint32_t EvhdSize = 0;
  Pos EvhdEnd = 0;  // last byte of the EVHD chunk, fill included: the checksum

  // Voice n (from 1) is VoicePos[n - 1], in file order.
  std::vector<Pos> VoicePos;
  std::vector<std::uint32_t> VoiceSize;

  Pos VwdtPos = 0;
  std::uint32_t VwdtSize = 0;
  Pos VprmPos = 0;
  std::uint32_t VprmSize = 0;

  std::uint32_t VprmEntriesEnd = 0;  // BE32 at VPRM data+16
  // Entry i (from 1) is VprmEntryOffset[i - 1]: its offset from the VPRM data start.
  std::vector<std::uint32_t> VprmEntryOffset;
  std::vector<std::uint32_t> VprmEntrySize;

  std::size_t VoiceCount() const { return VoicePos.size(); }
  std::size_t VprmEntryCount() const { return VprmEntryOffset.size(); }

  Pos EvhdData() const { return EvhdPos + 8; }
  Pos VwdtData() const { return VwdtPos + 8; }
  Pos VprmData() const { return VprmPos + 8; }
  // Position of VVST data+0 of voice n (from 1).
  Pos VoiceData(std::size_t n) const { return VoicePos[n - 1] + 8; }
  // Position of entry i (from 1).
  Pos EntryPos(std::size_t i) const { return VprmData() + VprmEntryOffset[i - 1]; }
  // Position of the entries end field and of entry i's slot in the offset table.
  Pos EntriesEndField() const { return VprmData() + kVprmEntriesEndOffset; }
  Pos EntrySlot(std::size_t i) const { return VprmData() + kVprmEntryTableOffset + 4 * (i - 1); }
  // Position of the WaveSection: VPRM data + VprmEntriesEnd.
  Pos WaveSectionPos() const { return VprmData() + VprmEntriesEnd; }

  bool operator==(const FileIndex&) const = default;
};

}  // namespace quorvan
