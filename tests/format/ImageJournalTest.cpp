// The journal of an image's changes: each kind of change rolled back and forward again byte
// for byte, what the records keep, marks and checkpoints.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "history/Checkpoint.h"
#include "format/ImageBuilder.h"
#include "format/ImageJournal.h"

namespace quorvan {
namespace {

// `n` bytes that differ from their neighbours, so that a byte put in the wrong place shows.
std::vector<Byte> Pattern(std::size_t n, std::size_t room) {
  std::vector<Byte> bytes;
  bytes.reserve(n + room);
  // The product alone repeats after 256 bytes, so a stretch put back 256 places off would look
  // right. The i / 251 term breaks that: byte 0 is 0, byte 256 is 1.
  for (std::size_t i = 0; i < n; ++i) bytes.push_back(static_cast<Byte>(i * 7 + i / 251));
  return bytes;
}

std::vector<Byte> Text(const std::string& s) { return {s.begin(), s.end()}; }

// Positions run from 1 to kSize, so kSize + 1 names the place behind the last byte: where a splice
// appends, and the excluded end of a builder's range.
constexpr std::size_t kSize = 4096;

// One edit, run on a fresh patterned image while a journal is attached. The limit is part of the
// test: a journal that copied the whole image for a small edit would still roll back correctly,
// but would fail it.
struct Case {
  const char* name;
  std::size_t room;  // spare storage behind the image
  std::function<void(FileImage&)> edit;
  std::size_t keptAtMost;  // the bytes the records may take after the edit
};

const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      {"one field, two of its bytes differ", 0, [](FileImage& i) { i.Write32(101, 0x11223344); }, 1024},
      {"fields side by side join one record", 0,
       [](FileImage& i) {
         // Fifty fields of four bytes, at 201, 209 and so on up to 593, with four unwritten bytes
         // between neighbours. The limit of 1024 leaves about 20 bytes for each field.
         for (Pos p = 201; p < 201 + 400; p += 8) i.Write32(p, 0xFFFFFFFF);
       },
       1024},
      {"a field written twice", 0,
       [](FileImage& i) {
         // Position 11 is written three times, with a write far away in between. Rolling back must
         // end at the original bytes, not at the 1 or 2 written on the way.
         i.Write16(11, 1);
         i.Write16(11, 2);
         i.Set(3000, 9);
         i.Write16(11, 3);
       },
       1024},
      {"bytes put in, then written", 16,
       [](FileImage& i) {
         // The 14 new bytes push everything from 1001 on towards the end. The next write falls
         // inside them, and position 2001 now holds what was at 1987, so the writes have to be
         // undone before the splice.
         i.Splice(1001, 0, Text("inserted bytes"));
         i.Write(1003, Text("written"));
         i.Write32(2001, 7);
       },
       1024},
      {"a splice that cuts", 0, [](FileImage& i) { i.Splice(11, 1000); }, 2048},
      {"a splice that grows without room", 0, [](FileImage& i) { i.Splice(kSize + 1, 0, Text("tail")); }, 1024},
      {"cuts in several places with zero fill", 0,
       [](FileImage& i) {
         // Each cut is a position, a count to remove and a count of zeros to put there, with
         // positions as they were before the first cut. Here 324 bytes go and 9 zeros come in,
         // leaving 3781.
         const Cut cuts[] = {{1, 10, 0}, {101, 300, 3}, {2001, 4, 4}, {kSize - 9, 10, 2}};
         i.CutMany(cuts);
       },
       1024},
      // Keeps the old storage whole instead of the bytes cut out; the fields written after
      // the cut are bytes of the new storage.
      {"cuts that leave a quarter of the image, between fields written", 0,
       [](FileImage& i) {
         i.Write32(5, 1);
         const Cut cuts[] = {{101, 1500, 0}, {1701, 1600, 2}, {3401, 600, 0}};
         i.CutMany(cuts);
         i.Write32(101, 2);
         // The cuts take 3700 bytes and put in 2 zeros, which leaves 398. This position is 397, so
         // the field covers the last two bytes.
         i.Write16(kSize - 3700 + 1, 3);
       },
       kSize + 256},
      {"a rebuild that only grows, in place", 256,
       [](FileImage& i) {
         static const std::vector<Byte> voice = Text("new voice");
         ImageBuilder out(i);
         // Ranges include their first position and exclude their last, so 101 ends one range and
         // starts the next without losing a byte. The image grows by 9 + 40 = 49 bytes.
         out.AddRange(i, 1, 101);
         out.Add(voice);
         out.AddRange(i, 101, 3001);
         out.AddZeros(40);
         out.AddRange(i, 3001, kSize + 1);
         out.BuildInto(i);
       },
       1024},
      // Taking it back moves one stretch towards the end and one towards the start.
      {"a rebuild that cuts in one place and grows in another", 256,
       [](FileImage& i) {
         static const std::vector<Byte> grown(120, 0xAB);
         ImageBuilder out(i);
         out.AddRange(i, 1, 501);
         out.AddRange(i, 701, 2001);
         out.Add(grown);
         out.AddRange(i, 2001, kSize + 1);
         out.BuildInto(i);
       },
       1024},
      {"a rebuild into new storage", 0,
       [](FileImage& i) {
         ImageBuilder out(i);
         out.AddRange(i, 1, 2001);
         out.AddZeros(1000);
         out.AddRange(i, 2001, kSize + 1);
         out.BuildInto(i);
       },
       1024},
      {"a rebuild that takes its ranges out of order keeps the whole image", 0,
       [](FileImage& i) {
         // The tail lands at 1 to 2096 and the old start behind it. Since the old order is lost,
         // the limit allows for a copy of the whole image.
         ImageBuilder out(i);
         out.AddRange(i, 2001, kSize + 1);
         out.AddRange(i, 1, 2001);
         out.BuildInto(i);
       },
       kSize + 256},
      {"an image assigned whole", 0, [](FileImage& i) { i = FileImage(Text("another file")); }, kSize + 256},
      {"several kinds in a row", 64,
       [](FileImage& i) {
         i.Write32(5, 1);
         const Cut cuts[] = {{9, 100, 0}};
         i.CutMany(cuts);
         i.Write32(5, 2);
         // Ten bytes become sixteen, and the write at 2003 then falls inside the new ones. The
         // field at 5 is also written on both sides of the cut.
         i.Splice(2001, 10, Text("0123456789abcdef"));
         i.Write16(2003, 0);
       },
       1024},
  };
  return cases;
}

TEST(ImageJournal, EveryKindOfChangeGoesBackAndForwardByteForByteKeepingAboutWhatItChanged) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    FileImage image(Pattern(kSize, c.room));
    const FileImage before = image;
    ImageJournal journal;
    image.Attach(&journal);
    c.edit(image);
    // Taken off before the comparison, so the journal holds the records of the edit alone.
    image.Attach(nullptr);
    const FileImage after = image;
    // An edit that changed nothing would pass all the checks below without testing them.
    ASSERT_NE(after, before);
    EXPECT_LE(journal.Bytes(), c.keptAtMost);

    ImageJournal forward;
    // A rollback empties the journal it uses and fills the second one with the records that undo
    // the rollback. Passing them along goes back, forward and back again.
    journal.RollBack(image, &forward);
    EXPECT_EQ(image, before);
    EXPECT_TRUE(journal.Empty());
    ImageJournal back;
    forward.RollBack(image, &back);
    EXPECT_EQ(image, after);
    back.RollBack(image);
    EXPECT_EQ(image, before);
  }
}

TEST(ImageJournal, WritesThatChangeNoByteRecordNothing) {
  FileImage image(Text("abcdefgh"));
  ImageJournal journal;
  image.Attach(&journal);
  image.Write(3, Text("cde"));
  image.Set(1, 'a');
  const Cut none[] = {{4, 0, 0}};
  image.CutMany(none);
  // Assigning to a recorded image is itself a change to record, but equal contents leave nothing
  // to keep.
  image = FileImage(Text("abcdefgh"));
  EXPECT_TRUE(journal.Empty());
}

TEST(ImageJournal, RollsBackToAMarkAndOnlyThere) {
  FileImage image(Pattern(64, 0));
  ImageJournal journal;
  image.Attach(&journal);
  image.Write32(1, 0);
  const FileImage atMark = image;
  const ImageJournal::Mark mark = journal.Here();
  // Right behind the field before the mark: joined to its record, the rollback to the mark
  // would not put it back.
  image.Write32(5, 0);
  image.Splice(20, 4);
  // Undoes the field at 5 and the splice, newest first. The record made before the mark stays in
  // the journal, and the next rollback needs it.
  journal.RollBack(image, mark);
  EXPECT_EQ(image, atMark);
  journal.RollBack(image);
  EXPECT_EQ(image, FileImage(Pattern(64, 0)));
}

TEST(ImageJournal, AMoveOutOfARecordedImageLeavesItAsItWas) {
  FileImage image(Text("abcdefgh"));
  ImageJournal journal;
  image.Attach(&journal);
  const FileImage moved = std::move(image);
  EXPECT_EQ(moved, FileImage(Text("abcdefgh")));
  // With a journal attached, the move acts as a copy: the source keeps its bytes, the new image
  // gets no journal, and nothing is recorded.
  EXPECT_EQ(image, moved);
  EXPECT_EQ(moved.Journal(), nullptr);
  EXPECT_TRUE(journal.Empty());
}

Document Doc(const std::string& bytes) {
  Document doc;
  doc.image = FileImage(Text(bytes));
  // The index is not parsed from the text. The position only has to be something a rollback can be
  // seen to restore.
  doc.index.VoicePos = {9};
  return doc;
}

TEST(Checkpoint, PutsTheDocumentBackOnItsOwnOrInsideAJournalAlreadyAttached) {
  for (const bool outer : {false, true}) {
    SCOPED_TRACE(outer ? "inside a journal" : "on its own");
    Document doc = Doc("abcdefghijkl");
    ImageJournal journal;
    if (outer) doc.image.Attach(&journal);
    doc.image.Write(1, Text("A"));
    const Document start = doc;
    {
      Checkpoint checkpoint(doc);
      // Twice, because a checkpoint must still work after its first rollback. Both the image and
      // the index are changed, as the journal covers only the image's bytes.
      for (int attempt = 0; attempt < 2; ++attempt) {
        doc.image.Splice(3, 4, Text("XYZXYZ"));
        doc.index.VoicePos.push_back(113);
        checkpoint.RollBack();
        EXPECT_EQ(doc, start);
      }
      // Made after the last rollback and kept when the checkpoint goes out of scope.
      doc.image.Write(12, Text("L"));
    }
    EXPECT_EQ(doc.image.Journal(), outer ? &journal : nullptr);
    EXPECT_EQ(doc.image, FileImage(Text("AbcdefghijkL")));
    if (outer) {
      doc.image.Attach(nullptr);
      // The outer journal must have both lasting writes, the one before the checkpoint and the one
      // inside it, to get back to the first text.
      journal.RollBack(doc.image);
      EXPECT_EQ(doc.image, FileImage(Text("abcdefghijkl")));
    }
  }
}

}  // namespace
}  // namespace quorvan
