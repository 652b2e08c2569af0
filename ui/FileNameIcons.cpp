#include "FileNameIcons.h"

#include <QMimeDatabase>

namespace quorvan::ui {
namespace {

// The type of a file by the pattern its name matches; a name that matches none gives the
// generic type, whatever the file holds.
QMimeType NameType(const QFileInfo& info) {
  return QMimeDatabase().mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
}

}  // namespace

FileNameIcons::FileNameIcons() {
  setOptions(DontUseCustomDirectoryIcons);  // those are read from a file inside each folder
}

QIcon FileNameIcons::icon(const QFileInfo& info) const {
  if (info.isRoot()) return icon(Drive);
  if (info.isDir()) return icon(Folder);
  const QIcon named = QIcon::fromTheme(NameType(info).iconName());
  return named.isNull() ? icon(File) : named;
}

QString FileNameIcons::type(const QFileInfo& info) const {
  if (!info.isFile()) return QFileIconProvider::type(info);  // drive, folder, link, other: no content read
  const QMimeType named = NameType(info);
  return named.comment().isEmpty() ? named.name() : named.comment();
}

}  // namespace quorvan::ui
