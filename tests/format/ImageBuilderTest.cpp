#include <gtest/gtest.h>

#include "format/ImageBuilder.h"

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

}  // namespace
}  // namespace quorvan
