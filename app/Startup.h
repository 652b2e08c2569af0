#pragma once
// Start-up without windows: settings.ini, the default model, the folder the dialogs start in,
// the two blank panes.
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "Pane.h"

namespace quorvan {

inline constexpr std::string_view kSettingsFile = "settings.ini";
inline constexpr std::string_view kWindowSettingsFile = "Quorvan.ini";

// The first line of a text file without its line end (it ends at the first CR or LF);
// nullopt when the file does not exist, cannot be read or is empty (has no first line).
std::optional<std::string> ReadFirstLine(const std::filesystem::path& file);

// DefaultModel from the first line of settings.ini (nullopt: no file, or no line in it):
// "S650" and "PSR-S650" give "PSR-S650", any other text (case and blanks count)
// "PSR-A2000"; no line gives "PSR-S650".
std::string DefaultModelFrom(const std::optional<std::string>& firstLine);

// A pane holding the blank file of `model` (the PSR-S650 blank file, converted for PSR-A2000).
Pane BlankPane(Model model);

// Where start-up looks. settings.ini beside the program makes a portable copy and is read
// first; an installed program's folder is not the user's to write, so its settings.ini lives
// in the user's settings folder. The dialogs start in the documents folder.
struct StartupFolders {
  StartupFolders(std::filesystem::path programFolder, std::filesystem::path userSettingsFolder = {},
                 std::filesystem::path documentsFolder = {})
      : program(std::move(programFolder)),
        userSettings(std::move(userSettingsFolder)),
        documents(std::move(documentsFolder)) {}
  std::filesystem::path program;
  std::filesystem::path userSettings;  // empty: none
  std::filesystem::path documents;     // empty: the dialogs start in the program folder
};

// The user's: this program's folder, UserSettingsFolder() and DocumentsFolder().
StartupFolders UserStartupFolders(const std::filesystem::path& programFolder);

// settings.ini in the program folder when a file of that name is there, else the one in the
// user's settings folder (which may not exist).
std::filesystem::path SettingsFile(const StartupFolders& folders);

// A portable copy: settings.ini is beside the program (or the user has no settings folder).
// Then everything the windows keep (the library's folder, window places, recent files) is
// kept beside it too, in WindowSettingsFile, and nothing in the user's settings folder.
bool IsPortable(const StartupFolders& folders);

// The file of what the windows keep: Quorvan.ini in the folder of SettingsFile(folders).
std::filesystem::path WindowSettingsFile(const StartupFolders& folders);

struct StartupState {
  std::string LastPath;      // the documents (else program) folder with a trailing separator
  std::string DefaultModel;  // "PSR-S650" or "PSR-A2000"
  std::array<Pane, 2> panes;
};

// Reads SettingsFile(folders) and builds both blank panes.
StartupState StartUp(const StartupFolders& folders);

}  // namespace quorvan
