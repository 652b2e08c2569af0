#pragma once
// The user's own settings of the windows (the library's folder, where each window was): Qt's
// settings of the user, under the program's name, in an INI file.
#include <QSettings>
#include <QString>

class QWidget;

namespace quorvan {
struct StartupFolders;
}

namespace quorvan::ui {

// The settings the windows keep: Qt's INI file of the user under the program's name
// (%APPDATA%\Quorvan\Quorvan.ini, ~/.config/Quorvan/Quorvan.ini), or a portable copy's
// Quorvan.ini beside its settings.ini once UseSettingsOf has seen one.
QSettings UserSettings();

// Before any window reads its settings: a portable copy (IsPortable) keeps them in its own
// WindowSettingsFile from here on.
void UseSettingsOf(const StartupFolders& folders);

// The size and place of `window` (maximised or not) as kept under `key` (true). A kept place
// that no longer lies whole on a screen (the screens or the scale changed) is not used, nor a
// kept size larger than the screen or smaller than the window can be: the window keeps the
// size it has, or takes the kept size alone (false). Before the window is first shown.
bool RestorePlace(QWidget& window, const QString& key);
// Keeps the size and place of `window` under `key`, for the next time it opens.
void SavePlace(const QWidget& window, const QString& key);

}  // namespace quorvan::ui
