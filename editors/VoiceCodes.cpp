/*
 * Turns a voice's three code bytes into box texts and back, and writes accepted codes into the
 * document. Leaving a box and applying both read texts through CodeTextValue, but with different
 * limits: the shown range on leaving, what fits a byte on applying. The apply step finishes its
 * checks before its first write, so a refusal leaves the voice and its entry in step.
 */
#include "VoiceCodes.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "VoiceSetBlock.h"
#include "format/BankCodes.h"
#include "format/FieldText.h"
#include "format/StructureCheck.h"
#include "ops/EntryTable.h"
#include "ops/VoiceNumber.h"

namespace quorvan {
namespace {

constexpr unsigned kValueCap = 100000;

}  // namespace

Message RangeMessage(CodeBox box) {
  switch (box) {
    case CodeBox::Msb:
      return Said(MessageId::MsbRange);
    case CodeBox::Lsb:
      return Said(MessageId::LsbRange);
    case CodeBox::Pc:
      break;
  }
  return Said(MessageId::PcRange);
}

std::string ThreeDigitForm(std::string_view text) {
  // Padding first guarantees substr three characters to take; a longer text loses its front, so
  // "1234" becomes "234".
  const std::string padded = "000" + std::string(TrimBlanks(text));
  return padded.substr(padded.size() - 3);
}

std::string ThreeDigitNumber(unsigned value) {
  if (value >= 1000) return ThreeDigitForm(std::to_string(value));
  return {static_cast<char>('0' + value / 100), static_cast<char>('0' + value / 10 % 10),
          static_cast<char>('0' + value % 10)};
}

CodeTexts VoiceCodeTexts(const Document& doc, std::size_t n) {
  const BankCodes c = VoiceBankCodes(doc.image, doc.index, n);
  return {ThreeDigitNumber(c[0]), ThreeDigitNumber(c[1]), ThreeDigitNumber(static_cast<unsigned>(ProgramShown(c[2])))};
}

unsigned CodeTextValue(std::string_view text) {
  unsigned value = 0;
  for (std::size_t i = 0; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    // Capping at each digit keeps the next multiplication from wrapping, and 100000 stays above
    // every limit tested here.
    value = std::min(kValueCap, value * 10 + static_cast<unsigned>(text[i] - '0'));
  }
  return value;
}

std::string CodeBoxPasted(std::string_view pasted) {
  std::string digits;
  for (const char c : pasted) {
    if (c >= '0' && c <= '9') digits.push_back(c);
  }
  return digits;
}

std::string CodeRangeMessage(CodeBox box, unsigned value) {
  const bool bad = box == CodeBox::Pc ? (value < 1 || value > 128) : value > 127;
  return bad ? English(RangeMessage(box)) : "";
}

CodeBoxLeft LeaveCodeBox(CodeBox box, std::string_view text) {
  std::string three = ThreeDigitForm(text);
  // Tests the cut form rather than the typed text: "1005" becomes "005", reads as 5 and passes.
  std::string message = CodeRangeMessage(box, CodeTextValue(three));
  return {std::move(three), std::move(message)};
}

Status ApplyVoiceCodes(Document& doc, std::size_t n, const CodeTexts& texts) {
  if (Status s = CheckVoiceNumber(doc.index, n); !s.ok()) return s;
  // Values read from the file pass unchecked, as the dialog passes an untouched box; only
  // what cannot be stored in a byte is refused here.
  const unsigned m = CodeTextValue(texts.msb);
  const unsigned l = CodeTextValue(texts.lsb);
  const unsigned pc = CodeTextValue(texts.pc);
  if (m > 255) return Status::Fail(RangeMessage(CodeBox::Msb));
  if (l > 255) return Status::Fail(RangeMessage(CodeBox::Lsb));
  // 256 is the largest shown number because it is stored as 255; 0 must be refused, since
  // ProgramStored would wrap it to 255.
  if (pc < 1 || pc > 256) return Status::Fail(RangeMessage(CodeBox::Pc));
  if (std::optional<Message> damage = StructureDamage(doc.image, doc.index)) return Status::Fail(std::move(*damage));
  const BankCodes next = {static_cast<Byte>(m), static_cast<Byte>(l), ProgramStored(static_cast<int>(pc))};
  if (OtherVoiceCarries(doc.image, doc.index, n, next))
    return Status::Fail(StatusCode::AlreadyUsed, Said(MessageId::AlreadyUsed));

  // Read before the write below replaces these bytes, because the old codes are the key for
  // finding the entry.
  const BankCodes old = VoiceBankCodes(doc.image, doc.index, n);
  const std::optional<std::size_t> entry = FirstEntryCarrying(doc.image, doc.index, old);
  const bool shared = entry && OtherVoiceCarries(doc.image, doc.index, n, old);
  std::vector<Byte> copy;
  if (shared) {
    // Tested before any write, so a full table leaves the voice's own bytes alone too.
    if (doc.index.VprmEntryCount() >= kMaxEntries) {
      return Status::Fail(Said(MessageId::CodesNeedEntry));
    }
    // Entry numbers count from 1, while the size list is indexed from 0.
    const auto bytes = doc.image.Take(doc.index.EntryPos(*entry), doc.index.VprmEntrySize[*entry - 1]);
    copy.assign(bytes.begin(), bytes.end());
    std::copy(next.begin(), next.end(), copy.begin() + kEntryCodesOffset);
  }

  doc.image.Write(doc.index.VoiceData(n) + kVoiceCodesOffset, next);
  if (shared) {
    AppendEntry(doc, copy);
  } else if (entry) {
    doc.image.Write(doc.index.EntryPos(*entry) + kEntryCodesOffset, next);
  }
  return Status::Ok();
}

}  // namespace quorvan
