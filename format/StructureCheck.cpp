/*
 * Checks what lies inside the VPRM chunk of a parsed file, beyond what the parse itself looks at,
 * and describes each kind of damage in words. CheckStructure() first establishes the layout of the
 * wave section and returns at once when a fault there would make later reads meaningless. With the
 * wave and header counts known, CheckHeaders() and CheckEntries() go through the headers and
 * entries and carry on past damaged ones. StructureDamage() and StructureRefusal() report just the
 * first problem found, so the order of the checks decides which one the user sees.
 */
#include "StructureCheck.h"

#include "BankCodes.h"
#include "WaveSection.h"

namespace quorvan {
namespace {

// Problems of one kind beyond this many are counted, not listed.
constexpr std::size_t kListedPerKind = 5;

// Limits how much of one kind is listed. The caller keeps the count, one for each kind, and passes
// it to Summarise() at the end: with 8 damaged entries, five are listed and the last line says
// "... and 3 more".
class Problems {
 public:
  explicit Problems(std::vector<std::string>& out) : out_(out) {}
  void Add(std::size_t& seen, const std::string& text) {
    if (seen++ < kListedPerKind) out_.push_back(text);
  }
  void Summarise(std::size_t seen, const std::string& what) {
    if (seen > kListedPerKind) {
      out_.push_back("... and " + std::to_string(seen - kListedPerKind) + " more " + what + ".");
    }
  }

 private:
  std::vector<std::string>& out_;
};

// Lists at most one problem for each entry: a fault ends the look at that entry, and the loop goes
// on with the next. Needs a wave count that CheckStructure() has already verified.
void CheckEntries(const FileImage& image, const FileIndex& index, std::uint32_t waveCount,
                  std::vector<std::string>& out) {
  Problems problems(out);
  std::size_t seen = 0;
  for (std::size_t i = 1; i <= index.VprmEntryCount(); ++i) {
    auto name = [i] { return "Parameter entry " + std::to_string(i); };
    const std::uint64_t size = index.VprmEntrySize[i - 1];
    const Pos entry = index.EntryPos(i);
    if (size < kEntryCodesOffset + 3) {
      problems.Add(seen, name() + " is too short to hold its voice codes.");
      continue;
    }
    const std::uint64_t table = image.Read32(entry + 4);
    if (table + 4 > size) {
      problems.Add(seen, name() + " has its item table outside the entry.");
      continue;
    }
    // The first slot of the item table gives the offset of the first item, which is also where the
    // table ends. A table at 40 whose first slot holds 52 has three slots: 40, 44 and 48.
    const std::uint64_t tableEnd = image.Read32(entry + static_cast<Pos>(table));
    if (tableEnd < table || (tableEnd - table) % 4 != 0 || tableEnd > size) {
      problems.Add(seen, name() + " has an item table that does not fit the entry.");
      continue;
    }
    for (std::uint64_t slot = table; slot < tableEnd; slot += 4) {
      const std::uint64_t item = image.Read32(entry + static_cast<Pos>(slot));
      if (item + 2 > size) {
        problems.Add(seen, name() + " has an item outside the entry.");
        break;
      }
      const std::uint16_t ref = image.Read16(entry + static_cast<Pos>(item));
      // The first test must come first: below kWaveRefBase the unsigned subtraction would wrap to
      // a huge number.
      if (ref < kWaveRefBase || std::uint32_t{ref} - kWaveRefBase >= waveCount) {
        problems.Add(seen, name() + " refers to a wave that does not exist.");
        break;
      }
    }
  }
  problems.Summarise(seen, "damaged parameter entries");
}

void CheckHeaders(const FileImage& image, const FileIndex& index, const WaveSection& s, std::vector<std::string>& out) {
  Problems problems(out);
  std::size_t badSlots = 0;
  std::size_t badBlocks = 0;
  for (std::uint32_t h = 0; h < s.headerCount; ++h) {
    auto name = [h] { return "Sample header " + std::to_string(h); };
    if (image.Read32(s.HeaderSlot(h)) != s.LaidOutHeaderOffset(h)) {
      problems.Add(badSlots, "The header table does not point at sample header " + std::to_string(h) +
                                 " where the headers lie back to back.");
    }
    // The header is read where it should lie and not where its slot points, so a wrong slot does
    // not hide damage in the header itself.
    const Pos header = s.LaidOutHeaderPos(h);
    const Byte blocks = image.At(header + kHeaderBlockCount);
    if (blocks != 1 && blocks != 2) {
      problems.Add(badBlocks, name() + " uses " + std::to_string(blocks) + " wave data blocks (1 or 2 expected).");
      continue;
    }
    for (Byte b = 0; b < blocks; ++b) {
      const std::uint64_t address = ReadBlockAddress(image, header, b);
      if (address >= index.VwdtSize) {
        problems.Add(badBlocks, name() + " points at a wave data block outside the wave data.");
        break;
      }
    }
  }
  problems.Summarise(badSlots, "header table slots out of place");
  problems.Summarise(badBlocks, "damaged sample headers");
}

}  // namespace

std::vector<std::string> CheckStructure(const FileImage& image, const FileIndex& index) {
  std::vector<std::string> out;
  if (index.VwdtSize % 2 != 0) out.push_back("The wave data has an odd length.");

  const std::uint64_t sectionSize = std::uint64_t{index.VprmSize} - index.VprmEntriesEnd;
  // When the entries end behind the chunk, the unsigned sectionSize has wrapped to a large value;
  // the first test catches that case.
  if (index.VprmEntriesEnd > index.VprmSize || sectionSize < 8) {
    out.push_back("The parameter chunk has no room for its wave section.");
    return out;
  }
  const Pos section = index.WaveSectionPos();
  if (image.Read32(section) != 8) {
    out.push_back("The wave section does not begin with the wave table offset 8.");
    return out;
  }
  const std::uint32_t headerTableOffset = image.Read32(section + 4);
  // This bound also keeps the wave records read below inside the section, as they all lie before
  // the header table.
  if (headerTableOffset < 8 || headerTableOffset % 4 != 0 || headerTableOffset > sectionSize) {
    out.push_back("The wave section's header table offset is out of place.");
    return out;
  }
  WaveSection s;
  s.pos = section;
  s.headerTableOffset = headerTableOffset;
  // Two offset words take 8 bytes, then each wave has a 4-byte record of its first and last
  // header. A header table at 20 means 3 waves.
  s.waveCount = (headerTableOffset - 8) / 4;
  if (s.waveCount > kMaxWaves) {
    out.push_back("The wave section holds more than 32768 waves.");
    return out;
  }
  std::uint64_t expected = 0;
  for (std::uint32_t w = 0; w < s.waveCount; ++w) {
    const std::uint32_t first = image.Read16(s.WaveRecord(w));
    const std::uint32_t last = image.Read16(s.WaveRecord(w) + 2);
    // Waves must share out the headers without gap or overlap: after a wave of headers 0 to 1, the
    // next must begin at 2. A wave that ends at 65535 can only be the last, since no 16-bit number
    // equals 65536.
    if (first != expected || last < first) {
      out.push_back("Wave " + std::to_string(w) + " does not cover the sample headers that follow the wave before it.");
      return out;
    }
    expected = std::uint64_t{last} + 1;
  }
  s.headerCount = static_cast<std::uint32_t>(expected);
  // The offset laid out for the header after the last one is where the headers end. It must be
  // tested before CheckHeaders() reads any of them.
  const std::uint64_t laidOut = s.LaidOutHeaderOffset(s.headerCount);
  if (laidOut > sectionSize) {
    out.push_back("The wave section is too short for its " + std::to_string(s.headerCount) + " sample headers.");
    return out;
  }
  if (laidOut < sectionSize) out.push_back("Stray bytes follow the last sample header.");

  CheckHeaders(image, index, s, out);
  CheckEntries(image, index, s.waveCount, out);
  return out;
}

std::optional<Message> StructureDamage(const FileImage& image, const FileIndex& index) {
  auto problems = CheckStructure(image, index);
  if (problems.empty()) return std::nullopt;
  return Said(MessageId::StructureDamaged, {Text(std::move(problems.front()))});
}

// An empty result means that no damage was found.
std::string StructureRefusal(const FileImage& image, const FileIndex& index) {
  const std::optional<Message> damage = StructureDamage(image, index);
  return damage ? English(*damage) : std::string();
}

}  // namespace quorvan
