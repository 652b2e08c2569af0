#pragma once
// The user's settings (and data) of a window test go to a folder of the test program's own, made for the
// run and removed after it: no test reads or writes the settings of the user who runs it, nor
// those another test left behind.
#include <QSettings>
#include <QTemporaryDir>
#include <QtGlobal>

namespace quorvan::ui::test {

inline const QTemporaryDir& PrivateSettingsFolder() {
  static const QTemporaryDir folder;
  return folder;
}

// Set before main runs, so before the first use of the settings (an INI file on every system).
// The user's data folder, where the library keeps its store of tags, is the same folder.
inline const bool kPrivateSettings = [] {
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, PrivateSettingsFolder().path());
  qputenv("XDG_DATA_HOME", PrivateSettingsFolder().path().toLocal8Bit());
  qputenv("APPDATA", PrivateSettingsFolder().path().toLocal8Bit());
  return true;
}();

}  // namespace quorvan::ui::test
