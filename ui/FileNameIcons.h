#pragma once
// Icons and type names for the file dialogs, taken from a file's name and kind alone. Qt's
// own provider reads the first bytes of files whose name says nothing, on the thread that
// asks; a file that blocks on reading (/proc/kmsg) then hangs the window for good.
#include <QFileIconProvider>

namespace quorvan::ui {

class FileNameIcons final : public QFileIconProvider {
 public:
  FileNameIcons();
  using QFileIconProvider::icon;
  QIcon icon(const QFileInfo& info) const override;
  QString type(const QFileInfo& info) const override;
};

}  // namespace quorvan::ui
