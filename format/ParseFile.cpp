/*
 * Walks the chunks of an image from its start and records their positions and sizes in a
 * FileIndex. ParseFile() takes EVHD first, then steps from chunk to chunk, and last turns the
 * entry offsets of VPRM into entry sizes. It stops at the first broken rule, and Bad() then builds
 * a fresh result, so a refusal carries neither a half-filled index nor the model text. Positions
 * in the image count from 1, offsets in the error texts from 0.
 */
#include "ParseFile.h"

#include <string_view>

#include "Chunk.h"
#include "FieldText.h"

namespace quorvan {
namespace {

ParseResult Bad(const std::string& why) { return {std::nullopt, {}, std::string(kBadFile) + "\n" + why}; }

// The caller must have made sure that the four bytes from p exist; ParseFile() does so with Has()
// before each call.
bool IdIs(const FileImage& image, Pos p, std::string_view id) {
  for (std::size_t i = 0; i < 4; ++i) {
    if (image.At(p + i) != static_cast<Byte>(id[i])) return false;
  }
  return true;
}

std::string Offset(Pos p) { return std::to_string(p - 1); }

}  // namespace

std::string VoiceName(const FileImage& image, const FileIndex& index, std::size_t n) {
  return FieldText(image.Take(index.VoiceData(n), kVoiceNameWidth));
}

std::vector<std::string> VoiceNames(const FileImage& image, const FileIndex& index) {
  std::vector<std::string> names;
  names.reserve(index.VoiceCount());
  for (std::size_t n = 1; n <= index.VoiceCount(); ++n) names.push_back(VoiceName(image, index, n));
  return names;
}

Message BadFileMessage(const ParseResult& refused) {
  // For "Bad file\nThe file is empty." this is 9, so the message keeps "The file is empty."; an
  // error no longer than that gives an empty detail.
  const std::size_t detail = std::string_view(kBadFile).size() + 1;  // behind "Bad file" and its line feed
  return Said(MessageId::BadFile, {Text(refused.error.size() > detail ? refused.error.substr(detail) : std::string())});
}

ParseResult ParseFile(const FileImage& image) {
  const std::uint64_t length = image.Length();
  if (length == 0) return Bad("The file is empty.");
  if (!image.Has(1, 4) || !IdIs(image, 1, "EVHD")) return Bad("The file does not begin with EVHD.");
  if (!image.Has(1, 8)) return Bad("The EVHD chunk header is cut short.");

  ParseResult parsed;
  FileIndex& index = parsed.index.emplace();
  index.EvhdPos = 1;
  index.EvhdSize = image.Read32(5);
  // The 16 bytes of the model field and at least one byte of checksum, so 17 is the smallest size
  // accepted. This also keeps the read in ModelFieldText() inside the chunk.
  if (index.EvhdSize < kModelFieldWidth + 1)
    return Bad("The EVHD chunk is too short to hold the model name and checksum.");
  std::uint64_t w = 1 + ChunkSpan(index.EvhdSize);
  if (w - 1 > length) return Bad("The EVHD chunk runs past the end of the file.");
  index.EvhdEnd = static_cast<Pos>(w - 1);
  parsed.model = ModelFieldText(image, index);

  bool haveVwdt = false;
  bool haveVprm = false;
  // A single byte behind the last chunk is ignored; a longer rest must be a whole chunk.
  while (w < length) {
    const Pos at = static_cast<Pos>(w);
    if (!image.Has(at, 8)) return Bad("A chunk header at offset " + Offset(at) + " is cut short.");
    const std::uint32_t size = image.Read32(at + 4);
    // The last data byte stands at at + 7 + size: a chunk at position 1 with size 20 ends at
    // position 28. The sum is taken in 64 bits, as a size near 4 GiB would wrap in 32 and pass.
    if (at + 7 + std::uint64_t{size} > length) {
      return Bad("The chunk at offset " + Offset(at) + " runs past the end of the file.");
    }
    if (IdIs(image, at, "VVST")) {
      // The accepted order is voices, then one VWDT, then one VPRM. Chunks with other ids match no
      // branch and are stepped over, wherever they stand.
      if (haveVwdt || haveVprm) return Bad("A voice chunk (VVST) stands behind the wave data.");
      if (size != kVoiceChunkSize) return Bad("A voice chunk (VVST) is not 96 bytes long.");
      if (index.VoiceCount() == kMaxVoices) return Bad("The file holds more than 1000 voices.");
      index.VoicePos.push_back(at);
      index.VoiceSize.push_back(size);
    } else if (IdIs(image, at, "VWDT")) {
      if (haveVwdt) return Bad("The file holds more than one wave data chunk (VWDT).");
      if (haveVprm) return Bad("The wave data chunk (VWDT) stands behind the parameter chunk (VPRM).");
      haveVwdt = true;
      index.VwdtPos = at;
      index.VwdtSize = size;
    } else if (IdIs(image, at, "VPRM")) {
      if (haveVprm) return Bad("The file holds more than one parameter chunk (VPRM).");
      haveVprm = true;
      index.VprmPos = at;
      index.VprmSize = size;
    }
    w += ChunkSpan(size);
  }
  if (!haveVwdt) return Bad("The file has no wave data chunk (VWDT).");
  if (!haveVprm) return Bad("The file has no parameter chunk (VPRM).");
  // Room for at least one table slot, the ending zero; a table of that slot alone is accepted and
  // gives no entries.
  if (index.VprmSize < kVprmEntryTableOffset + 4) return Bad("The parameter chunk (VPRM) is too short for its table.");

  index.VprmEntriesEnd = image.Read32(index.EntriesEndField());
  for (std::uint64_t slot = kVprmEntryTableOffset;; slot += 4) {
    // Tested before each read, so a table without its zero ends in a refusal and not in a read
    // behind the chunk.
    if (slot + 4 > index.VprmSize) return Bad("The entry offset table of VPRM has no ending zero.");
    const std::uint32_t offset = image.Read32(index.VprmData() + static_cast<Pos>(slot));
    if (offset == 0) break;
    if (index.VprmEntryCount() == kMaxEntries) return Bad("The file holds more than 999 parameter entries.");
    index.VprmEntryOffset.push_back(offset);
  }
  const std::size_t entries = index.VprmEntryCount();
  const std::uint64_t areaStart = kVprmEntryTableOffset + 4 * (std::uint64_t{entries} + 1);  // behind the ending zero
  if (index.VprmEntriesEnd < areaStart || index.VprmEntriesEnd > index.VprmSize) {
    return Bad("The end of the parameter entries lies outside the VPRM chunk.");
  }
  std::uint64_t previous = areaStart;
  for (std::size_t i = 0; i < entries; ++i) {
    const std::uint32_t offset = index.VprmEntryOffset[i];
    const std::uint32_t next = i + 1 < entries ? index.VprmEntryOffset[i + 1] : index.VprmEntriesEnd;
    // Each entry ends where the next begins, and the last at VprmEntriesEnd. Offsets 40 and 90
    // with an end of 150 give sizes 50 and 60. Requiring next > offset rules out empty entries and
    // keeps the subtraction below from wrapping.
    if (offset < previous || next <= offset) {
      return Bad("The parameter entry offsets do not rise within the entries area.");
    }
    index.VprmEntrySize.push_back(next - offset);
    previous = next;
  }

  return parsed;
}

std::string ModelFieldText(const FileImage& image, const FileIndex& index) {
  return FieldText(image.Take(index.EvhdData(), kModelFieldWidth));
}

}  // namespace quorvan
