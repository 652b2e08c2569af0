// Windows: the known folders of the user's profile.
#include <windows.h>
#include <shlobj.h>

#include "UserFolders.h"

namespace quorvan {
namespace {

std::filesystem::path KnownFolder(REFKNOWNFOLDERID id) {
  PWSTR path = nullptr;
  std::filesystem::path folder;
  // The folder takes its own copy of the text, because the buffer is freed next, whether the call
  // succeeded or not.
  if (SUCCEEDED(::SHGetKnownFolderPath(id, 0, nullptr, &path))) folder = path;
  ::CoTaskMemFree(path);
  return folder;
}

}  // namespace

std::filesystem::path UserSettingsFolder() {
  const std::filesystem::path appData = KnownFolder(FOLDERID_RoamingAppData);
  return appData.empty() ? appData : appData / L"Quorvan";
}

// Settings and data share one folder here, so their files must not have the same names.
std::filesystem::path UserDataFolder() { return UserSettingsFolder(); }

std::filesystem::path DocumentsFolder() { return KnownFolder(FOLDERID_Documents); }

}  // namespace quorvan
