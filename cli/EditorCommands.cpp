// Commands of the two voice editors: codes, show, set.
#include <algorithm>
#include <iostream>
#include <limits>

#include "Command.h"
#include "Support.h"
#include "editors/EditVoiceSet.h"
#include "editors/VoiceCodes.h"
#include "editors/VoiceSetKeys.h"
#include "text/EscapedText.h"
#include "ops/VoiceNumber.h"

namespace quorvan::cli {
namespace {

// A code from the command line: a decimal number (else a usage error) inside its box's
// range (else the box's message, exit 1).
struct CodeValue {
  unsigned value = 0;
  // Empty when the value is in range. Codes tests this field for all three codes before it loads
  // the file or uses a value.
  std::string message;
};

CodeValue Code(const std::string& text, CodeBox box, std::string_view what) {
  // Clamped before the cast to unsigned: where size_t has 64 bits, 4294967297 would otherwise wrap
  // to 1 and look like an ordinary code.
  const auto value =
      static_cast<unsigned>(std::min<std::size_t>(Number(text, what), std::numeric_limits<unsigned>::max()));
  return {value, CodeRangeMessage(box, value)};
}

int Codes(const Invocation& call) {
  const std::size_t n = VoiceNumber(call.operands[1], "N");
  // All three are parsed, left to right, before a range message is looked at, so a PC that is no
  // number is a usage error (exit 2) even when the MSB is out of range (exit 1).
  const CodeValue codes[] = {Code(call.operands[2], CodeBox::Msb, "MSB"), Code(call.operands[3], CodeBox::Lsb, "LSB"),
                             Code(call.operands[4], CodeBox::Pc, "PC")};
  for (const CodeValue& c : codes) {
    if (!c.message.empty()) return Refuse(c.message);
  }
  Pane pane;
  if (!Load(call.operands[0], pane, WaveData::Skip)) return kRefused;
  const CodeTexts texts{ThreeDigitNumber(codes[0].value), ThreeDigitNumber(codes[1].value),
                        ThreeDigitNumber(codes[2].value)};
  // The dereference of out relies on this command's table entry having writes set, which demands
  // -o OUT. A failed edit is not tested here but handed to Finish as its status.
  return Finish(ApplyVoiceCodes(pane.doc, n, texts), pane, *call.out);
}

int Show(const Invocation& call) {
  const std::size_t n = VoiceNumber(call.operands[1], "N");
  Pane pane;
  if (!Load(call.operands[0], pane, WaveData::Skip)) return kRefused;
  // N can be checked only against the index of the loaded file, and has to be before
  // ReadVoiceSetBlock uses it.
  if (Status s = CheckVoiceNumber(pane.doc.index, n); !s.ok()) return Refuse(s.message());
  std::cout << VoiceSetLines(OpenVoiceSet(ReadVoiceSetBlock(pane.doc, n)));
  return kOk;
}

int Set(const Invocation& call) {
  const std::size_t n = VoiceNumber(call.operands[1], "N");
  // The table's minimum of three operands keeps begin() + 2 inside the vector and leaves at least
  // one setting.
  const std::vector<std::string> settings(call.operands.begin() + 2, call.operands.end());
  // A setting's faults do not depend on the voice, so they are found before the file is read.
  VoiceSetState trial = OpenVoiceSet(VoiceSetBlock{});
  for (const std::string& setting : settings) {
    // The settings build up on one trial state in the order given, as they do on the voice below.
    // The first faulty one decides the exit code: 2 when malformed, 1 when out of range.
    const SettingResult r = ApplySetting(trial, setting);
    if (r.fault == SettingFault::Malformed) throw UsageError(r.message);
    if (r.fault == SettingFault::OutOfRange) return Refuse(EscapedPath(r.message));
  }
  Pane pane;
  if (!LoadSound(call.operands[0], pane)) return kRefused;
  // The results are dropped because every setting has already passed on the trial state.
  const Status edited = EditVoiceSet(pane.doc, n, [&](VoiceSetState& state) {
    for (const std::string& setting : settings) (void)ApplySetting(state, setting);
  });
  return Finish(edited, pane, *call.out);
}

const Command kCommands[] = {
    {"codes",
     "FILE N MSB LSB PC -o OUT",
     "set bank MSB, LSB and program change (PC as shown, 1..128) of voice N",
     5,
     5,
     true,
     {},
     {},
     Codes},
    {"show",
     "FILE N",
     "the parameters of voice N as Key: value lines, with the keys of set",
     2,
     2,
     false,
     {},
     {},
     Show},
    {"set",
     "FILE N KEY=VALUE... -o OUT",
     "write parameters of voice N as the Voice Set editor would; keys as show prints them",
     3,
     std::numeric_limits<std::size_t>::max(),
     true,
     {},
     {},
     Set},
};

}  // namespace

std::span<const Command> EditorCommands() { return kCommands; }

}  // namespace quorvan::cli
