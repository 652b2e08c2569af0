#include "UserSettings.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace quorvan::ui {
namespace {

// Beside Qt's record, the window's frame as it was kept: whether it still fits a screen.
QString FrameKey(const QString& key) { return key + QStringLiteral("Frame"); }

// Whether a window of `frame` (its frame, as kept) lies whole on the usable part of a screen
// as the screens are now, and is at least as large as `smallest`.
bool FitsAScreen(const QRect& frame, const QSize& smallest) {
  if (!frame.isValid() || frame.width() < smallest.width() || frame.height() < smallest.height()) return false;
  const QScreen* screen = QGuiApplication::screenAt(frame.center());
  return screen != nullptr && screen->availableGeometry().contains(frame);
}

}  // namespace

// An INI file in the user's settings folder beside settings.ini (%APPDATA%\Quorvan\Quorvan.ini,
// ~/.config/Quorvan/Quorvan.ini), not the Windows registry.
QSettings UserSettings() {
  return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Quorvan"), QStringLiteral("Quorvan"));
}

// Qt's own record of a window's geometry keeps the size a maximised window returns to. It is
// used only where the window, as it was, fits a screen as the screens are now: a place kept on
// a larger screen or at a smaller scale is forgotten rather than squeezed or moved.
bool RestorePlace(QWidget& window, const QString& key) {
  const QSettings settings = UserSettings();
  const QByteArray place = settings.value(key).toByteArray();
  const QSize smallest = window.minimumSizeHint().expandedTo(window.minimumSize());
  if (place.isEmpty() || !FitsAScreen(settings.value(FrameKey(key)).toRect(), smallest)) return false;
  return window.restoreGeometry(place);
}

void SavePlace(const QWidget& window, const QString& key) {
  QSettings settings = UserSettings();
  settings.setValue(key, window.saveGeometry());
  settings.setValue(FrameKey(key), window.isMaximized() ? window.normalGeometry() : window.frameGeometry());
}

}  // namespace quorvan::ui
