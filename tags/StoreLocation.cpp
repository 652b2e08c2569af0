/*
 * Builds the default path of the sound store and turns a file path into one absolute, normalised
 * UTF-8 spelling.
 */
#include "SoundStore.h"
#include "system/UserFolders.h"
#include "system/Utf8Path.h"

namespace quorvan {

std::filesystem::path DefaultStoreFile() {
  const std::filesystem::path folder = UserDataFolder();
  // With no user data folder the result stays empty instead of becoming a file relative to the
  // working directory.
  return folder.empty() ? folder : folder / "sounds.sqlite";
}

std::string KeptPathKey(const std::filesystem::path& file) {
  std::filesystem::path path = file;
#ifdef _WIN32
  // Without the long-path prefix first: the standard library takes "\\?" for a root name.
  const std::wstring& text = file.native();
  if (text.starts_with(LR"(\\?\UNC\)")) {
    // Eight characters go, so `\\?\UNC\server\share` becomes `\\server\share`.
    path = LR"(\\)" + text.substr(8);
  } else if (text.starts_with(LR"(\\?\)")) {
    path = text.substr(4);
  }
#endif
  // The error code keeps `absolute` from throwing; on failure the path as given is normalised
  // instead.
  std::error_code ec;
  const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
  return Utf8Text((ec ? path : absolute).lexically_normal().make_preferred());
}

}  // namespace quorvan
