#pragma once
// Start-up without windows: settings.ini beside the program, the default model, the two
// blank panes.
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "Pane.h"

namespace quorvan {

inline constexpr std::string_view kSettingsFile = "settings.ini";

// The first line of a text file without its line end (it ends at the first CR or LF);
// nullopt when the file does not exist, cannot be read or is empty (has no first line).
std::optional<std::string> ReadFirstLine(const std::filesystem::path& file);

// DefaultModel from the first line of settings.ini (nullopt: no file, or no line in it):
// "S650" and "PSR-S650" give "PSR-S650", any other text (case and blanks count)
// "PSR-A2000"; no line gives "PSR-S650".
std::string DefaultModelFrom(const std::optional<std::string>& firstLine);

// A pane holding the blank file, converted to PSR-A2000 unless `model` is "PSR-S650".
Pane BlankPane(std::string_view model);

struct StartupState {
  std::string LastPath;      // the program folder with a trailing separator
  std::string DefaultModel;  // "PSR-S650" or "PSR-A2000"
  std::array<Pane, 2> panes;
};

// Reads settings.ini in `programFolder` and builds both blank panes.
StartupState StartUp(const std::filesystem::path& programFolder);

}  // namespace quorvan
