#include "SoundStore.h"
#include "app/UserFolders.h"

namespace quorvan {

std::filesystem::path DefaultStoreFile() {
  const std::filesystem::path folder = UserDataFolder();
  return folder.empty() ? folder : folder / "sounds.sqlite";
}

}  // namespace quorvan
