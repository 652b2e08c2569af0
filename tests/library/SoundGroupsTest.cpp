#include <gtest/gtest.h>

#include <map>
#include <random>

#include "tests/support/SoundFixture.h"
#include "library/SoundFile.h"
#include "library/SoundGroups.h"
#include "ops/RenameMove.h"
#include "tests/support/RandomFile.h"
#include "tests/support/TempDir.h"

namespace quorvan {
namespace {

namespace fs = std::filesystem;

// Each voice as "FILE#N" of the first voice of the pass with its sound, "-" for none, and
// the reasons of the files that could not be read.
std::vector<std::string> Grouped(const std::vector<LibraryFile>& files, unsigned threads, bool mapFiles = false) {
  std::vector<std::string> lines;
  std::map<std::uint32_t, std::string> first;
  const SoundEvents events{[&](SoundedFile&& f) {
                             if (!f.reason.empty()) lines.push_back(f.file.relative + ": " + f.reason);
                             for (const LibraryVoice& v : f.file.voices) {
                               const std::string self = f.file.relative + "#" + std::to_string(v.number);
                               if (v.sound == kNoSound) {
                                 lines.push_back(self + " -");
                               } else {
                                 lines.push_back(self + " " + first.try_emplace(v.sound, self).first->second);
                               }
                             }
                           },
                           {}};
  GroupSounds(files, events, {}, threads, mapFiles);
  return lines;
}

// Grouped gives `expected` on one thread, on several and mapped, with the fingerprints as
// they are and forced equal (so that only the bytes tell the sounds apart).
void ExpectGroupedEveryWay(const std::vector<LibraryFile>& files, const std::vector<std::string>& expected) {
  for (const bool forced : {false, true}) {
    SCOPED_TRACE(forced ? "every fingerprint forced equal" : "fingerprints as they are");
    ForceEqualFingerprints(forced);
    EXPECT_EQ(Grouped(files, 1), expected);
    EXPECT_EQ(Grouped(files, 5), expected);
    EXPECT_EQ(Grouped(files, 5, true), expected) << "mapped";
    ForceEqualFingerprints(false);
  }
}

TEST(SoundGroups, NumbersTheSoundsOfEveryFileConfirmedByTheirBytes) {
  test::TempDir dir;
  fs::create_directory(dir / "b");
  const Document base = test::BuildDocument(Base());
  test::WriteBytes(dir / "a.yep", test::BytesOf(base.image));
  Document other = CopiedInto(base, 3, "PSR-A2000");  // Koto, then Sitar renamed
  ASSERT_TRUE(CopyVoice(base, 1, other).ok());
  bool changed = false;
  ASSERT_TRUE(RenameVoice(other, 2, "Renamed", changed).ok());
  test::WriteBytes(dir / "b" / "c.yep", test::BytesOf(other.image));
  test::WriteText(dir / "b" / "d.yep", "EVHD");
  std::vector<LibraryFile> files;
  for (const char* name : {"a.yep", "b/c.yep", "b/d.yep"}) files.push_back({dir / name, name, {}, {}, {}});

  const std::vector<std::string> expected = {"a.yep#1 a.yep#1",
                                             "a.yep#2 a.yep#1",
                                             "a.yep#3 a.yep#3",
                                             "a.yep#4 -",
                                             "b/c.yep#1 a.yep#3",
                                             "b/c.yep#2 a.yep#1",
                                             "b/d.yep: Bad file: The EVHD chunk header is cut short."};
  ExpectGroupedEveryWay(files, expected);
}

// Blocks longer than the piece the pass reads of a file at a time: voice 1 plays a wave of
// a 300,000-byte block and one of a 70,000-byte block and a short one; voice 2 the short one.
test::TestFile LongBlocks() {
  test::TestFile f;
  const std::uint32_t big = test::AddBlock(f, 300000, 1), mid = test::AddBlock(f, 70000, 2),
                      small = test::AddBlock(f, 20, 3);
  f.waves = {{{{{big}}, {{mid, small}}}}, {{{{small}}}}};
  f.voices = {{"Long", 4, 0, 10}, {"Short", 4, 0, 11}};
  f.entries = {{4, 0, 10, {0}}, {4, 0, 11, {1}}};
  return f;
}

TEST(SoundGroups, ComparesWaveDataReadPieceByPieceFromTheFiles) {
  test::TempDir dir;
  const Document base = test::BuildDocument(LongBlocks());
  const Pos data = base.index.VwdtData();
  // One byte changed at an offset into the wave data: near its start (read with the chunks
  // before it), past the first piece, and in the second block.
  const auto changedAt = [&](std::size_t offset) {
    std::vector<Byte> bytes = test::BytesOf(base.image);
    bytes[data - 1 + offset] ^= 0x40;
    return bytes;
  };
  Document renamed = base;
  bool changed = false;
  ASSERT_TRUE(RenameVoice(renamed, 1, "Renamed", changed).ok());
  test::WriteBytes(dir / "a.yep", test::BytesOf(base.image));
  test::WriteBytes(dir / "b.yep", test::BytesOf(renamed.image));
  test::WriteBytes(dir / "c.yep", changedAt(10));
  test::WriteBytes(dir / "d.yep", changedAt(280000));
  test::WriteBytes(dir / "e.yep", changedAt(350000));
  std::vector<LibraryFile> files;
  for (const char* name : {"a.yep", "b.yep", "c.yep", "d.yep", "e.yep"})
    files.push_back({dir / name, name, {}, {}, {}});

  const std::vector<std::string> expected = {"a.yep#1 a.yep#1", "a.yep#2 a.yep#2", "b.yep#1 a.yep#1", "b.yep#2 a.yep#2",
                                             "c.yep#1 c.yep#1", "c.yep#2 a.yep#2", "d.yep#1 d.yep#1", "d.yep#2 a.yep#2",
                                             "e.yep#1 e.yep#1", "e.yep#2 a.yep#2"};
  ExpectGroupedEveryWay(files, expected);
}

// Random files, each with a voice of the first copied in and renamed, numbered by the pass:
// two voices have one number exactly when SameSound, comparing their bytes, calls them the same.
TEST(SoundGroups, NumbersAsTheByteComparisonOfEveryPairJudges) {
  std::mt19937 rng(28);
  for (int round = 0; round < 12; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    test::TempDir dir;
    std::vector<Document> docs;
    std::vector<LibraryFile> files;
    for (int f = 0; f < 5; ++f) {
      Document doc = test::RandomDocument(rng);
      if (f > 0 && CopyVoice(docs[0], 1, doc).ok()) {
        bool changed = false;
        ASSERT_TRUE(RenameVoice(doc, doc.index.VoiceCount(), "Copied", changed).ok());
      }
      const std::string name = std::to_string(f) + ".yep";
      test::WriteBytes(dir / name, test::BytesOf(doc.image));
      files.push_back({dir / name, name, {}, {}, {}});
      docs.push_back(std::move(doc));
    }
    std::vector<SoundFile> sounds(docs.begin(), docs.end());
    for (const auto& [threads, map] : {std::pair{1u, false}, {4u, false}, {4u, true}}) {
      std::vector<std::vector<std::uint32_t>> number(files.size());
      std::size_t file = 0;
      GroupSounds(files,
                  {[&](SoundedFile&& f) {
                     ASSERT_EQ(f.reason, "");
                     for (const LibraryVoice& v : f.file.voices) number[file].push_back(v.sound);
                     ++file;
                   },
                   {}},
                  {}, threads, map);
      ASSERT_EQ(file, files.size());
      for (std::size_t a = 0; a < files.size(); ++a) {
        for (std::size_t b = 0; b < files.size(); ++b) {
          for (std::size_t n = 1; n <= number[a].size(); ++n) {
            for (std::size_t m = 1; m <= number[b].size(); ++m) {
              const bool numbered = number[a][n - 1] != kNoSound && number[a][n - 1] == number[b][m - 1];
              EXPECT_EQ(numbered, SameSound(sounds[a], n, sounds[b], m)) << a << "#" << n << " " << b << "#" << m;
            }
          }
        }
      }
    }
  }
}

TEST(SoundGroups, CountsTheOtherVoicesOfEachSoundAndMarksAllButTheFirstAsRepeats) {
  std::vector<LibraryFile> files(2);
  const std::uint32_t sounds[2][3] = {{5, kNoSound, 2}, {2, 5, 2}};
  for (std::size_t f = 0; f < 2; ++f) {
    for (std::size_t v = 0; v < 3; ++v) files[f].voices.push_back({.number = v + 1, .sound = sounds[f][v]});
  }
  CountSounds(files);
  std::vector<std::pair<std::uint32_t, bool>> counted;
  for (const LibraryFile& file : files) {
    for (const LibraryVoice& voice : file.voices) counted.emplace_back(voice.others, voice.repeat);
  }
  EXPECT_EQ(counted, (std::vector<std::pair<std::uint32_t, bool>>{
                         {1, false}, {0, false}, {2, false}, {2, true}, {1, true}, {2, true}}));
}

}  // namespace
}  // namespace quorvan
