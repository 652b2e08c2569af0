#include "VoiceCodes.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "VoiceSetBlock.h"
#include "format/StructureCheck.h"
#include "ops/EntryTable.h"
#include "ops/VoiceNumber.h"

namespace quorvan {
namespace {

using Codes = std::array<Byte, 3>;  // MSB, LSB, program number (0-based)

constexpr std::size_t kEntryCodes = 33;  // entry+33..35
constexpr unsigned kValueCap = 100000;

const char* RangeMessage(CodeBox box) {
  switch (box) {
    case CodeBox::Msb: return "MSB must be in range 0 to 127";
    case CodeBox::Lsb: return "LSB must be in range 0 to 127";
    case CodeBox::Pc: break;
  }
  return "PC must be in range 1 to 128";
}

Codes VoiceCodesAt(const Document& doc, std::size_t n) {
  const Pos at = doc.index.VoiceData(n) + vsb::kBankMsb;
  return {doc.image.At(at), doc.image.At(at + 1), doc.image.At(at + 2)};
}

Codes EntryCodesAt(const Document& doc, std::size_t i) {
  const Pos at = doc.index.EntryPos(i) + kEntryCodes;
  return {doc.image.At(at), doc.image.At(at + 1), doc.image.At(at + 2)};
}

bool OtherVoiceCarries(const Document& doc, std::size_t n, const Codes& codes) {
  for (std::size_t k = 1; k <= doc.index.VoiceCount(); ++k) {
    if (k != n && VoiceCodesAt(doc, k) == codes) return true;
  }
  return false;
}

std::optional<std::size_t> FirstEntryCarrying(const Document& doc, const Codes& codes) {
  for (std::size_t i = 1; i <= doc.index.VprmEntryCount(); ++i) {
    if (EntryCodesAt(doc, i) == codes) return i;
  }
  return std::nullopt;
}

}  // namespace

CodeTexts VoiceCodeTexts(const Document& doc, std::size_t n) {
  const Codes c = VoiceCodesAt(doc, n);
  return {ThreeDigitNumber(c[0]), ThreeDigitNumber(c[1]), ThreeDigitNumber(static_cast<unsigned>(ProgramShown(c[2])))};
}

unsigned CodeTextValue(std::string_view text) {
  unsigned value = 0;
  for (std::size_t i = 0; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = std::min(kValueCap, value * 10 + static_cast<unsigned>(text[i] - '0'));
  }
  return value;
}

std::string CodeRangeMessage(CodeBox box, unsigned value) {
  const bool bad = box == CodeBox::Pc ? (value < 1 || value > 128) : value > 127;
  return bad ? RangeMessage(box) : "";
}

CodeBoxLeft LeaveCodeBox(CodeBox box, std::string_view text) {
  std::string three = ThreeDigitForm(text);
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
  if (pc < 1 || pc > 256) return Status::Fail(RangeMessage(CodeBox::Pc));
  if (std::string refusal = StructureRefusal(doc.image, doc.index); !refusal.empty()) {
    return Status::Fail(std::move(refusal));
  }
  const Codes next = {static_cast<Byte>(m), static_cast<Byte>(l), ProgramStored(static_cast<int>(pc))};
  if (OtherVoiceCarries(doc, n, next)) return Status::Fail(std::string(kAlreadyUsed));

  const Codes old = VoiceCodesAt(doc, n);
  const std::optional<std::size_t> entry = FirstEntryCarrying(doc, old);
  const bool shared = entry && OtherVoiceCarries(doc, n, old);
  std::vector<Byte> copy;
  if (shared) {
    if (doc.index.VprmEntryCount() >= kMaxEntries) {
      return Status::Fail(
          "The file already holds 999 parameter entries, the most it can hold. This voice shares its "
          "entry with another voice and would need one of its own, so its codes cannot be changed.");
    }
    const auto bytes = doc.image.Take(doc.index.EntryPos(*entry), doc.index.VprmEntrySize[*entry - 1]);
    copy.assign(bytes.begin(), bytes.end());
    std::copy(next.begin(), next.end(), copy.begin() + kEntryCodes);
  }

  doc.image.Write(doc.index.VoiceData(n) + vsb::kBankMsb, next);
  if (shared) {
    AppendEntry(doc, copy);
  } else if (entry) {
    doc.image.Write(doc.index.EntryPos(*entry) + kEntryCodes, next);
  }
  return Status::Ok();
}

}  // namespace quorvan
