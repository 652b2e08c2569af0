#pragma once
// The files last opened or saved in the main window, newest first, kept in the user's settings
// for File > Open Recent. They are written to the settings file on a thread beside the window's.
#include <string>
#include <vector>

namespace quorvan::ui {

inline constexpr int kRecentFiles = 10;

// The kept files (paths as the panes hold them), newest first, at most kRecentFiles. Kept as
// their bytes, whatever they are.
std::vector<std::string> RecentFiles();
// `path` (made absolute) goes to the front, once; the oldest beyond kRecentFiles is dropped.
void AddRecentFile(const std::string& path);
// `path` is dropped (it could not be opened).
void ForgetRecentFile(const std::string& path);
// Until the settings file holds the list as the last change left it.
void WaitForRecentFiles();

}  // namespace quorvan::ui
