#pragma once
// The voice set editor without its widgets: the 17 numeric rows, the state the window
// shows, the rules of the rows' text boxes and arrow keys, and the close step that writes
// the block back. The window shows this state; the command line drives it directly.
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "VoiceSetBlock.h"

namespace quorvan {

inline constexpr std::size_t kVoiceSetRowCount = 17;

enum class VoiceSetGroup {
  Top,      // rows 0..3, at the top of the window
  JoyUp,    // rows 4..8, frame "Joy Stick Assign ( Up )"
  JoyDown,  // rows 9..13, frame "Joy Stick Assign ( Down )"
  Vibrato,  // rows 14..16, frame without caption
};

struct VoiceSetRow {
  std::size_t offset;    // the field's byte in the VoiceSetBlock
  std::string_view key;  // the field's name, as the command line spells it
  VoiceSetGroup group;
  int min, max;  // range of the shown value
  int bias;      // shown = stored - bias: 64 for the vibrato rows, else 0
};

// Rows 0..16 from the top of the window down. The vibrato rows run Depth (byte 37),
// Speed (36), Delay (38).
std::span<const VoiceSetRow, kVoiceSetRowCount> VoiceSetRows();

// What the window shows while it is open.
struct VoiceSetState {
  VoiceSetBlock opened{};                         // the block as handed in
  std::array<int, kVoiceSetRowCount> value{};     // each row's slider value (shown form)
  std::array<bool, kVoiceSetRowCount> touched{};  // the user changed this row
  std::optional<std::size_t> dspType;             // selected DspTypes() entry, or none
  bool dspOn = false;                             // "On" rather than "Off"
  bool poly = false;                              // "Poly" rather than "Mono"
  bool cancelled = false;                         // left without OK: nothing is written back
};

// The state on opening: each slider at its row's shown value, clamped into the row's
// range when the stored byte lies outside it; the DSP type entry whose code the block
// holds (none for an unknown code); the two option pairs from their bytes.
VoiceSetState OpenVoiceSet(const VoiceSetBlock& block);

// "Voice Set - " and the name bytes as they stand, ended by the first zero byte.
std::string VoiceSetTitle(const VoiceSetBlock& block);

// The block the close step writes: a touched row's slider value (stored form), an
// untouched row's byte as it was opened, even when it lay outside the row's range;
// DspSwitch and MonoPolyFlag as 0 or 1; the selected DSP type's code, or bytes 88 and 89
// as they were when none is selected. Every other byte as opened.
VoiceSetBlock CloseVoiceSet(const VoiceSetState& state);

// A change the user made to a row's slider or spin button: the slider takes `value`,
// held inside the row's range, and the row counts as touched.
void SetRowValue(VoiceSetState& state, std::size_t row, int value);

// The text box's text for a slider value: decimal, "-" in front of a negative value.
std::string SliderText(int value);

// The text-changed rule: the text read as a decimal number from its start, blanks
// ignored, up to the first character that cannot continue the number (an empty text or
// one that does not begin with a number reads as 0). Returns the nearest whole number
// (a half goes to the even neighbour) when the number lies inside the row's range and
// the text is not exactly "-"; otherwise none, and the slider keeps its value.
std::optional<int> TextValue(std::string_view text, const VoiceSetRow& row);

// The text of row `row` changed: applies TextValue through SetRowValue. True when the
// slider took a value.
bool TextChanged(VoiceSetState& state, std::size_t row, std::string_view text);

// Whether a typed character reaches a text box holding `text` with the selection
// [selStart, selStart + selLength) (the caret when selLength is 0). Backspace and Tab
// pass; a digit or "-" passes when the text it would make (before the selection, the
// character, after the selection) is a whole number inside the row's range, other than
// "-0", or is a lone "-" in a row whose minimum is below 0; anything else is discarded.
bool AcceptsTypedChar(std::string_view text, std::size_t selStart, std::size_t selLength, char ch,
                      const VoiceSetRow& row);

// Text pasted into a box holding `text` with the selection [selStart, selStart + selLength):
// the characters of `pasted` that typing them one after the other would let through, in
// order. They replace the selection together ("12abc" into a selected vibrato box gives
// "12"); none means the paste changes nothing. Characters other than digits and "-" are
// dropped, as typing drops them.
std::string PastedAsTyped(std::string_view text, std::size_t selStart, std::size_t selLength, std::string_view pasted,
                          const VoiceSetRow& row);

// Up arrow (+1) or down arrow (-1) in a row's text box: the slider moves by one unless it
// is already at that end of its range. True when it moved.
bool ArrowStep(VoiceSetState& state, std::size_t row, int direction);

}  // namespace quorvan
