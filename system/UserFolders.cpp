// POSIX: the XDG base and user directories, from the environment and user-dirs.dirs.
#include "UserFolders.h"

#include <cstdlib>
#include <fstream>
#include <string>

namespace quorvan {
namespace {

// A variable that is unset, empty or holds a relative path gives an empty path, so the callers
// have one case to test for all three.
std::filesystem::path Environment(const char* name) {
  const char* value = std::getenv(name);
  return value && *value == '/' ? std::filesystem::path(value) : std::filesystem::path();
}

std::filesystem::path ConfigHome() {
  if (std::filesystem::path config = Environment("XDG_CONFIG_HOME"); !config.empty()) return config;
  const std::filesystem::path home = Environment("HOME");
  // An unknown home is passed on as empty: joined with ".config" it would become a relative path,
  // resolved against whatever the working directory is.
  return home.empty() ? home : home / ".config";
}

std::filesystem::path DataHome() {
  if (std::filesystem::path data = Environment("XDG_DATA_HOME"); !data.empty()) return data;
  const std::filesystem::path home = Environment("HOME");
  return home.empty() ? home : home / ".local" / "share";
}

bool IsFolder(const std::filesystem::path& path) {
  // With an error_code the query does not throw; a path that cannot be examined counts as no
  // folder.
  std::error_code ec;
  return !path.empty() && std::filesystem::is_directory(path, ec);
}

// XDG_DOCUMENTS_DIR="$HOME/..." or ="/..." in user-dirs.dirs; empty when not set there.
std::filesystem::path UserDirsDocuments(const std::filesystem::path& home) {
  std::ifstream in(ConfigHome() / "user-dirs.dirs");
  const std::string key = "XDG_DOCUMENTS_DIR=\"";
  for (std::string line; std::getline(in, line);) {
    // The size test keeps the key's own opening quote from passing as the closing one, on a line
    // that ends right after it.
    if (line.rfind(key, 0) != 0 || line.size() < key.size() + 1 || line.back() != '"') continue;
    std::string value = line.substr(key.size(), line.size() - key.size() - 1);
    // The slash is dropped with "$HOME", since joining an absolute path would replace the home
    // folder: "$HOME/Docs" under /home/u gives /home/u/Docs.
    if (value.rfind("$HOME/", 0) == 0) return home.empty() ? home : home / value.substr(6);
    if (!value.empty() && value.front() == '/') return value;
  }
  return {};
}

}  // namespace

std::filesystem::path UserSettingsFolder() {
  const std::filesystem::path config = ConfigHome();
  return config.empty() ? config : config / "Quorvan";
}

std::filesystem::path UserDataFolder() {
  const std::filesystem::path data = DataHome();
  return data.empty() ? data : data / "Quorvan";
}

std::filesystem::path DocumentsFolder() {
  const std::filesystem::path home = Environment("HOME");
  // A folder that is set but does not exist is passed over.
  if (std::filesystem::path documents = UserDirsDocuments(home); IsFolder(documents)) return documents;
  if (IsFolder(home / "Documents")) return home / "Documents";
  return home;
}

}  // namespace quorvan
