/*
 * Builds a row per voice from its codes, its name, the bytes it frees and the group of voices that
 * share its sound. A fingerprint only leads to candidate groups; the comparison decides, so equal
 * fingerprints alone never join two voices. The groups stay in a vector of the caller's because
 * the per-voice result points into it. Rows keep their names in Latin-1, and CellText turns them
 * into UTF-8 when a table is written.
 */
#include "VoiceTable.h"

#include <unordered_map>

#include "SoundFile.h"
#include "editors/VoiceCodes.h"
#include "format/ParseFile.h"
#include "ops/VoiceSizes.h"

namespace quorvan {
namespace {

// Per voice, the voices of the file with its sound, rising (empty for a voice without an entry).
std::vector<const std::vector<std::size_t>*> SoundGroupOfEachVoice(const SoundFile& file,
                                                                   std::vector<std::vector<std::size_t>>& groups) {
  std::unordered_map<SoundFingerprint, std::vector<std::size_t>, SoundFingerprintHash>
      groupsOf;                                            // group numbers by fingerprint
  std::vector<std::size_t> groupOf(file.VoiceCount(), 0);  // group number + 1
  SoundComparison comparison(file, file);
  for (std::size_t n = 1; n <= file.VoiceCount(); ++n) {
    if (!file.Print(n)) continue;
    std::vector<std::size_t>& candidates = groupsOf[*file.Print(n)];
    std::size_t found = 0;
    for (const std::size_t g : candidates) {
      // A group's first voice stands for the whole group, so a voice is compared at most once with
      // each group of its fingerprint.
      if (comparison.Same(groups[g].front(), n)) {
        found = g + 1;
        break;
      }
    }
    if (found == 0) {
      groups.emplace_back();
      candidates.push_back(groups.size() - 1);
      // The new group's index plus 1, as in `groupOf`, where 0 stands for no group.
      found = groups.size();
    }
    groups[found - 1].push_back(n);
    groupOf[n - 1] = found;
  }
  // The pointers are taken only once `groups` has stopped growing: an emplace_back in the loop
  // above could move its elements and leave earlier pointers dangling.
  std::vector<const std::vector<std::size_t>*> of(file.VoiceCount(), nullptr);
  for (std::size_t n = 1; n <= of.size(); ++n) {
    if (groupOf[n - 1] != 0) of[n - 1] = &groups[groupOf[n - 1] - 1];
  }
  return of;
}

}  // namespace

std::vector<VoiceRow> VoiceTable(const Document& doc) {
  const std::vector<std::size_t> freed = FreedPerVoice(doc);
  const SoundFile sounds(doc);
  std::vector<std::vector<std::size_t>> groups;
  const auto groupOf = SoundGroupOfEachVoice(sounds, groups);
  std::vector<VoiceRow> rows(doc.index.VoiceCount());
  for (std::size_t n = 1; n <= rows.size(); ++n) {
    VoiceRow& row = rows[n - 1];
    const CodeTexts codes = VoiceCodeTexts(doc, n);
    row.number = n;
    row.msb = CodeTextValue(codes.msb);
    row.lsb = CodeTextValue(codes.lsb);
    row.pc = CodeTextValue(codes.pc);
    row.name = VoiceName(doc.image, doc.index, n);
    row.frees = freed[n - 1];
    if (const std::vector<std::size_t>* group = groupOf[n - 1]; group && group->size() > 1) {
      // Groups are filled in rising order, so the front is the lowest voice. With voices 2, 5 and
      // 9 alike, row 2 shows 5 while rows 5 and 9 show 2.
      row.sameAs = group->front() != n ? group->front() : (*group)[1];
    }
  }
  return rows;
}

std::string CellText(std::string_view latin1) {
  std::string text;
  text.reserve(latin1.size());
  for (const char c : latin1) {
    // Where char is signed, bytes from 0x80 up would be negative and pass for control characters
    // below 0x20.
    const auto b = static_cast<unsigned char>(c);
    if ((b < 0x20 && b != '\t' && b != '\n' && b != '\r') || (b >= 0x7F && b < 0xA0)) {
      text += "\xEF\xBF\xBD";
    } else if (b < 0x80) {
      text += c;
    } else {
      // The bytes left are 0xA0 to 0xFF, which equal their code points and take two bytes in
      // UTF-8: 0xE9 becomes 0xC3 0xA9.
      text += static_cast<char>(0xC0 | (b >> 6));
      text += static_cast<char>(0x80 | (b & 0x3F));
    }
  }
  return text;
}

}  // namespace quorvan
