#pragma once
// Converting between the two keyboard models: the whole file, or the pieces that a copy of a
// voice between files of different models converts (one sample header, the model-dependent
// bytes of one voice). The whole-file conversion applies exactly the same pieces.
#include <span>

#include "format/Codecs.h"
#include "format/Document.h"
#include "format/FileIndex.h"
#include "format/Model.h"
#include "format/Status.h"
#include "format/WaveSection.h"

namespace quorvan {

// Toggles the keyboard model of the whole file: a file showing "PSR-S650" becomes a
// PSR-A2000 file, any other becomes a PSR-S650 file. The length never changes.
Status ConvertModel(Document& doc);

// Converts one sample header from `from` to `to` (nothing when they are equal). Towards
// PSR-A2000: kind 11 becomes 8; kind 12 becomes 10 with the values at +32 and +40 times 16
// and the one at +36 becoming 16 x (v + 1). Towards PSR-S650 the reverse: 8 becomes 11; 10
// becomes 12 with +32 and +40 divided by 16 and +36 becoming v / 16 - 1, each rounded to the
// nearest whole number, a half to the even one. Values are stored modulo 2^32. Other kinds
// are left alone.
void ConvertSampleHeader(std::span<Byte, kSampleHeaderSize> header, Model from, Model to);

// Writes the fixed values of `to` into the five model-dependent bytes of one voice's VVST
// data (MonoPolyFlag and the ModelBytes); the old values do not matter.
void WriteVoiceModelBytes(std::span<Byte, kVoiceChunkSize> voiceData, Model to);

}  // namespace quorvan
