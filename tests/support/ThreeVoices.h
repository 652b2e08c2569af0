#pragma once
// The file of three voices that the end-to-end tests (the command line, the folder scan, the
// library window) start from.
#include "FileBuilder.h"

namespace quorvan::test {

// Three voices with waves and wave data, so that a copy carries more than the voice chunk:
// "Grand Piano" (63-0-0) plays a wave of two headers (the first of kind 12 with values the
// models scale, the second of two blocks, the first block shared) and the wave of one
// header on the second block; "Strings" (63-1-127) that second wave; "Pad" (0-0-9) has an
// entry that plays nothing.
inline TestFile ThreeVoices() {
  TestFile f;
  f.voices = {{"Grand Piano", 63, 0, 0}, {"Strings", 63, 1, 127}, {"Pad", 0, 0, 9}};
  const auto b1 = AddBlock(f, 10, 1);
  const auto b2 = AddBlock(f, 6, 2);
  f.waves = {{{{{b1}, 12, 100, 200, 150}, {{b1, b2}, 11}}}, {{{{b2}}}}};
  f.entries = {{63, 0, 0, {0, 1}}, {63, 1, 127, {1}}, {0, 0, 9, {}}};
  return f;
}

// The three voices with the third named "Sitar" and playing the second wave: three voices of
// three sounds, as the library's and the tags' tests want them.
inline TestFile ThreeSounds() {
  TestFile f = ThreeVoices();
  f.voices[2].name = "Sitar";
  f.entries[2].waves = {1};
  return f;
}

}  // namespace quorvan::test
