/*
 * Translates between three ways to name a DSP effect: its position in the editor's list, its two
 * code bytes and its list text. One constant table holds all three, the position being the row's
 * index, and the functions at the end are the way to it from other files. The two searches run
 * from a code or a name to an index, and DspCodeByIndex goes from an index back to the code. For
 * example, the bytes 0x42 and 0x11 give index 35, the name "CHORUS1" gives 35 as well, and index
 * 35 gives the two bytes back. Nothing here changes at run time, so no order of calls is needed.
 */
#include "DspTypeTable.h"

namespace quorvan {
namespace {

// In the order of the editor's list; three names end in a space.
// clang-format off
constexpr DspType kTable[kDspTypeCount] = {
    {"HALL1", 0x01, 0x00},  // 0
    {"HALL2", 0x01, 0x10},  // 1
    {"HALL3", 0x01, 0x11},  // 2
    {"HALL4", 0x01, 0x12},  // 3
    {"HALL5", 0x01, 0x01},  // 4
    {"HALL M", 0x01, 0x06},  // 5
    {"HALL L", 0x01, 0x07},  // 6
    {"BASIC HALL", 0x01, 0x1E},  // 7
    {"LARGE HALL", 0x01, 0x1F},  // 8
    {"ATMO HALL", 0x01, 0x17},  // 9
    {"ROOM1", 0x02, 0x10},  // 10
    {"ROOM2", 0x02, 0x11},  // 11
    {"ROOM3", 0x02, 0x12},  // 12
    {"ROOM4", 0x02, 0x13},  // 13
    {"ROOM5", 0x02, 0x00},  // 14
    {"ROOM6", 0x02, 0x01},  // 15
    {"ROOM7", 0x02, 0x02},  // 16
    {"ROOM S", 0x02, 0x05},  // 17
    {"ROOM M", 0x02, 0x06},  // 18
    {"ROOM L", 0x02, 0x07},  // 19
    {"ACOSTIC ROOM", 0x02, 0x14},  // 20
    {"DRUMS ROOM", 0x02, 0x15},  // 21
    {"PERC ROOM", 0x02, 0x16},  // 22
    {"STAGE1", 0x03, 0x10},  // 23
    {"STAGE2", 0x03, 0x11},  // 24
    {"STAGE3", 0x03, 0x00},  // 25
    {"STAGE4", 0x03, 0x01},  // 26
    {"PLATE1", 0x04, 0x10},  // 27
    {"PLATE2", 0x04, 0x11},  // 28
    {"PLATE3", 0x04, 0x00},  // 29
    {"GM PLATE", 0x04, 0x07},  // 30
    {"TUNNEL", 0x11, 0x00},  // 31
    {"CANYON", 0x12, 0x00},  // 32
    {"BASEMENT", 0x13, 0x00},  // 33
    {"WHITE ROOM", 0x10, 0x00},  // 34
    {"CHORUS1", 0x42, 0x11},  // 35
    {"CHORUS2", 0x42, 0x08},  // 36
    {"CHORUS3", 0x42, 0x10},  // 37
    {"CHORUS4", 0x42, 0x01},  // 38
    {"CHORUS5", 0x41, 0x02},  // 39
    {"CHORUS6", 0x41, 0x00},  // 40
    {"CHORUS7", 0x41, 0x01},  // 41
    {"CHORUS8", 0x41, 0x08},  // 42
    {"CHORUS FAST", 0x41, 0x10},  // 43
    {"CHORUS LITE", 0x41, 0x11},  // 44
    {"GM CHORUS1", 0x41, 0x03},  // 45
    {"GM CHORUS2", 0x41, 0x04},  // 46
    {"GM CHORUS3", 0x41, 0x05},  // 47
    {"GM CHORUS4", 0x41, 0x06},  // 48
    {"FB CHORUS", 0x41, 0x07},  // 49
    {"CELESTE1", 0x42, 0x00},  // 50
    {"CELESTE2", 0x42, 0x02},  // 51
    {"SYMPHONIC1", 0x44, 0x10},  // 52
    {"SYMPHONIC2", 0x44, 0x00},  // 53
    {"ENS DETUNE1", 0x57, 0x00},  // 54
    {"ENS DETUNE2", 0x57, 0x10},  // 55
    {"KARAOKE1", 0x14, 0x00},  // 56
    {"KARAOKE2", 0x14, 0x01},  // 57
    {"KARAOKE3", 0x14, 0x02},  // 58
    {"ER1", 0x09, 0x00},  // 59
    {"ER2", 0x09, 0x01},  // 60
    {"GATE REVERB", 0x0A, 0x00},  // 61
    {"REVERS GATE", 0x0B, 0x00},  // 62
    {"EQ DISCO", 0x4C, 0x10},  // 63
    {"EQ TEL", 0x4C, 0x11},  // 64
    {"2BAND EQ", 0x4D, 0x00},  // 65
    {"3BAND EQ", 0x4C, 0x00},  // 66
    {"ST 3BAND EQ", 0x4C, 0x12},  // 67
    {"HM ENHANCE1", 0x51, 0x10},  // 68
    {"HM ENHANCE2", 0x51, 0x00},  // 69
    {"FLANGER1", 0x43, 0x08},  // 70
    {"FLANGER2", 0x43, 0x10},  // 71
    {"FLANGER3", 0x43, 0x11},  // 72
    {"FLANGER4", 0x43, 0x01},  // 73
    {"FLANGER5", 0x43, 0x00},  // 74
    {"GM FLANGER", 0x43, 0x07},  // 75
    {"V_FLANGER", 0x68, 0x00},  // 76
    {"TEMPO FLANGER", 0x6B, 0x00},  // 77
    {"DELAY LCR1", 0x05, 0x10},  // 78
    {"DELAY LCR2", 0x05, 0x00},  // 79
    {"DELAY LR", 0x06, 0x00},  // 80
    {"ECHO", 0x07, 0x00},  // 81
    {"CROSS DELAY ", 0x08, 0x00},  // 82
    {"TEMPO DELAY ", 0x15, 0x00},  // 83
    {"TEMPO ECHO ", 0x15, 0x08},  // 84
    {"TEMPO CROSS", 0x16, 0x00},  // 85
    {"V_DIST ROCA", 0x67, 0x12},  // 86
    {"V_DIST FUSION", 0x67, 0x13},  // 87
    {"V_DIST CRUNC", 0x62, 0x1C},  // 88
    {"V_DIST VINTAG", 0x62, 0x1D},  // 89
    {"V_DIST HARD2", 0x62, 0x1E},  // 90
    {"V_DIST HEAVY", 0x62, 0x1F},  // 91
    {"V_DIST HARD1", 0x62, 0x00},  // 92
    {"V_DIST SOFT", 0x62, 0x02},  // 93
    {"DIST HARD1", 0x4B, 0x10},  // 94
    {"DIST HARD2", 0x4B, 0x16},  // 95
    {"DIST SOFT1", 0x4B, 0x11},  // 96
    {"DIST SOFT2", 0x4B, 0x17},  // 97
    {"DIST HEAVY", 0x49, 0x00},  // 98
    {"OVERDRIVE1", 0x4A, 0x00},  // 99
    {"OVERDRIVE2", 0x4A, 0x09},  // 100
    {"ST DIST", 0x49, 0x08},  // 101
    {"ST OD", 0x4A, 0x08},  // 102
    {"ST DIST HARD", 0x4B, 0x12},  // 103
    {"ST DIST SOFT", 0x4B, 0x13},  // 104
    {"AMP SIM1", 0x4B, 0x00},  // 105
    {"AMP SIM2", 0x4B, 0x01},  // 106
    {"ST AMP1", 0x4B, 0x14},  // 107
    {"ST AMP2", 0x4B, 0x15},  // 108
    {"ST AMP3", 0x4B, 0x08},  // 109
    {"ST AMP4", 0x4B, 0x18},  // 110
    {"ST AMP5", 0x4B, 0x19},  // 111
    {"ST AMP6", 0x4B, 0x1A},  // 112
    {"DST+DELAY1", 0x5F, 0x10},  // 113
    {"DST+DELAY2", 0x5F, 0x00},  // 114
    {"OD+DELAY1", 0x5F, 0x11},  // 115
    {"OD+DELAY2", 0x5F, 0x01},  // 116
    {"CMP+DST+DLY1", 0x60, 0x10},  // 117
    {"CMP+DST+DLY2", 0x60, 0x00},  // 118
    {"CMP+OD+DLY1", 0x60, 0x11},  // 119
    {"CMP+OD+DLY2", 0x60, 0x01},  // 120
    {"V_DST H+DLY", 0x62, 0x01},  // 121
    {"V_DST S+DLY", 0x62, 0x03},  // 122
    {"DST+TDLY", 0x64, 0x00},  // 123
    {"OD+TDLY", 0x64, 0x01},  // 124
    {"COMP+DIST1", 0x49, 0x10},  // 125
    {"COMP+DIST2", 0x49, 0x01},  // 126
    {"CMP+DST+TDLY", 0x65, 0x00},  // 127
    {"CMP+OD+TDLY1", 0x65, 0x01},  // 128
    {"CMP+OD+TDLY2", 0x65, 0x10},  // 129
    {"CMP+OD+TDLY3", 0x65, 0x11},  // 130
    {"CMP+OD+TDLY4", 0x65, 0x12},  // 131
    {"CMP+OD+TDLY5", 0x65, 0x13},  // 132
    {"CMP+OD+TDLY6", 0x65, 0x14},  // 133
    {"V_DST H+TDL1", 0x67, 0x00},  // 134
    {"V_DST H+TDL2", 0x67, 0x11},  // 135
    {"V_DST S+TDL1", 0x67, 0x01},  // 136
    {"V_DST S+TDL2", 0x67, 0x10},  // 137
    {"COMP MED", 0x53, 0x10},  // 138
    {"COMP HEAVY", 0x53, 0x11},  // 139
    {"COMP MELODY", 0x69, 0x10},  // 140
    {"COMP BASS", 0x69, 0x11},  // 141
    {"MBAND COMP", 0x69, 0x00},  // 142
    {"COMPRESSOR", 0x53, 0x00},  // 143
    {"NOISE GATE", 0x54, 0x00},  // 144
    {"VCE CANCEL", 0x55, 0x00},  // 145
    {"AMBIENCE", 0x58, 0x00},  // 146
    {"TALKING MOD", 0x5D, 0x00},  // 147
    {"ISOLATOR", 0x73, 0x00},  // 148
    {"PHASER1", 0x48, 0x00},  // 149
    {"PHASER2", 0x48, 0x08},  // 150
    {"PHASER3", 0x48, 0x13},  // 151
    {"T_PHASER1", 0x6C, 0x00},  // 152
    {"T_PHASER2", 0x6C, 0x10},  // 153
    {"EP PHASER1", 0x48, 0x11},  // 154
    {"EP PHASER2", 0x48, 0x12},  // 155
    {"EP PHASER3", 0x48, 0x10},  // 156
    {"PITCH CHG1", 0x50, 0x10},  // 157
    {"PITCH CHG2", 0x50, 0x00},  // 158
    {"PITCH CHG3", 0x50, 0x01},  // 159
    {"DUAL ROT BRT", 0x63, 0x10},  // 160
    {"D ROT BRT F", 0x63, 0x1E},  // 161
    {"DUAL ROT WRM", 0x63, 0x11},  // 162
    {"D ROT WRM F", 0x63, 0x1F},  // 163
    {"DUAL ROT SP1", 0x63, 0x00},  // 164
    {"DUAL ROT SP2", 0x63, 0x01},  // 165
    {"ROTARY SP1", 0x45, 0x10},  // 166
    {"ROTARY SP2", 0x47, 0x11},  // 167
    {"ROT SP2 FAST", 0x47, 0x17},  // 168
    {"ROTARY SP3", 0x47, 0x12},  // 169
    {"ROT SP3 FAST", 0x47, 0x18},  // 170
    {"ROTARY SP4", 0x46, 0x11},  // 171
    {"ROT SP4 FAST", 0x46, 0x14},  // 172
    {"ROTARY SP5", 0x42, 0x12},  // 173
    {"ROT SP5 FAST", 0x42, 0x13},  // 174
    {"ROTARY SP6", 0x45, 0x00},  // 175
    {"ROTARY SP7", 0x47, 0x16},  // 176
    {"ROT SP7 FAST", 0x47, 0x19},  // 177
    {"ROTARY SP8", 0x45, 0x11},  // 178
    {"ROT SP8 FAST", 0x45, 0x12},  // 179
    {"ROTARY SP9", 0x45, 0x13},  // 180
    {"ROT SP9 FAST", 0x45, 0x14},  // 181
    {"2WAY ROT SP", 0x56, 0x00},  // 182
    {"DST+ROT SP", 0x45, 0x01},  // 183
    {"DST+2ROT SP", 0x56, 0x01},  // 184
    {"OD+ROT SP", 0x45, 0x02},  // 185
    {"OD+2ROT SP", 0x56, 0x02},  // 186
    {"AMP+ROT SP", 0x45, 0x03},  // 187
    {"AMP+2ROT SP", 0x56, 0x03},  // 188
    {"AUTO PAN1", 0x47, 0x10},  // 189
    {"AUTO PAN2", 0x47, 0x00},  // 190
    {"AUTO PAN3", 0x47, 0x01},  // 191
    {"EP AUTOPAN", 0x47, 0x15},  // 192
    {"T_AUTO PAN1", 0x79, 0x00},  // 193
    {"T_AUTO PAN2", 0x79, 0x01},  // 194
    {"TREMOLO1", 0x46, 0x10},  // 195
    {"TREMOLO2", 0x47, 0x13},  // 196
    {"TREMOLO3", 0x46, 0x00},  // 197
    {"EP TREMOLO", 0x46, 0x12},  // 198
    {"GT TREMOLO1", 0x47, 0x14},  // 199
    {"GT TREMOLO2", 0x46, 0x13},  // 200
    {"VIBE VIBRATE", 0x77, 0x00},  // 201
    {"T_TREMOLO", 0x78, 0x00},  // 202
    {"AUTO WAH1", 0x4E, 0x10},  // 203
    {"AUTO WAH2", 0x4E, 0x00},  // 204
    {"AT WAH+DST1", 0x4E, 0x11},  // 205
    {"AT WAH+DST2", 0x4E, 0x01},  // 206
    {"AT WAH+OD1", 0x4E, 0x12},  // 207
    {"AT WAH+OD2", 0x4E, 0x02},  // 208
    {"TEMPO AT WAH", 0x4F, 0x00},  // 209
    {"TOUCH WAH1", 0x52, 0x00},  // 210
    {"TOUCH WAH2", 0x52, 0x08},  // 211
    {"TOUCH WAH3", 0x52, 0x14},  // 212
    {"TC WAH+DST1", 0x52, 0x10},  // 213
    {"TC WAH+DST2", 0x52, 0x01},  // 214
    {"TC WAH+OD1", 0x52, 0x11},  // 215
    {"TC WAH+OD2", 0x52, 0x02},  // 216
    {"WH+DST+DLY1", 0x61, 0x10},  // 217
    {"WH+DST+DLY2", 0x61, 0x00},  // 218
    {"WH+DST+TDLY", 0x66, 0x00},  // 219
    {"WH+OD+DLY1", 0x61, 0x11},  // 220
    {"WH+OD+DLY2", 0x61, 0x01},  // 221
    {"WH+OD+TDLY1", 0x66, 0x01},  // 222
    {"WH+OD+TDLY2", 0x66, 0x10},  // 223
    {"CLVI TC WAH1", 0x52, 0x12},  // 224
    {"CLVI TC WAH2", 0x52, 0x1C},  // 225
    {"EP TC WAH1", 0x52, 0x13},  // 226
    {"EP TC WAH2", 0x52, 0x1D},  // 227
    {"PEDAL WAH", 0x7A, 0x00},  // 228
    {"PEDAL WH+DST", 0x7A, 0x01},  // 229
    {"P.WH+DIST HD", 0x7A, 0x15},  // 230
    {"P.WH+DIST HV", 0x7A, 0x17},  // 231
    {"P.WH+DIST LT", 0x7A, 0x19},  // 232
    {"PEDAL WH+OD", 0x7A, 0x02},  // 233
    {"P.WH+OD HD", 0x7A, 0x16},  // 234
    {"P.WH+OD HV", 0x7A, 0x18},  // 235
    {"P.WH+OD LT", 0x7A, 0x1A},  // 236
    {"NO EFFECT", 0x00, 0x00},  // 237
    {"THRU", 0x40, 0x00},  // 238
};
// clang-format on

}  // namespace

// The span refers to the table itself, which lives as long as the program, so callers may keep it
// and the names in it without copying. Its length is part of the type: an array of another size
// would not compile. The table's own size is kDspTypeCount too, so a row too many is a compile
// error, whereas a row too few would leave a last entry with an empty name and the code 0, 0. A
// row added or removed therefore needs the constant in the header changed with it, and one put in
// the middle shifts the index of each row behind it.
std::span<const DspType, kDspTypeCount> DspTypes() { return std::span<const DspType, kDspTypeCount>(kTable); }

// Searches row by row because the table follows the editor's list and not the codes: the high byte
// 0x42, for instance, occurs at CHORUS1 (35), at CELESTE1 (50) and at ROTARY SP5 (173). Sorting
// the rows to speed this up would change the indexes that the other functions take and return.
std::optional<std::size_t> DspIndexByCode(Byte byte88, Byte byte89) {
  // Going upwards makes the lowest index win if two rows ever shared a code; with unique codes the
  // first match is the only one.
  for (std::size_t i = 0; i < kDspTypeCount; ++i) {
    // Both halves must match, which is the same as comparing the 16-bit codes: 0x42 and 0x11 stand
    // for 0x4211. The high byte alone would not do, since HALL1 to HALL5 all have 0x01 there.
    if (kTable[i].msb == byte88 && kTable[i].lsb == byte89) return i;
  }
  // A code that is not in the table, such as 0x01 with 0x02, gives no index. The code 0, 0 is not
  // such a case: it belongs to NO EFFECT and gives 237, so callers have to test the optional and
  // not the bytes.
  return std::nullopt;
}

// The reverse of DspIndexByCode: for an index in range, passing the two returned bytes to that
// function gives the same index again, as long as codes stay unique. The parameter is signed so
// that a list's -1 arrives as -1 and not as a huge positive number.
std::optional<std::array<Byte, 2>> DspCodeByIndex(std::ptrdiff_t index) {
  // The count is cast to the signed type so that both comparisons are made between signed values.
  // Index 238 passes and gives THRU, 0x40 and 0x00; 239 and -1 give none. The test has to come
  // before the table is indexed, because the array access below has no check of its own.
  if (index < 0 || index >= static_cast<std::ptrdiff_t>(kDspTypeCount)) return std::nullopt;
  const DspType& t = kTable[index];
  // High byte first, in the order of the parameters of DspIndexByCode and of bytes 88 and 89 in
  // the block; swapping them would yield another effect's code or none.
  return std::array<Byte, 2>{t.msb, t.lsb};
}

// Takes the list text back to its index, which DspCodeByIndex then turns into the bytes to store.
// The argument is only read during the call, so a view of a temporary string will do.
std::optional<std::size_t> DspIndexByName(std::string_view name) {
  for (std::size_t i = 0; i < kDspTypeCount; ++i) {
    // The comparison covers length, case and blanks. "CROSS DELAY " with its trailing blank gives
    // 82, while the same text without the blank gives none, so callers must not trim a name before
    // looking it up.
    if (kTable[i].name == name) return i;
  }
  // An empty name ends here as well, since each of the 239 rows has a text.
  return std::nullopt;
}

}  // namespace quorvan
