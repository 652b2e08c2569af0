#pragma once
// The 96 data bytes of one VVST chunk: the voice's name, codes and sound parameters. Every
// field is one unsigned byte except the name (16 bytes) and the DSP type (two bytes, high
// byte first). Bytes no field names are carried unchanged.
#include <array>
#include <cstddef>
#include <cstdint>

#include "format/BankCodes.h"
#include "format/Document.h"

namespace quorvan {

inline constexpr std::size_t kVoiceSetBlockSize = kVoiceChunkSize;
using VoiceSetBlock = std::array<Byte, kVoiceSetBlockSize>;

// Field offsets from the first data byte of the VVST chunk.
namespace vsb {
inline constexpr std::size_t kVoiceName = 0;
inline constexpr std::size_t kBankMsb = kVoiceCodesOffset;
inline constexpr std::size_t kBankLsb = kVoiceCodesOffset + 1;
inline constexpr std::size_t kProgramNumber = kVoiceCodesOffset + 2;  // 0-based; shown + 1
inline constexpr std::size_t kVibratoSpeed = 36;                      // shown - 64
inline constexpr std::size_t kVibratoDepth = 37;                      // shown - 64
inline constexpr std::size_t kVibratoDelay = 38;                      // shown - 64
inline constexpr std::size_t kJoyUpAssign = 39;                       // five bytes, [0] .. [4]
inline constexpr std::size_t kJoyDownAssign = 49;                     // five bytes, [0] .. [4]
inline constexpr std::size_t kMonoPolyFlag = 56;                      // 0 mono, anything else poly
inline constexpr std::size_t kMainVolume = 57;
inline constexpr std::size_t kReverbDepth = 74;
inline constexpr std::size_t kChorusDepth = 75;
inline constexpr std::size_t kDspSwitch = 76;  // 0 off, anything else on
inline constexpr std::size_t kDspTypeMsb = 88;
inline constexpr std::size_t kDspTypeLsb = 89;
inline constexpr std::size_t kDspDepth = 90;
}  // namespace vsb

// The block of voice n (from 1), and writing it back over the same 96 bytes.
// n must be a voice of the document.
VoiceSetBlock ReadVoiceSetBlock(const Document& doc, std::size_t n);
void WriteVoiceSetBlock(Document& doc, std::size_t n, const VoiceSetBlock& block);

// Writes the DSP type code: high byte at 88, low byte at 89.
void SetDspTypeCode(VoiceSetBlock& block, std::array<Byte, 2> code);

// On/off fields (DspSwitch, MonoPolyFlag): 0 reads as off (mono), any other byte as on
// (poly); writing stores exactly 0 or 1.
constexpr bool IsOn(Byte stored) { return stored != 0; }
constexpr Byte OnOffByte(bool on) { return on ? 1 : 0; }

// Vibrato bytes are shown as stored - 64.
inline constexpr int kVibratoBias = 64;

// The program number is shown 1-based.
constexpr int ProgramShown(Byte stored) { return int{stored} + 1; }
constexpr Byte ProgramStored(int shown) { return static_cast<Byte>(shown - 1); }

}  // namespace quorvan
