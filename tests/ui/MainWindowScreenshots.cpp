// Writes PNG pictures of the whole screen around the main window, for looking at:
// ui_main_screenshots OUTDIR PREFIX [TRANSLATION.qm], the window's texts from the translation
// when one is named (the pseudo-translation of the layout test, say). Run it under a display server with a window
// manager (for instance Xvfb and openbox), at the screen size and QT_SCALE_FACTOR to look at. Pictures: the window at
// its first size, at its smallest, maximised, each menu of the menu bar open, a list's context menu, and the title with
// an unsaved pane.
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>

#include "PaneList.h"
#include "PaneView.h"
#include "Quorvan.h"
#include "ScriptedDialogs.h"
#include "support/FileBuilder.h"

using namespace quorvan::ui;

namespace {

void Settle(int ms = 600) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

void ShootScreen(const QString& path) { QGuiApplication::primaryScreen()->grabWindow(0).save(path); }

QString WriteYep(const QString& path, int voices, const char* prefix) {
  quorvan::test::TestFile file;
  for (int n = 0; n < voices; ++n) {
    const auto pc = static_cast<quorvan::Byte>(n % 128);
    file.voices.push_back({prefix + std::to_string(n + 1), 63, static_cast<quorvan::Byte>(n / 128), pc, {}});
    file.entries.push_back({63, static_cast<quorvan::Byte>(n / 128), pc, {}, 4, 0});
  }
  const std::vector<quorvan::Byte> bytes = quorvan::test::BuildFile(file);
  QFile yep(path);
  if (yep.open(QIODevice::WriteOnly))
    yep.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
  return path;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QStringList args = QApplication::arguments();
  const QString out =
      args.value(1, QStringLiteral("/tmp")) + QStringLiteral("/") + args.value(2, QStringLiteral("main"));
  QTranslator translation;
  if (const QString qm = args.value(3); !qm.isEmpty()) {
    if (!translation.load(qm)) qFatal("cannot read the translation %s", qPrintable(qm));
    QApplication::installTranslator(&translation);
  }
  test::ScriptedDialogs dialogs;
  const QTemporaryDir files;
  Quorvan window(dialogs, QFileInfo(files.path()).filesystemFilePath());
  window.show();
  window.OpenFile(0, WriteYep(files.filePath(QStringLiteral("left.yep")), 54, "Left voice "));
  window.OpenFile(1, WriteYep(files.filePath(QStringLiteral("right.yep")), 82, "Right voice "));
  Settle();
  ShootScreen(out + QStringLiteral("-window.png"));
  window.resize(window.minimumSize());
  Settle();
  ShootScreen(out + QStringLiteral("-smallest.png"));
  window.showMaximized();
  Settle();
  ShootScreen(out + QStringLiteral("-maximised.png"));
  window.activateWindow();
  for (QAction* menu : window.menuBar()->actions()) {
    window.menuBar()->setActiveAction(menu);
    Settle();
    ShootScreen(out + QStringLiteral("-menu-%1.png").arg(menu->text().remove(QLatin1Char('&')).toLower()));
    menu->menu()->hide();
    Settle(200);
  }
  // An edit leaves the left pane unsaved: the title marks it.
  PaneList* list = window.View(0).voiceList;
  list->setFocus();
  list->SelectIndex(2);
  window.Delete();
  Settle();
  ShootScreen(out + QStringLiteral("-unsaved.png"));
  QTimer::singleShot(500, [&] {
    ShootScreen(out + QStringLiteral("-context-menu.png"));
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  });
  const QPoint at = list->visualItemRect(list->item(2)).center();
  QContextMenuEvent event(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
  QApplication::sendEvent(list->viewport(), &event);
  return 0;
}
