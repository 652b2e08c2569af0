#pragma once
// The voice codes editor without its widgets: the texts of its three boxes, the range test
// made when a box is left, and the apply step that writes an accepted combination of bank
// MSB, bank LSB and program change number into the voice and its parameter entry.
#include <cstddef>
#include <string>
#include <string_view>

#include "format/Document.h"
#include "format/Status.h"

namespace quorvan {

enum class CodeBox { Msb, Lsb, Pc };

// Three-digit form: the last three characters of "000" followed by the text with its
// leading and trailing blanks removed ("5" -> "005", "" -> "000").
std::string ThreeDigitForm(std::string_view text);
// The same for a number's decimal digits (5 -> "005", 127 -> "127").
std::string ThreeDigitNumber(unsigned value);

// The three box texts in three-digit form, the program change number 1-based.
struct CodeTexts {
  std::string msb, lsb, pc;
  bool operator==(const CodeTexts&) const = default;
};

// The texts voice n (from 1) opens the dialog with: "000".."127" for its bank bytes and
// "001".."128" for its program number. n must be a voice of the document.
CodeTexts VoiceCodeTexts(const Document& doc, std::size_t n);

// Value of a text: its decimal digits from the start (0 when it does not begin with a
// digit). Values too large for any box read as a large number, never wrap.
unsigned CodeTextValue(std::string_view text);

// Only digits and Backspace reach a box; Enter moves the focus on and is not inserted.
constexpr bool CodeBoxAcceptsChar(char c) { return (c >= '0' && c <= '9') || c == '\b'; }

// Pasted text reaches a box as typing it would: its digits, every other character dropped
// ("9x" -> "9"). The box's three-character limit then applies as it does to typing.
std::string CodeBoxPasted(std::string_view pasted);

// The range test of a box's value: empty when it passes (MSB and LSB 0..127, PC 1..128),
// otherwise "MSB must be in range 0 to 127", "LSB must be in range 0 to 127" or
// "PC must be in range 1 to 128".
std::string CodeRangeMessage(CodeBox box, unsigned value);
// That refusal of `box`, for the window to write in the user's language.
Message RangeMessage(CodeBox box);

// Leaving a box: its text becomes its three-digit form, and the value of that form is
// tested with CodeRangeMessage.
struct CodeBoxLeft {
  std::string text;
  std::string message;
};
CodeBoxLeft LeaveCodeBox(CodeBox box, std::string_view text);

// The apply step after OK, with the three texts as the boxes hold them. Refused, with the
// document unchanged, when n is not a voice of the file, when a value does not fit a byte
// (the box's range message), when the file fails the structure check, with MessageId::AlreadyUsed
// when another voice of the file carries the new codes (the dialog then opens again with
// these texts), or when the voice needs an entry of its own and the file holds 999.
//
// Otherwise writes the codes into VVST data+24..26 of voice n and into the first entry
// that carries the voice's old codes. When another voice of the file still carries the old
// codes, that entry stays theirs and voice n gets an appended copy of it with the new codes
// (same items, so the waves stay shared). No entry with the old codes: only the voice's
// bytes change.
Status ApplyVoiceCodes(Document& doc, std::size_t n, const CodeTexts& texts);

}  // namespace quorvan
