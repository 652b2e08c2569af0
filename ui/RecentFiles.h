#pragma once
// The files last opened or saved in the main window, newest first, kept in the user's settings
// for File > Open Recent.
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

}  // namespace quorvan::ui
