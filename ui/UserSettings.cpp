#include "UserSettings.h"

#include <QWidget>

namespace quorvan::ui {

// An INI file in the user's settings folder beside settings.ini (%APPDATA%\Quorvan\Quorvan.ini,
// ~/.config/Quorvan/Quorvan.ini), not the Windows registry.
QSettings UserSettings() {
  return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Quorvan"), QStringLiteral("Quorvan"));
}

// Qt's own record of a window's geometry: it brings a window kept on a screen that is gone
// back onto one, and keeps the size a maximised window returns to.
bool RestorePlace(QWidget& window, const QString& key) {
  const QByteArray place = UserSettings().value(key).toByteArray();
  return !place.isEmpty() && window.restoreGeometry(place);
}

void SavePlace(const QWidget& window, const QString& key) { UserSettings().setValue(key, window.saveGeometry()); }

}  // namespace quorvan::ui
