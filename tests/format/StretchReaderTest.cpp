#include <gtest/gtest.h>

#include <system_error>

#include "format/StretchReader.h"
#include "tests/support/MemorySource.h"

namespace quorvan {
namespace {

// A stretch of 600000 bytes of which the middle stays in the file: reads anywhere, in any
// order, across the edges of the unread part, give the file's bytes.
TEST(StretchReader, GivesTheFileBytesInMemoryOrNot) {
  std::vector<Byte> file(600100);
  for (std::size_t i = 0; i < file.size(); ++i) file[i] = static_cast<Byte>(i * 7 + i / 251);
  const FileImage image = test::WithUnread(file, {{100001, 300000, 100000}});
  StretchReader reader(image, 101, 600000);  // stretch offset k is file offset 100 + k
  struct Read {
    std::uint64_t at;
    std::size_t n;
  };
  const Read reads[] = {
      {0, 32},           // in memory
      {399990, 2000},    // across the end of the part
      {399000, 32},      // backwards, in the same window
      {99900, 200},      // across its start
      {250000, 300000},  // longer than a window, through the end
      {150000, 10},      // inside
      {599990, 100},     // past the end: what exists
      {600000, 5},
  };
  for (const Read& r : reads) {
    const auto got = reader.Bytes(r.at, r.n);
    const std::size_t n =
        static_cast<std::size_t>(std::min<std::uint64_t>(r.n, 600000 - std::min<std::uint64_t>(r.at, 600000)));
    ASSERT_EQ(got.size(), n) << r.at;
    EXPECT_TRUE(std::equal(got.begin(), got.end(), file.begin() + 100 + static_cast<std::ptrdiff_t>(r.at))) << r.at;
  }
}

TEST(StretchReader, AFileThatChangedThrows) {
  const std::vector<Byte> file(1000, 5);
  auto source = std::make_shared<test::MemorySource>(file);
  const FileImage image = test::WithUnread(file, {{101, 800, 100}}, source);
  StretchReader reader(image, 1, 1000);
  EXPECT_EQ(reader.Bytes(0, 50).size(), 50u);  // in memory: no read of the file
  source->Change(500);
  try {
    reader.Bytes(500, 10);
    ADD_FAILURE() << "no throw";
  } catch (const std::system_error& e) {
    EXPECT_EQ(e.code(), BackingFileChanged());
  }
}

}  // namespace
}  // namespace quorvan
