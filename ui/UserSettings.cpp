#include "UserSettings.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "app/Startup.h"

namespace quorvan::ui {
namespace {

QString portableFile;  // empty: not a portable copy

// Beside Qt's record, the window's frame and size as they were kept: whether they still fit a
// screen.
QString FrameKey(const QString& key) { return key + QStringLiteral("Frame"); }
QString SizeKey(const QString& key) { return key + QStringLiteral("Size"); }

// The usable part of the screen that a window of `frame` would be on.
QRect ScreenAt(const QRect& frame) {
  const QScreen* screen = QGuiApplication::screenAt(frame.center());
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->availableGeometry() : QRect();
}

}  // namespace

// An INI file, never the Windows registry: the portable copy's, else the one in the user's
// settings folder beside settings.ini.
QSettings UserSettings() {
  if (!portableFile.isEmpty()) return QSettings(portableFile, QSettings::IniFormat);
  return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Quorvan"), QStringLiteral("Quorvan"));
}

void UseSettingsOf(const StartupFolders& folders) {
  // Qt's own conversion of the path: UTF-16 as it is on Windows, UTF-8 elsewhere.
  portableFile = IsPortable(folders) ? QFileInfo(WindowSettingsFile(folders)).absoluteFilePath() : QString();
}

// Qt's own record of a window's geometry keeps the size a maximised window returns to. It is
// used only where the window, as it was, lies whole on a screen as the screens are now; a kept
// size that still fits the screen is used without its place; a size kept on a larger screen or
// at a smaller scale is not used at all.
bool RestorePlace(QWidget& window, const QString& key) {
  const QSettings settings = UserSettings();
  const QByteArray place = settings.value(key).toByteArray();
  const QRect frame = settings.value(FrameKey(key)).toRect();
  const QSize size = settings.value(SizeKey(key)).toSize();
  const QSize smallest = window.minimumSizeHint().expandedTo(window.minimumSize());
  const QRect screen = ScreenAt(frame);
  if (place.isEmpty() || !frame.isValid() || !size.isValid() || frame.width() > screen.width() ||
      frame.height() > screen.height() || size.width() < smallest.width() || size.height() < smallest.height()) {
    return false;
  }
  if (screen.contains(frame)) return window.restoreGeometry(place);
  window.resize(size);
  return false;
}

void SavePlace(const QWidget& window, const QString& key) {
  QSettings settings = UserSettings();
  settings.setValue(key, window.saveGeometry());
  const bool maximised = window.isMaximized();
  settings.setValue(FrameKey(key), maximised ? window.normalGeometry() : window.frameGeometry());
  settings.setValue(SizeKey(key), maximised ? window.normalGeometry().size() : window.size());
}

}  // namespace quorvan::ui
