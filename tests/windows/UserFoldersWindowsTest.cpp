// The user's folders are the profile's known folders.
#include <gtest/gtest.h>

#include <cstdlib>

#include "system/UserFolders.h"

namespace quorvan {
namespace {

TEST(UserFolders, RoamingAppDataAndDocuments) {
  const wchar_t* appData = ::_wgetenv(L"APPDATA");
  ASSERT_NE(appData, nullptr);
  EXPECT_TRUE(std::filesystem::equivalent(UserSettingsFolder().parent_path(), appData));
  EXPECT_EQ(UserSettingsFolder().filename(), L"Quorvan");
  EXPECT_TRUE(std::filesystem::is_directory(DocumentsFolder()));
}

}  // namespace
}  // namespace quorvan
