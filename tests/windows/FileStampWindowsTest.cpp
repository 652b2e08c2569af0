// A file's stamp tells apart writes within the same second, as the library needs to see a
// file rewritten at the same size since it read it.
#include <gtest/gtest.h>

#include <windows.h>

#include "system/FileStamp.h"
#include "tests/support/TempDir.h"

namespace quorvan {
namespace {

bool SetWriteTime(const std::filesystem::path& file, std::uint64_t ticks) {
  HANDLE h = ::CreateFileW(file.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                           OPEN_EXISTING, 0, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  const FILETIME time{static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
  const bool done = ::SetFileTime(h, nullptr, nullptr, &time);
  ::CloseHandle(h);
  return done;
}

TEST(FileStamp, WritesWithinOneSecondDiffer) {
  test::TempDir dir;
  const std::filesystem::path file = dir / "a.yep";
  test::WriteText(file, "EVHD");
  constexpr std::uint64_t kSecond = 10'000'000;                     // 100 ns ticks
  constexpr std::uint64_t kWholeSecond = 13'400'000'000 * kSecond;  // in 2025
  FileStamp first, second, again;
  ASSERT_TRUE(SetWriteTime(file, kWholeSecond + kSecond / 10));
  ASSERT_FALSE(StampOf(file, first));
  ASSERT_TRUE(SetWriteTime(file, kWholeSecond + kSecond / 2));
  ASSERT_FALSE(StampOf(file, second));
  ASSERT_FALSE(StampOf(file, again));
  EXPECT_EQ(first.size, 4u);
  EXPECT_NE(first, second);
  EXPECT_EQ(second, again);
}

TEST(FileStamp, AMissingFileIsAnError) {
  test::TempDir dir;
  FileStamp stamp;
  EXPECT_TRUE(StampOf(dir / "absent.yep", stamp));
}

}  // namespace
}  // namespace quorvan
