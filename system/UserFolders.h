#pragma once
// The user's own folders: where an installed program finds its settings (its own folder is
// not writable for the user) and where the file dialogs start.
#include <filesystem>

namespace quorvan {

// The folder of Quorvan's settings in the user's profile: %APPDATA%\Quorvan on Windows,
// $XDG_CONFIG_HOME/Quorvan (~/.config/Quorvan) elsewhere. Empty when the profile is unknown.
std::filesystem::path UserSettingsFolder();

// The folder of Quorvan's data kept for the user (the store of the sounds' tags):
// %APPDATA%\Quorvan on Windows, $XDG_DATA_HOME/Quorvan (~/.local/share/Quorvan) elsewhere.
// Empty when the profile is unknown.
std::filesystem::path UserDataFolder();

// The user's documents folder: the known Documents folder on Windows; elsewhere the
// XDG_DOCUMENTS_DIR of user-dirs.dirs, else ~/Documents when it exists, else the home
// folder. Empty when none is known.
std::filesystem::path DocumentsFolder();

}  // namespace quorvan
