/*
 * Builds a small sound file, damages one thing at a time and looks at the first problem reported.
 * The damage goes either into the description before the document is built, or into the built
 * bytes and index afterwards. The same problem must also turn up in the text that refuses the
 * file.
 */
#include <gtest/gtest.h>

#include "format/StructureCheck.h"
#include "tests/support/FileBuilder.h"

namespace quorvan {
namespace {

// Two waves, numbered 0 and 1, and one entry that refers to both. The cases below poke at literal
// offsets into what is built from this, so a change here can make them hit other fields.
test::TestFile Sound() {
  test::TestFile f;
  f.voices = {{"A", 1, 2, 3}};
  const auto b1 = test::AddBlock(f, 8, 1);
  const auto b2 = test::AddBlock(f, 6, 2);
  f.waves = {{{{{b1}}, {{b1, b2}, 12}}}, {{{{b2}}}}};
  f.entries = {{1, 2, 3, {0, 1}}};
  return f;
}

TEST(StructureCheck, SoundFilesPass) {
  const Document doc = test::BuildDocument(Sound());
  EXPECT_EQ(CheckStructure(doc.image, doc.index), std::vector<std::string>{});
}

TEST(StructureCheck, NamesEachDamage) {
  struct Case {
    const char* name;
    std::function<void(test::TestFile&)> damage;  // on the description
    std::function<void(Document&)> poke;          // on the built bytes
    const char* expect;                           // part of the first problem
  };
  auto section = [](Document& d) { return d.index.WaveSectionPos(); };
  const Case cases[] = {
      {"odd wave data", [](test::TestFile& f) { f.waveData.push_back(0); }, nullptr, "odd length"},
      {"block count 3", nullptr, [&](Document& d) { d.image.Set(section(d) + 8 + 8 + 12 + 19, 3); }, "1 or 2"},
      {"block outside", nullptr, [&](Document& d) { d.image.Write32(section(d) + 8 + 8 + 12 + 60, 7); },
       "outside the wave data"},
      {"wave ref too high",
       [](test::TestFile& f) {
         // Waves 0 and 1 exist, so 2 is the first number past the end.
         f.entries[0].waves = {0, 2};
       },
       nullptr, "does not exist"},
      {"wave ref below 0x8000", nullptr, [](Document& d) { d.image.Write16(d.index.EntryPos(1) + 44, 0x0001); },
       "does not exist"},
      {"item table outside", nullptr, [](Document& d) { d.image.Write32(d.index.EntryPos(1) + 4, 400); }, "item table"},
      {"entry too short", [](test::TestFile& f) { f.entries.push_back({}); },
       [](Document& d) { d.index.VprmEntrySize[1] = 20; }, "too short"},
      {"wave table offset", nullptr, [&](Document& d) { d.image.Write32(section(d), 4); }, "offset 8"},
      {"records not consecutive", nullptr, [&](Document& d) { d.image.Write16(section(d) + 12, 5); }, "Wave 1"},
      {"header slot moved", nullptr, [&](Document& d) { d.image.Write32(section(d) + 16, 0); }, "header table"},
      {"too many headers", nullptr, [&](Document& d) { d.image.Write16(section(d) + 14, 9); }, "too short"},
  };
  // Each case starts from a fresh file, so damages do not add up. A null function tests false and
  // is skipped; "entry too short" uses both, adding an entry before the build and changing a size
  // in the index after it.
  for (const auto& c : cases) {
    test::TestFile f = Sound();
    if (c.damage) c.damage(f);
    Document doc = test::BuildDocument(f);
    if (c.poke) c.poke(doc);
    const auto problems = CheckStructure(doc.image, doc.index);
    // Must end the test when nothing was found: front() of an empty vector is undefined.
    ASSERT_FALSE(problems.empty()) << c.name;
    EXPECT_NE(problems.front().find(c.expect), std::string::npos) << c.name << ": " << problems.front();
    EXPECT_NE(StructureRefusal(doc.image, doc.index).find(problems.front()), std::string::npos);
  }
}

}  // namespace
}  // namespace quorvan
