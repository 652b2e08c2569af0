/*
 * Prints an editor state as text lines and applies single KEY=VALUE settings to it. Both use the
 * row table, so a row's key is spelled alike in output and input. Settings change only the state;
 * rows go through SetRowValue and so count as touched, whereas the DSP type and the two switches
 * are stored directly.
 */
#include "VoiceSetKeys.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "DspTypeTable.h"

namespace quorvan {
namespace {

// A whole number: an optional "-" and digits. Long numbers saturate; they are out of
// every range.
std::optional<int> WholeNumber(std::string_view text) {
  const bool negative = !text.empty() && text[0] == '-';
  if (negative) text.remove_prefix(1);
  // Catches an empty text and a lone "-" alike.
  if (text.empty()) return std::nullopt;
  long long value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    // The cap fits an int, and the loop runs on after reaching it, so a later non-digit still
    // makes the text malformed.
    value = std::min(1'000'000'000LL, value * 10 + (c - '0'));
  }
  return static_cast<int>(negative ? -value : value);
}

std::string DspTypeText(const VoiceSetState& state) {
  if (state.dspType) return std::string(DspTypes()[*state.dspType].name);
  char text[32];
  // With no entry selected, the bytes come from the opened block, which closing keeps; 1 and 10
  // print as "(none: 01 0A)".
  std::snprintf(text, sizeof text, "(none: %02X %02X)", state.opened[vsb::kDspTypeMsb], state.opened[vsb::kDspTypeLsb]);
  return text;
}

SettingResult Malformed(std::string message) { return {SettingFault::Malformed, std::move(message)}; }
SettingResult OutOfRange(std::string message) { return {SettingFault::OutOfRange, std::move(message)}; }

}  // namespace

std::string VoiceSetLines(const VoiceSetState& state) {
  const auto rows = VoiceSetRows();
  std::string out;
  const auto line = [&out](std::string_view key, const std::string& value) {
    out.append(key).append(": ").append(value).push_back('\n');
  };
  for (std::size_t i = 0; i < rows.size(); ++i) {
    line(rows[i].key, SliderText(state.value[i]));
    if (rows[i].offset == vsb::kDspDepth) {  // the DSP type and switch follow the top rows
      line("DspType", DspTypeText(state));
      line("DspSwitch", state.dspOn ? "on" : "off");
    }
  }
  line("MonoPoly", state.poly ? "poly" : "mono");
  return out;
}

SettingResult ApplySetting(VoiceSetState& state, std::string_view setting) {
  // Splits at the first "=", so the value may hold further ones.
  const auto eq = setting.find('=');
  if (eq == std::string_view::npos) return Malformed("Expected KEY=VALUE, not \"" + std::string(setting) + "\".");
  const std::string_view key = setting.substr(0, eq);
  const std::string_view value = setting.substr(eq + 1);
  std::string quoted(1, '"');
  quoted.append(value).push_back('"');

  const auto rows = VoiceSetRows();
  const auto row = std::find_if(rows.begin(), rows.end(), [&](const VoiceSetRow& r) { return r.key == key; });
  if (row != rows.end()) {
    const std::optional<int> number = WholeNumber(value);
    if (!number) return Malformed(std::string(key) + " takes a whole number, not " + quoted + ".");
    // Tested here because SetRowValue would clamp silently: VibratoDepth=64 is refused instead of
    // becoming 63.
    if (*number < row->min || *number > row->max) {
      return OutOfRange(std::string(key) + " must be in range " + std::to_string(row->min) + " to " +
                        std::to_string(row->max) + ".");
    }
    SetRowValue(state, static_cast<std::size_t>(row - rows.begin()), *number);
    return {};
  }
  if (key == "DspType") {
    // The name is tried first, so an index is considered only when no entry has that name.
    std::optional<std::size_t> index = DspIndexByName(value);
    if (!index) {
      // A leading "-" is kept from becoming an index, as the cast to an unsigned type would make a
      // negative number huge. The message below still reports "-1" as out of range, not malformed.
      const std::optional<int> number = value.empty() || value[0] == '-' ? std::nullopt : WholeNumber(value);
      if (number && *number < static_cast<int>(kDspTypeCount)) index = static_cast<std::size_t>(*number);
    }
    if (!index) {
      // A number outside the list's indexes is out of its range; any other text names no type.
      const std::string message = "DspType takes a name of the DSP type list or an index 0 to 238, not " + quoted + ".";
      return WholeNumber(value) ? OutOfRange(message) : Malformed(message);
    }
    state.dspType = index;
    return {};
  }
  if (key == "DspSwitch" || key == "MonoPoly") {
    const bool dsp = key == "DspSwitch";
    const std::string_view on = dsp ? "on" : "poly";
    const std::string_view off = dsp ? "off" : "mono";
    // The comparison is exact, so "On" or "1" is refused.
    if (value != on && value != off) {
      return Malformed(std::string(key) + " takes " + std::string(on) + " or " + std::string(off) + ", not " + quoted +
                       ".");
    }
    (dsp ? state.dspOn : state.poly) = value == on;
    return {};
  }
  return Malformed("Unknown key \"" + std::string(key) + "\".");
}

}  // namespace quorvan
