#pragma once
// The three codes that select a voice on the keyboard: bank MSB, bank LSB and program
// number (0-based). A voice holds them at VVST data+24..26; its parameter entry is the first
// entry holding the same three bytes at entry+33..35.
#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "FileImage.h"
#include "FileIndex.h"

namespace quorvan {

inline constexpr std::size_t kVoiceCodesOffset = 24;  // from VVST data+0
inline constexpr std::size_t kEntryCodesOffset = 33;  // from the entry's first byte

using BankCodes = std::array<Byte, 3>;  // MSB, LSB, program number

// The three bytes at `at` .. `at` + 2.
inline BankCodes ReadBankCodes(const FileImage& image, Pos at) {
  return {image.At(at), image.At(at + 1), image.At(at + 2)};
}

// The codes of voice n and of entry i (both from 1).
inline BankCodes VoiceBankCodes(const FileImage& image, const FileIndex& index, std::size_t n) {
  return ReadBankCodes(image, index.VoiceData(n) + kVoiceCodesOffset);
}
inline BankCodes EntryBankCodes(const FileImage& image, const FileIndex& index, std::size_t i) {
  return ReadBankCodes(image, index.EntryPos(i) + kEntryCodesOffset);
}

// Whether a voice other than voice n carries `codes`.
bool OtherVoiceCarries(const FileImage& image, const FileIndex& index, std::size_t n, const BankCodes& codes);

// The first entry (from 1) that carries `codes`: the entry of every voice with them.
std::optional<std::size_t> FirstEntryCarrying(const FileImage& image, const FileIndex& index, const BankCodes& codes);

// FirstEntryCarrying for every voice n at [n - 1] (0 where none does), in one pass over the
// voices and entries.
std::vector<std::size_t> EntryOfEachVoice(const FileImage& image, const FileIndex& index);

}  // namespace quorvan
