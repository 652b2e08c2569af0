#include "SoundStore.h"
#include "system/UserFolders.h"

namespace quorvan {

std::filesystem::path DefaultStoreFile() {
  const std::filesystem::path folder = UserDataFolder();
  return folder.empty() ? folder : folder / "sounds.sqlite";
}

}  // namespace quorvan
