#pragma once
// The voice set editor's state as named values: `Key: value` lines to show it, and
// KEY=VALUE settings that change it as the window's controls would. The keys are the
// field names of the rows, then DspType, DspSwitch and MonoPoly.
#include <string>
#include <string_view>

#include "VoiceSetRules.h"

namespace quorvan {

// One line per key, in the window's order from the top, each ended by a line feed. Rows
// show their slider value (vibrato -64..63), DspType the entry's name exactly (or
// "(none: XX YY)" with the two stored bytes when the code is not in the table),
// DspSwitch on or off, MonoPoly mono or poly.
std::string VoiceSetLines(const VoiceSetState& state);

enum class SettingFault {
  None,
  Malformed,   // not KEY=VALUE, an unknown key, a row value that is not a whole number, a
               // DSP type that is neither a name of the table nor a number
  OutOfRange,  // a row value outside the row's range, a DSP type index outside the table
};

struct SettingResult {
  SettingFault fault = SettingFault::None;
  std::string message;  // what is wrong, for the user
};

// Applies one "KEY=VALUE" to the state: a row takes the value as its slider would
// (touching the row); DspType takes a name exactly as listed, or an index 0..238;
// DspSwitch takes on or off, MonoPoly mono or poly. On a fault the state is unchanged.
SettingResult ApplySetting(VoiceSetState& state, std::string_view setting);

}  // namespace quorvan
