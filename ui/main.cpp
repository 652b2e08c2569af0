// The editor: quorvan [LEFT.yep [RIGHT.yep]]
#include <QApplication>
#include <QIcon>

#include "QtDialogs.h"
#include "Quorvan.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Quorvan"));
  QApplication::setApplicationVersion(QStringLiteral(QUORVAN_VERSION));
  QApplication::setDesktopFileName(QStringLiteral("quorvan"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/quorvan.svg")));

  quorvan::ui::QtDialogs dialogs;
  quorvan::ui::Quorvan window(dialogs, QApplication::applicationDirPath());
  window.show();
  const QStringList files = QApplication::arguments().mid(1);
  for (int p = 0; p < 2 && p < files.size(); ++p) window.OpenFile(p, files[p]);
  return app.exec();
}
