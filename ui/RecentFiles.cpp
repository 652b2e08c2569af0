#include "RecentFiles.h"

#include <QFileInfo>

#include "UserSettings.h"

namespace quorvan::ui {
namespace {

const QString kRecentKey = QStringLiteral("recent/files");

void Keep(const QStringList& files) { UserSettings().setValue(kRecentKey, files); }

}  // namespace

QStringList RecentFiles() { return UserSettings().value(kRecentKey).toStringList().mid(0, kRecentFiles); }

void AddRecentFile(const QString& path) {
  const QString absolute = QFileInfo(path).absoluteFilePath();
  QStringList files = RecentFiles();
  files.removeAll(absolute);
  files.prepend(absolute);
  Keep(files.mid(0, kRecentFiles));
}

void ForgetRecentFile(const QString& path) {
  QStringList files = RecentFiles();
  files.removeAll(QFileInfo(path).absoluteFilePath());
  Keep(files);
}

}  // namespace quorvan::ui
