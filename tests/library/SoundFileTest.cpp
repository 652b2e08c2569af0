#include <gtest/gtest.h>

#include <functional>

#include "editors/VoiceCodes.h"
#include "library/SoundFile.h"
#include "ops/RenameMove.h"
#include "tests/support/SoundFixture.h"
#include "tests/support/FileBuilder.h"
#include "tests/support/HeaderPos.h"

namespace quorvan {
namespace {

using test::HeaderPos;

Document Changed(Document doc, const std::function<Pos(const Document&)>& where) {
  const Pos at = where(doc);
  doc.image.Set(at, static_cast<Byte>(doc.image.At(at) ^ 0x40));
  return doc;
}

TEST(SoundFile, MatchesTheSameSoundUnderAnotherNameCodesOrModelAndNothingElse) {
  const Document base = test::BuildDocument(Base());
  const Document a2000 = test::BuildDocument(Base("PSR-A2000"));
  test::TestFile moreHeaders = Base();
  moreHeaders.waves[1].headers.push_back(moreHeaders.waves[1].headers[0]);

  struct Case {
    const char* name;
    Document other;
    std::size_t n, m;  // voice n of the first file (base unless `first`) and voice m of `other`
    bool same;
    const Document* first = nullptr;
  };
  Document renamed = CopiedInto(base, 1, "PSR-S650");
  bool changed = false;
  ASSERT_TRUE(RenameVoice(renamed, 1, "Other name", changed).ok());
  ASSERT_TRUE(ApplyVoiceCodes(renamed, 1, {"063", "001", "005"}).ok());
  const Case cases[] = {
      {"its copy renamed and recoded", renamed, 1, 1, true},
      {"its copy in a PSR-A2000 file", CopiedInto(base, 1, "PSR-A2000"), 1, 1, true},
      {"a PSR-A2000 voice and its copy in a PSR-S650 file", CopiedInto(a2000, 1, "PSR-S650"), 1, 1, true, &a2000},
      {"two voices on one entry, equal but for the name", base, 1, 2, true},
      {"a PSR-A2000 voice and the PSR-S650 voice it converts to", a2000, 1, 1, true},
      {"one byte of a block", Changed(base, [](const Document& d) { return d.index.VwdtData() + 40; }), 1, 1, false},
      {"one carried byte of a header", Changed(base, [](const Document& d) { return HeaderPos(d, 2) + 50; }), 1, 1, false},
      {"a scaled value of a header", Changed(base, [](const Document& d) { return HeaderPos(d, 0) + 35; }), 1, 1, false},
      {"one byte of the parameter block", Changed(base, [](const Document& d) { return d.index.VoiceData(1) + 40; }), 1, 1, false},
      {"one byte of the entry", Changed(base, [](const Document& d) { return d.index.EntryPos(1) + 20; }), 1, 1, false},
      {"a wave with one header more", test::BuildDocument(moreHeaders), 1, 1, false},
      {"another voice", base, 1, 3, false},
      {"voices without an entry", base, 4, 4, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SoundFile x(c.first ? *c.first : base);
    const SoundFile y(c.other);
    EXPECT_EQ(SameSound(x, c.n, y, c.m), c.same);
    EXPECT_EQ(SameSound(y, c.m, x, c.n), c.same);
    EXPECT_EQ(x.Print(c.n).has_value() && x.Print(c.n) == y.Print(c.m), c.same);
  }
}

TEST(SoundFile, RepeatsAreTheVoicesWhoseSoundAnEarlierOneHasConfirmedByTheirBytes) {
  test::TestFile f = Base();
  f.voices.push_back({"Sitar again", 4, 0, 10, {{16, 1}, {30, 77}}});
  f.voices.push_back(f.voices[3]);  // a second voice without an entry
  const Document doc = test::BuildDocument(f);
  EXPECT_EQ(RepeatedVoices(SoundFile(doc)), (std::vector<std::size_t>{2, 5}));

  ForceEqualFingerprints(true);
  const SoundFile forced(doc);
  ForceEqualFingerprints(false);
  EXPECT_EQ(forced.Print(1), forced.Print(3));
  EXPECT_FALSE(SameSound(forced, 1, forced, 3));
  EXPECT_EQ(RepeatedVoices(forced), (std::vector<std::size_t>{2, 5}));
  EXPECT_FALSE(forced.Print(4).has_value());
}

}  // namespace
}  // namespace quorvan
