/*
 * Checks the text form of the voice set editor: the listing of its values as "key: value" lines
 * and the "key=value" settings that change them. The tests open a block into a state, list it or
 * apply settings to it, and close it again to see which bytes result.
 */
#include <gtest/gtest.h>

#include "editors/VoiceSetKeys.h"

namespace quorvan {
namespace {

// The values differ from row to row, so a listing that mixes up two rows shows. The switch byte 9
// tests that any nonzero value reads as on.
VoiceSetBlock Block() {
  VoiceSetBlock b{};
  b[vsb::kMainVolume] = 100, b[vsb::kReverbDepth] = 1, b[vsb::kChorusDepth] = 2, b[vsb::kDspDepth] = 3;
  for (std::size_t k = 0; k < 5; ++k) b[vsb::kJoyUpAssign + k] = static_cast<Byte>(10 + k);
  for (std::size_t k = 0; k < 5; ++k) b[vsb::kJoyDownAssign + k] = static_cast<Byte>(20 + k);
  b[vsb::kVibratoSpeed] = 0x10, b[vsb::kVibratoDepth] = 0x40, b[vsb::kVibratoDelay] = 0x7F;
  b[vsb::kDspTypeMsb] = 0x15, b[vsb::kDspTypeLsb] = 0x08;
  b[vsb::kDspSwitch] = 9, b[vsb::kMonoPolyFlag] = 0;
  return b;
}

TEST(VoiceSetKeys, LinesInWindowOrder) {
  // Vibrato bytes are shown less 64: 0x10 is -48, 0x40 is 0 and 0x7F is 63. Depth is listed before
  // speed, though speed is stored first.
  EXPECT_EQ(VoiceSetLines(OpenVoiceSet(Block())),
            "MainVolume: 100\nReverbDepth: 1\nChorusDepth: 2\nDspDepth: 3\n"
            "DspType: TEMPO ECHO \nDspSwitch: on\n"
            "JoyUpAssign0: 10\nJoyUpAssign1: 11\nJoyUpAssign2: 12\nJoyUpAssign3: 13\nJoyUpAssign4: 14\n"
            "JoyDownAssign0: 20\nJoyDownAssign1: 21\nJoyDownAssign2: 22\nJoyDownAssign3: 23\nJoyDownAssign4: 24\n"
            "VibratoDepth: 0\nVibratoSpeed: -48\nVibratoDelay: 63\nMonoPoly: mono\n");
  VoiceSetBlock unknown = Block();
  // A code that is not in the table is listed as its two bytes in hex.
  unknown[vsb::kDspTypeMsb] = 0x80, unknown[vsb::kDspTypeLsb] = 0x0A;
  EXPECT_NE(VoiceSetLines(OpenVoiceSet(unknown)).find("DspType: (none: 80 0A)\n"), std::string::npos);
}

TEST(VoiceSetKeys, SettingsChangeWhatTheyName) {
  // All settings go into one state, so a setting that disturbed an earlier one would show in the
  // closed block.
  VoiceSetState s = OpenVoiceSet(Block());
  for (const char* setting :
       {"MainVolume=0", "VibratoDelay=-64", "JoyDownAssign4=127", "DspType=THRU", "DspSwitch=off", "MonoPoly=poly"}) {
    const SettingResult r = ApplySetting(s, setting);
    EXPECT_EQ(r.fault, SettingFault::None) << setting << ": " << r.message;
  }
  const VoiceSetBlock out = CloseVoiceSet(s);
  VoiceSetBlock expected = Block();
  expected[vsb::kMainVolume] = 0;
  // -64 is the lowest vibrato value and is stored as 0.
  expected[vsb::kVibratoDelay] = 0;
  expected[vsb::kJoyDownAssign + 4] = 127;
  expected[vsb::kDspTypeMsb] = 0x40, expected[vsb::kDspTypeLsb] = 0x00;
  expected[vsb::kDspSwitch] = 0;
  expected[vsb::kMonoPolyFlag] = 1;
  EXPECT_EQ(out, expected);

  // A DSP type can be given by its index or by its exact name, trailing blank included.
  ASSERT_EQ(ApplySetting(s, "DspType=84").fault, SettingFault::None);
  EXPECT_EQ(s.dspType, 84u);
  ASSERT_EQ(ApplySetting(s, "DspType=TEMPO ECHO ").fault, SettingFault::None);
  EXPECT_EQ(s.dspType, 84u);
}

TEST(VoiceSetKeys, Faults) {
  struct Case {
    const char* setting;
    SettingFault fault;
  };
  // A value that is no whole number or no known word is malformed; a whole number beyond the row's
  // limits is out of range, however long it is. Index 239 is one past the last DSP type.
  const Case cases[] = {
      {"MainVolume", SettingFault::Malformed},         {"Volume=5", SettingFault::Malformed},
      {"MainVolume=", SettingFault::Malformed},        {"MainVolume=5x", SettingFault::Malformed},
      {"MainVolume=1.5", SettingFault::Malformed},     {"MainVolume=128", SettingFault::OutOfRange},
      {"MainVolume=-1", SettingFault::OutOfRange},     {"MainVolume=99999999999", SettingFault::OutOfRange},
      {"DspDepth=0", SettingFault::OutOfRange},        {"VibratoSpeed=64", SettingFault::OutOfRange},
      {"DspType=239", SettingFault::OutOfRange},       {"DspType=-1", SettingFault::OutOfRange},
      {"DspType=TEMPO ECHO", SettingFault::Malformed},  // the name lacks its blank
      {"DspType=NOPE", SettingFault::Malformed},       {"DspSwitch=1", SettingFault::Malformed},
      {"MonoPoly=Mono", SettingFault::Malformed},
  };
  for (const Case& c : cases) {
    VoiceSetState s = OpenVoiceSet(Block());
    const VoiceSetState before = s;
    const SettingResult r = ApplySetting(s, c.setting);
    EXPECT_EQ(r.fault, c.fault) << c.setting;
    EXPECT_FALSE(r.message.empty()) << c.setting;
    EXPECT_EQ(CloseVoiceSet(s), CloseVoiceSet(before)) << c.setting;
    // A row marked as touched with its value unchanged could close to the same block, so the marks
    // are compared as well.
    EXPECT_EQ(s.touched, before.touched) << c.setting;
  }
}

}  // namespace
}  // namespace quorvan
