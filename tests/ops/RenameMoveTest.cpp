/*
 * Checks renaming and moving voices inside a file image, on small files built in memory. A helper
 * gives each voice its own name, program number and marker byte, so a test can tell whose chunk
 * stands where after an edit. Edits act on a copy, and the result is compared with a snapshot
 * taken before it: only the name bytes or the order of the chunks may differ, and a refusal must
 * leave the document equal to the snapshot. The index is checked along with the bytes, since later
 * edits on the same document find the voices through it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "format/ParseFile.h"
#include "ops/RenameMove.h"
#include "tests/support/FileBuilder.h"

namespace quorvan {
namespace {

// Voice i gets program number i - 1 and the byte 0xB0 + i at offset 40 of its data, so voice 1
// holds 0 and 0xB1. The entry of each voice carries the same codes as the voice.
Document Voices(std::size_t count) {
  test::TestFile f;
  for (std::size_t i = 1; i <= count; ++i) {
    const Byte pc = static_cast<Byte>(i - 1);
    f.voices.push_back({"Voice " + std::to_string(i), 0, 0, pc, {{40, static_cast<Byte>(0xB0 + i)}}});
    f.entries.push_back({0, 0, pc, {}, 4, i});
  }
  return test::BuildDocument(f);
}

// Voice numbers count from 1 while VoicePos counts from 0. The bytes are copied out, so the result
// does not hang on the document's storage.
std::vector<Byte> Chunk(const Document& doc, std::size_t n) {
  const auto bytes = doc.image.Take(doc.index.VoicePos[n - 1], kVoiceChunkSpan);
  return {bytes.begin(), bytes.end()};
}

TEST(RenameVoice, StoresTheTrimmedNameZeroFilled) {
  struct Case {
    const char* answer;
    const char* stored;  // empty: nothing changes
  };
  // Spaces are trimmed at both ends but kept inside, and what is left is cut to 16 characters: the
  // 20 letters A to T are stored as A to P.
  const Case cases[] = {
      {"  Grand Piano  ", "Grand Piano"},
      {"ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOP"},
      {"ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOP"},
      {"   A  B   ", "A  B"},
      {"", ""},  // Cancel gives an empty answer
      {"     ", ""},
  };
  for (const Case& c : cases) {
    Document doc = Voices(2);
    const Document before = doc;
    // Starts as true so that an answer which changes nothing passes only if the call itself sets
    // it to false.
    bool changed = true;
    ASSERT_TRUE(RenameVoice(doc, 2, c.answer, changed).ok()) << c.answer;
    const std::string stored = c.stored;
    EXPECT_EQ(changed, !stored.empty()) << c.answer;
    if (stored.empty()) {
      EXPECT_EQ(doc, before) << c.answer;
      continue;
    }
    const Pos at = doc.index.VoiceData(2);
    // Image positions count from 1, so the last byte stands at Length() itself. The whole file is
    // walked to show that only the 16 bytes of the name field differ.
    for (Pos p = 1; p <= doc.image.Length(); ++p) {
      if (p < at || p >= at + 16) {
        EXPECT_EQ(doc.image.At(p), before.image.At(p)) << p;
      } else {
        // Bytes behind the name must be zero: "Grand Piano" fills places 0 to 10, and 11 to 15
        // read 0, with nothing left of the old name.
        const std::size_t k = p - at;
        EXPECT_EQ(doc.image.At(p), k < stored.size() ? Byte(stored[k]) : 0) << c.answer << " " << k;
      }
    }
    EXPECT_EQ(VoiceName(doc.image, doc.index, 2), stored);
    EXPECT_EQ(doc.index, before.index);
  }
}

TEST(RenameVoice, RefusesAVoiceOutsideTheFile) {
  Document doc = Voices(2);
  const Document before = doc;
  bool changed = true;
  EXPECT_FALSE(RenameVoice(doc, 3, "Name", changed).ok());
  EXPECT_FALSE(RenameVoice(doc, 0, "Name", changed).ok());
  EXPECT_FALSE(changed);
  EXPECT_EQ(doc, before);
}

// A control character anywhere in the answer, also beyond the 16 characters kept, refuses it.
TEST(RenameVoice, RefusesControlCharacters) {
  using namespace std::string_view_literals;
  // The sv suffix keeps the length of each literal; as a plain C string "a\0b" would end at the
  // zero and arrive as "a", a valid name.
  for (const std::string_view answer :
       {"a\tb"sv, "Line\n"sv, "\x1B[2J"sv, "Del\x7F"sv, "C1\x9B"sv, "ABCDEFGHIJKLMNOP\r"sv, "a\0b"sv}) {
    Document doc = Voices(2);
    const Document before = doc;
    bool changed = true;
    const Status s = RenameVoice(doc, 1, answer, changed);
    EXPECT_EQ(s.message(), "A voice name cannot hold control characters such as a tab, a line end or an escape.")
        << answer;
    EXPECT_FALSE(changed);
    EXPECT_EQ(doc, before) << answer;
  }
  bool changed = false;
  Document doc = Voices(2);
  EXPECT_TRUE(RenameVoice(doc, 1, "Caf\xE9 \xA0\xFF~", changed).ok());  // printable Latin-1 is a name
  EXPECT_EQ(VoiceName(doc.image, doc.index, 1), "Caf\xE9 \xA0\xFF~");
}

TEST(MoveVoice, FileOrderFollowsTheList) {
  struct Case {
    std::size_t count, from, to;
    std::vector<std::size_t> order;  // original voice numbers in the new order
  };
  // `to` is the place the voice has after the move, not the gap it is put in: moving 1 to 3 of
  // three gives 2, 3, 1.
  const Case cases[] = {
      {3, 1, 3, {2, 3, 1}},    {3, 3, 1, {3, 1, 2}},    {3, 2, 2, {1, 2, 3}},
      {4, 2, 3, {1, 3, 2, 4}}, {4, 4, 2, {1, 4, 2, 3}}, {2, 2, 1, {2, 1}},
  };
  for (const Case& c : cases) {
    Document doc = Voices(c.count);
    const Document before = doc;
    ASSERT_TRUE(MoveVoice(doc, c.from, c.to).ok());
    EXPECT_EQ(doc.image.Length(), before.image.Length());
    // Voice chunks all span the same number of bytes, so changing their order leaves every
    // recorded position valid. The fresh parse below confirms that the index still describes the
    // bytes.
    EXPECT_EQ(doc.index, before.index);
    const auto fresh = ParseFile(doc.image);
    ASSERT_TRUE(fresh.index) << fresh.error;
    EXPECT_EQ(*fresh.index, doc.index);
    for (std::size_t k = 1; k <= c.count; ++k) {
      EXPECT_EQ(Chunk(doc, k), Chunk(before, c.order[k - 1])) << c.from << "->" << c.to << " place " << k;
    }
    // Everything outside the voice chunks stays.
    const Pos first = before.index.VoicePos.front();
    const Pos end = before.index.VoicePos.back() + kVoiceChunkSpan;
    for (Pos p = 1; p <= doc.image.Length(); ++p) {
      if (p < first || p >= end) {
        EXPECT_EQ(doc.image.At(p), before.image.At(p)) << p;
      }
    }
  }
}

// A chunk of a kind the editor does not know may stand between two voices; the voices move
// around it and it stays in place.
TEST(MoveVoice, ForeignChunkBetweenVoicesStays) {
  Document built = Voices(3);
  const Pos gap = built.index.VoicePos[1];
  // A four-letter tag, the length 3, three bytes of data and a closing zero that the length does
  // not count.
  const std::vector<Byte> foreign = {'X', 'T', 'R', 'A', 0, 0, 0, 3, 7, 8, 9, 0};
  FileImage image = built.image;
  // Inserts in front of voice 2 and removes nothing. Voices 2 and 3 now stand 12 bytes further on,
  // so the old index no longer fits and the document is parsed again from the bytes.
  image.Splice(gap, 0, foreign);
  Document doc = test::ParseDocument(image.Bytes());
  const Document before = doc;
  ASSERT_TRUE(MoveVoice(doc, 1, 3).ok());
  for (std::size_t k = 1; k <= 3; ++k)
    EXPECT_EQ(Chunk(doc, k), Chunk(before, std::vector<std::size_t>{2, 3, 1}[k - 1]));
  const auto stays = doc.image.Take(gap, foreign.size());
  EXPECT_EQ(std::vector<Byte>(stays.begin(), stays.end()), foreign);
  const auto fresh = ParseFile(doc.image);
  ASSERT_TRUE(fresh.index) << fresh.error;
  EXPECT_EQ(*fresh.index, doc.index);
}

// After the move, number 3 means the former voice 1. The name must land in that chunk, and the
// chunk must still carry voice 1's own bytes.
TEST(MoveVoice, RenameAfterMoveRenamesTheMovedVoice) {
  Document doc = Voices(3);
  ASSERT_TRUE(MoveVoice(doc, 1, 3).ok());
  bool changed = false;
  ASSERT_TRUE(RenameVoice(doc, 3, "Moved", changed).ok());
  EXPECT_EQ(VoiceNames(doc.image, doc.index), (std::vector<std::string>{"Voice 2", "Voice 3", "Moved"}));
  EXPECT_EQ(doc.image.At(doc.index.VoiceData(3) + 26), 0);     // voice 1's program number
  EXPECT_EQ(doc.image.At(doc.index.VoiceData(3) + 40), 0xB1);  // and its own bytes
}

TEST(MoveVoice, RefusesPlacesOutsideTheFile) {
  Document doc = Voices(3);
  const Document before = doc;
  EXPECT_FALSE(MoveVoice(doc, 1, 4).ok());
  EXPECT_FALSE(MoveVoice(doc, 0, 2).ok());
  // Equal places do not excuse a number outside the file, although such a move would change
  // nothing.
  EXPECT_FALSE(MoveVoice(doc, 4, 4).ok());
  EXPECT_EQ(doc, before);
  Document empty = test::BlankDocument();
  const Document blank = empty;
  EXPECT_FALSE(MoveVoice(empty, 1, 1).ok());
  EXPECT_EQ(empty, blank);
}

// A block of voices lands, in its order, in front of the voice named, among the voices that
// stay; the chunks follow the list and nothing else changes.
TEST(MoveVoices, TheBlockLandsInFrontOfTheVoiceNamed) {
  struct Case {
    std::vector<std::size_t> numbers;
    std::size_t before;
    std::vector<std::size_t> order;  // original voice numbers in the new order
  };
  // With five voices, `before` may be 6, which puts the block behind the last one. The block
  // starts after the staying voices numbered below `before`: for {1, 3, 5} and 3 only voice 2 is
  // such a voice, so the block begins at place 2.
  const Case cases[] = {
      {{1, 2}, 6, {3, 4, 5, 1, 2}},    {{1, 2}, 5, {3, 4, 1, 2, 5}}, {{4, 5}, 1, {4, 5, 1, 2, 3}},
      {{1, 3, 5}, 3, {2, 1, 3, 5, 4}},  // `before` in the block: behind the voices in front of it that stay
      {{2, 4}, 6, {1, 3, 5, 2, 4}},    {{2, 3}, 2, {1, 2, 3, 4, 5}}, {{2, 3}, 4, {1, 2, 3, 4, 5}},
      {{1, 5}, 3, {2, 1, 5, 3, 4}},
  };
  for (const Case& c : cases) {
    Document doc = Voices(5);
    const Document before = doc;
    ASSERT_TRUE(MoveVoices(doc, c.numbers, c.before).ok());
    EXPECT_EQ(doc.index, before.index);
    EXPECT_EQ(doc.image.Length(), before.image.Length());
    for (std::size_t k = 1; k <= 5; ++k)
      EXPECT_EQ(Chunk(doc, k), Chunk(before, c.order[k - 1])) << c.before << " " << k;
    // MovedBlockStart gives a place counted from 1, hence the start - 1 when indexing `order`.
    const std::size_t start = MovedBlockStart(c.numbers, c.before);
    for (std::size_t i = 0; i < c.numbers.size(); ++i) EXPECT_EQ(c.order[start - 1 + i], c.numbers[i]) << c.before;
  }
}

// A drag of one voice onto another moves it exactly as the single move does, every pair.
TEST(MoveVoices, OneVoiceDroppedMovesAsTheSingleMove) {
  for (std::size_t pressed = 1; pressed <= 4; ++pressed) {
    for (std::size_t target = 1; target <= 4; ++target) {
      Document single = Voices(4);
      Document block = single;
      ASSERT_TRUE(MoveVoice(single, pressed, target).ok());
      const std::vector<std::size_t> one{pressed};
      // Dropping downwards has to name the voice behind the target: 1 onto 3 needs 4 here, because
      // voices 2 and 3 must both end up in front. Upwards the target itself is named.
      const std::size_t before = DropBefore(pressed, target);
      ASSERT_TRUE(MoveVoices(block, one, before).ok());
      EXPECT_EQ(block, single) << pressed << "->" << target;
      EXPECT_EQ(MovedBlockStart(one, before), target);
    }
  }
}

// In turn: descending numbers, a repeat, a number past the last voice, number 0, `before` as 0,
// and `before` as 5, one beyond the end position 4 of a file of three.
TEST(MoveVoices, RefusesNumbersOutOfOrderOrOutsideTheFile) {
  const struct {
    std::vector<std::size_t> numbers;
    std::size_t before;
  } cases[] = {{{2, 1}, 1}, {{2, 2}, 1}, {{1, 4}, 1}, {{0}, 1}, {{1}, 0}, {{1}, 5}};
  for (const auto& c : cases) {
    Document doc = Voices(3);
    const Document before = doc;
    EXPECT_FALSE(MoveVoices(doc, c.numbers, c.before).ok()) << c.before;
    EXPECT_EQ(doc, before);
  }
}

}  // namespace
}  // namespace quorvan
