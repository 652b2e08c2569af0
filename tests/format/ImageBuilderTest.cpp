#include <gtest/gtest.h>

#include <functional>

#include "format/ImageBuilder.h"
#include "tests/support/MemorySource.h"

namespace quorvan {
namespace {

using Bytes = std::vector<Byte>;

FileImage WithRoom(const Bytes& bytes, std::size_t room) {
  ImageBytes b;
  b.reserve(bytes.size() + room);
  b.assign(bytes.begin(), bytes.end());
  return FileImage(std::move(b));
}

// The same pieces give the same bytes whether they are moved within the image's storage or
// copied into new storage; only the storage tells the two apart.
TEST(ImageBuilder, SameBytesInPlaceAndInNewStorage) {
  const Bytes old = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  const Bytes fresh = {0xA, 0xB, 0xC};
  const Bytes expect = {1, 2, 0xA, 0xB, 0xC, 3, 4, 5, 0, 0, 7, 8, 9, 10, 0xA};
  struct Case {
    std::size_t room;
    bool inPlace;
  };
  for (const Case c : {Case{0, false}, Case{4, false}, Case{5, true}, Case{64, true}}) {
    FileImage image = WithRoom(old, c.room);
    const Byte* storage = image.Bytes().data();
    ImageBuilder out(image);
    out.AddRange(image, 1, 3);
    out.Add(fresh);
    out.AddRange(image, 3, 6);  // 3 4 5
    out.AddZeros(2);            // 6 is dropped
    out.AddRange(image, 7, 11);
    out.Add(std::span(fresh).first(1));
    EXPECT_EQ(out.Size(), expect.size());
    out.BuildInto(image);
    EXPECT_EQ(image.Bytes(), expect) << c.room;
    EXPECT_EQ(image.Bytes().data() == storage, c.inPlace) << c.room;
  }
}

// Pieces that cannot be put in place back to front go into new storage: a range moved in
// front of old bytes still to be taken, or new bytes that are the image's own.
TEST(ImageBuilder, NewStorageWhenPiecesCannotMoveInPlace) {
  const Bytes old = {1, 2, 3, 4, 5, 6};
  {
    FileImage image = WithRoom(old, 16);
    const Byte* storage = image.Bytes().data();
    ImageBuilder out(image);
    out.AddRange(image, 4, 7);  // the tail first, over the head's bytes
    out.AddRange(image, 1, 4);
    out.BuildInto(image);
    EXPECT_EQ(image.Bytes(), (Bytes{4, 5, 6, 1, 2, 3}));
    EXPECT_NE(image.Bytes().data(), storage);
  }
  {
    FileImage image = WithRoom(old, 16);
    const Byte* storage = image.Bytes().data();
    ImageBuilder out(image);
    out.Add(image.Take(5, 2));  // the image's own bytes handed in as new ones
    out.AddRange(image, 1, 7);
    out.BuildInto(image);
    EXPECT_EQ(image.Bytes(), (Bytes{5, 6, 1, 2, 3, 4, 5, 6}));
    EXPECT_NE(image.Bytes().data(), storage);
  }
  {
    FileImage image = WithRoom(old, 16);
    FileImage other(Bytes{9, 9});
    ImageBuilder out(image);
    EXPECT_THROW(out.AddRange(image, 5, 9), std::out_of_range);
    EXPECT_THROW(out.BuildInto(other), std::logic_error);
  }
}

// Positions 5..14 of 20 counted bytes stay in the source: in place or in new storage, the
// rebuild gives the bytes it gives on the whole image, the unread parts moving with the
// ranges that hold them (new storage leaves them untouched, fresh).
TEST(ImageBuilder, UnreadPartsMoveWithTheirRanges) {
  Bytes file;
  for (Byte b = 1; b <= 20; ++b) file.push_back(b);
  const Bytes fresh = {0xA, 0xB, 0xC};
  struct Case {
    const char* name;
    std::function<void(ImageBuilder&, const FileImage&)> pieces;
    std::vector<UnreadPart> expect;
  };
  const Case cases[] = {
      {"bytes in front: the part moves up",
       [&](ImageBuilder& out, const FileImage& image) {
         out.AddRange(image, 1, 3);
         out.Add(fresh);
         out.AddRange(image, 3, 21);
       },
       {{8, 10, 4}}},
      {"bytes inside: the part splits",
       [&](ImageBuilder& out, const FileImage& image) {
         out.AddRange(image, 1, 9);
         out.AddZeros(2);
         out.AddRange(image, 9, 21);
       },
       {{5, 4, 4}, {11, 6, 8}}},
      {"a range of it dropped, the rest moved down",
       [&](ImageBuilder& out, const FileImage& image) {
         out.AddRange(image, 1, 4);
         out.AddRange(image, 10, 21);
         out.Add(fresh);
       },
       {{4, 5, 9}}},
      {"the part dropped", [&](ImageBuilder& out, const FileImage& image) { out.AddRange(image, 15, 21); }, {}},
  };
  for (const auto& c : cases) {
    for (const std::size_t room : {std::size_t{0}, std::size_t{16}}) {
      FileImage image = test::WithUnread(file, {{5, 10, 4}}, nullptr, room);
      FileImage whole = WithRoom(file, room);
      ImageBuilder out(image), plain(whole);
      c.pieces(out, image);
      c.pieces(plain, whole);
      out.BuildInto(image);
      plain.BuildInto(whole);
      EXPECT_EQ(image.Unread(), c.expect) << c.name << ", room " << room;
      EXPECT_EQ(test::Whole(image), whole.Bytes()) << c.name << ", room " << room;
    }
  }
}

// Bytes of another image are taken only when that image holds them all.
TEST(ImageBuilder, RangesOfAnotherImageMustBeRead) {
  const Bytes file = {1, 2, 3, 4, 5, 6};
  const FileImage other = test::WithUnread(file, {{3, 2, 2}});
  FileImage image(file);
  ImageBuilder out(image);
  EXPECT_THROW(out.AddRange(other, 1, 3), std::logic_error);
}

}  // namespace
}  // namespace quorvan
