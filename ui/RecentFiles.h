#pragma once
// The files last opened or saved in the main window, newest first, kept in the user's settings
// for File > Open Recent.
#include <QStringList>

namespace quorvan::ui {

inline constexpr int kRecentFiles = 10;

// The kept files, newest first, at most kRecentFiles.
QStringList RecentFiles();
// `path` (made absolute) goes to the front, once; the oldest beyond kRecentFiles is dropped.
void AddRecentFile(const QString& path);
// `path` is dropped (it could not be opened).
void ForgetRecentFile(const QString& path);

}  // namespace quorvan::ui
