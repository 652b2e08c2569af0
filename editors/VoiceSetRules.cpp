/*
 * Maps a voice block to slider values and back, and decides which typed, pasted or finished texts
 * may change them. Opening clamps for display only; the touched flags tell closing which sliders
 * to store, so an untouched row keeps its byte. Text changes and arrow steps both go through
 * SetRowValue, which clamps and sets the flag. The typing and pasting checks leave the state
 * alone, so the resulting text must still go to TextChanged to take effect.
 */
#include "VoiceSetRules.h"

#include <algorithm>
#include <cstdint>

#include "DspTypeTable.h"

namespace quorvan {
namespace {

using G = VoiceSetGroup;

// A row's place here is also its index in the state's value and touched arrays, so the order must
// match the group ranges. DspDepth starts at 1: a stored 0 shows as 1 but is written back as 0
// unless the row is touched.
constexpr VoiceSetRow kRows[kVoiceSetRowCount] = {
    {vsb::kMainVolume, "MainVolume", G::Top, 0, 127, 0},
    {vsb::kReverbDepth, "ReverbDepth", G::Top, 0, 127, 0},
    {vsb::kChorusDepth, "ChorusDepth", G::Top, 0, 127, 0},
    {vsb::kDspDepth, "DspDepth", G::Top, 1, 127, 0},
    {vsb::kJoyUpAssign + 0, "JoyUpAssign0", G::JoyUp, 0, 127, 0},
    {vsb::kJoyUpAssign + 1, "JoyUpAssign1", G::JoyUp, 0, 127, 0},
    {vsb::kJoyUpAssign + 2, "JoyUpAssign2", G::JoyUp, 0, 127, 0},
    {vsb::kJoyUpAssign + 3, "JoyUpAssign3", G::JoyUp, 0, 127, 0},
    {vsb::kJoyUpAssign + 4, "JoyUpAssign4", G::JoyUp, 0, 127, 0},
    {vsb::kJoyDownAssign + 0, "JoyDownAssign0", G::JoyDown, 0, 127, 0},
    {vsb::kJoyDownAssign + 1, "JoyDownAssign1", G::JoyDown, 0, 127, 0},
    {vsb::kJoyDownAssign + 2, "JoyDownAssign2", G::JoyDown, 0, 127, 0},
    {vsb::kJoyDownAssign + 3, "JoyDownAssign3", G::JoyDown, 0, 127, 0},
    {vsb::kJoyDownAssign + 4, "JoyDownAssign4", G::JoyDown, 0, 127, 0},
    {vsb::kVibratoDepth, "VibratoDepth", G::Vibrato, -64, 63, kVibratoBias},
    {vsb::kVibratoSpeed, "VibratoSpeed", G::Vibrato, -64, 63, kVibratoBias},
    {vsb::kVibratoDelay, "VibratoDelay", G::Vibrato, -64, 63, kVibratoBias},
};

// Digits beyond this magnitude only ever mean "out of range".
constexpr std::int64_t kSaturation = 1'000'000'000'000;

// A decimal number as read from the start of a text: sign, whole part and where the
// fraction lies against one half.
struct Decimal {
  bool negative = false;
  std::int64_t whole = 0;  // saturated
  // Comparing and rounding need only the fraction's side of one half, so no floating point is
  // involved.
  enum Fraction { None, BelowHalf, Half, AboveHalf } fraction = None;

  // -1, 0 or 1 as the number is below, equal to or above k.
  int Compare(std::int64_t k) const {
    // Mirrors both sides: -64.5 against -64 compares 64.5 with 64, gets 1 and returns -1, meaning
    // below.
    if (negative) return -Magnitude(-k);
    return Magnitude(k);
  }
  int Magnitude(std::int64_t k) const {  // compares whole + fraction with k
    if (whole < k) return -1;
    if (whole > k) return 1;
    return fraction == None ? 0 : 1;
  }
  // Nearest whole number, a half going to the even neighbour.
  std::int64_t Rounded() const {
    std::int64_t m = whole;
    // 2.5 stays 2, 3.5 becomes 4 and 2.51 becomes 3; the sign is applied afterwards, so -2.5 gives
    // -2.
    if (fraction == AboveHalf || (fraction == Half && m % 2 != 0)) ++m;
    return negative ? -m : m;
  }
};

Decimal ReadDecimal(std::string_view text) {
  std::string s;
  for (char c : text) {
    // Blanks go wherever they stand, even between digits, so "1 2" reads as 12.
    if (c != ' ' && c != '\t') s.push_back(c);
  }
  Decimal d;
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) d.negative = s[i++] == '-';
  for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
    d.whole = std::min(kSaturation, d.whole * 10 + (s[i] - '0'));
  }
  if (i < s.size() && s[i] == '.') {
    std::string digits;
    for (++i; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) digits.push_back(s[i]);
    // Trailing zeros are dropped first so that a lone "5" means exactly one half: .500 is Half,
    // .501 AboveHalf, and .000 leaves None.
    const auto last = digits.find_last_not_of('0');
    if (last != std::string::npos) {
      digits.resize(last + 1);
      if (digits[0] > '5' || (digits[0] == '5' && digits.size() > 1))
        d.fraction = Decimal::AboveHalf;
      else if (digits == "5")
        d.fraction = Decimal::Half;
      else
        d.fraction = Decimal::BelowHalf;
    }
  }
  return d;
}

// Judges the number before rounding, so 127.4 is outside a maximum of 127 although it would round
// to 127.
bool InRange(const Decimal& d, const VoiceSetRow& row) { return d.Compare(row.min) >= 0 && d.Compare(row.max) <= 0; }

// An optional leading "-" followed by one or more digits.
bool IsWholeNumber(std::string_view s) {
  if (!s.empty() && s[0] == '-') s.remove_prefix(1);
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::span<const VoiceSetRow, kVoiceSetRowCount> VoiceSetRows() {
  return std::span<const VoiceSetRow, kVoiceSetRowCount>(kRows);
}

VoiceSetState OpenVoiceSet(const VoiceSetBlock& block) {
  VoiceSetState state;
  state.opened = block;
  for (std::size_t i = 0; i < kVoiceSetRowCount; ++i) {
    const VoiceSetRow& row = kRows[i];
    // A vibrato byte of 200 would show as 136 and is held at 63; the opened block still has the
    // 200.
    state.value[i] = std::clamp(int{block[row.offset]} - row.bias, row.min, row.max);
  }
  state.dspType = DspIndexByCode(block[vsb::kDspTypeMsb], block[vsb::kDspTypeLsb]);
  state.dspOn = IsOn(block[vsb::kDspSwitch]);
  state.poly = IsOn(block[vsb::kMonoPolyFlag]);
  return state;
}

std::string VoiceSetTitle(const VoiceSetBlock& block) {
  std::string title = "Voice Set - ";
  // The width bound matters for a name that fills its field and has no zero byte.
  for (std::size_t i = vsb::kVoiceName; i < vsb::kVoiceName + kVoiceNameWidth && block[i] != 0; ++i) {
    title.push_back(static_cast<char>(block[i]));
  }
  return title;
}

VoiceSetBlock CloseVoiceSet(const VoiceSetState& state) {
  VoiceSetBlock block = state.opened;
  for (std::size_t i = 0; i < kVoiceSetRowCount; ++i) {
    // Adding the bias undoes the subtraction made on opening: vibrato -64 returns to byte 0 and 63
    // to byte 127.
    if (state.touched[i]) block[kRows[i].offset] = static_cast<Byte>(state.value[i] + kRows[i].bias);
  }
  // The two switches have no touched flag and are written each time, so a stored 5 becomes 1.
  block[vsb::kDspSwitch] = OnOffByte(state.dspOn);
  block[vsb::kMonoPolyFlag] = OnOffByte(state.poly);
  if (state.dspType) {
    if (const auto code = DspCodeByIndex(static_cast<std::ptrdiff_t>(*state.dspType))) SetDspTypeCode(block, *code);
  }
  return block;
}

void SetRowValue(VoiceSetState& state, std::size_t row, int value) {
  state.value.at(row) = std::clamp(value, kRows[row].min, kRows[row].max);
  // Set even when the value stays the same, so confirming a clamped slider replaces the
  // out-of-range byte.
  state.touched[row] = true;
}

std::string SliderText(int value) { return std::to_string(value); }

std::optional<int> TextValue(std::string_view text, const VoiceSetRow& row) {
  // A lone "-" would otherwise read as 0 and move the slider while a negative number is being
  // typed.
  if (text == "-") return std::nullopt;
  const Decimal d = ReadDecimal(text);
  // An empty text reads as 0, so it sets most rows to 0 but is refused for DspDepth, whose minimum
  // is 1.
  if (!InRange(d, row)) return std::nullopt;
  return static_cast<int>(d.Rounded());
}

bool TextChanged(VoiceSetState& state, std::size_t row, std::string_view text) {
  const auto value = TextValue(text, kRows[row]);
  if (value) SetRowValue(state, row, *value);
  return value.has_value();
}

bool AcceptsTypedChar(std::string_view text, std::size_t selStart, std::size_t selLength, char ch,
                      const VoiceSetRow& row) {
  if (ch == '\b' || ch == '\t') return true;
  if (!(ch == '-' || (ch >= '0' && ch <= '9'))) return false;
  // The start is limited first because the length's bound depends on it, and substr throws for a
  // start past the end.
  selStart = std::min(selStart, text.size());
  selLength = std::min(selLength, text.size() - selStart);
  std::string candidate(text.substr(0, selStart));
  candidate.push_back(ch);
  candidate.append(text.substr(selStart + selLength));
  if (candidate == "-") return row.min < 0;
  // "-0" would pass the range test as 0, so it needs its own refusal.
  if (candidate == "-0" || !IsWholeNumber(candidate)) return false;
  // Each intermediate text must be in range: in an empty vibrato box "6" passes, but a "4" after
  // it does not.
  return InRange(ReadDecimal(candidate), row);
}

std::string PastedAsTyped(std::string_view text, std::size_t selStart, std::size_t selLength, std::string_view pasted,
                          const VoiceSetRow& row) {
  selStart = std::min(selStart, text.size());
  selLength = std::min(selLength, text.size() - selStart);
  std::string now(text);
  std::string typed;
  for (const char ch : pasted) {
    // AcceptsTypedChar lets these two through, so they must be skipped before it is asked.
    if (ch == '\b' || ch == '\t') continue;  // keys when typed, not text
    if (!AcceptsTypedChar(now, selStart, selLength, ch, row)) continue;
    // The first accepted character replaces the selection, and later ones follow it at the caret.
    // Pasting "130" over a selected 0 to 127 value gives "13", as "130" is refused.
    now.replace(selStart, selLength, 1, ch);
    ++selStart;
    selLength = 0;
    typed.push_back(ch);
  }
  return typed;
}

bool ArrowStep(VoiceSetState& state, std::size_t row, int direction) {
  const int now = state.value.at(row);
  const int next = now + (direction > 0 ? 1 : -1);
  // Returns at the end of the range instead of clamping, so a step that goes nowhere does not mark
  // the row touched.
  if (next < kRows[row].min || next > kRows[row].max) return false;
  SetRowValue(state, row, next);
  return true;
}

}  // namespace quorvan
