// The window's language: View > Language lists the languages in their own names and keeps the
// choice; the next start shows the chosen language, its Help page and numbers, and for Arabic a
// mirrored window.
#include <QAction>
#include <QImage>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTextBrowser>
#include <QTest>

#include "HelpWindow.h"
#include "Translations.h"
#include "WindowFixture.h"

using namespace quorvan::ui;
using namespace quorvan::ui::test;

namespace {

QMenu* MenuNamed(const QWidget& window, const char* name) { return window.findChild<QMenu*>(QLatin1String(name)); }

QAction* ActionNamed(QMenu* menu, const QString& text) {
  for (QAction* action : menu->actions()) {
    if (action->text() == text) return action;
  }
  return nullptr;
}

}  // namespace

class LanguageTest : public QObject {
  Q_OBJECT
 private slots:
  void theMenuListsTheLanguagesInTheirOwnNamesAndKeepsTheChoice();
  void theChosenLanguageTranslatesTheWindowAndWritesItsNumbers();
  void arabicMirrorsTheWindow();
};

void LanguageTest::theMenuListsTheLanguagesInTheirOwnNamesAndKeepsTheChoice() {
  KeepLanguage({});
  Window win;
  QMenu* menu = MenuNamed(*win.w, "languageMenu");
  QVERIFY(menu != nullptr);
  for (const QString& name : {QStringLiteral("English"), QStringLiteral("Deutsch"), QStringLiteral("Français"),
                              QStringLiteral("Español"), QStringLiteral("Português (Brasil)"),
                              QStringLiteral("Русский"), QStringLiteral("Türkçe"), QStringLiteral("العربية")}) {
    QVERIFY2(ActionNamed(menu, name) != nullptr, qPrintable(name));
  }
  const HelpWindow help(win.w.get());
  QVERIFY(help.helpText->toPlainText().contains(QStringLiteral("The two panes")));
  QAction* system = menu->actions().front();
  QVERIFY(system->isChecked());
  QAction* german = ActionNamed(menu, QStringLiteral("Deutsch"));
  german->trigger();
  QCOMPARE(ChosenLanguage(), QStringLiteral("de"));
  QVERIFY(german->isChecked() && !system->isChecked());
  QVERIFY(!win.w->statusBar()->currentMessage().isEmpty());
  system->trigger();
  QCOMPARE(ChosenLanguage(), QString());
}

void LanguageTest::theChosenLanguageTranslatesTheWindowAndWritesItsNumbers() {
  KeepLanguage(QStringLiteral("de"));
  InstallTranslations();
  Window win;
  QCOMPARE(MenuNamed(*win.w, "fileMenu")->title(), QStringLiteral("&Datei"));
  // Help in the same language.
  const HelpWindow help(win.w.get());
  QVERIFY(help.helpText->toPlainText().contains(QStringLiteral("Die beiden Bereiche")));
  QCOMPARE(QLocale().toString(65.31, 'f', 2), QStringLiteral("65,31"));
  QCOMPARE(QApplication::layoutDirection(), Qt::LeftToRight);
  KeepLanguage({});
}

void LanguageTest::arabicMirrorsTheWindow() {
  KeepLanguage(QStringLiteral("ar"));
  InstallTranslations();
  Window win;
  QCOMPARE(QApplication::layoutDirection(), Qt::RightToLeft);
  QCOMPARE(win.w->layoutDirection(), Qt::RightToLeft);
  // The left file's pane is on the right.
  const QPoint left = win.list(0)->mapTo(win.w.get(), QPoint(0, 0));
  const QPoint right = win.list(1)->mapTo(win.w.get(), QPoint(0, 0));
  QVERIFY(left.x() > right.x());
  // A row's codes and size stand at its end, which is on the left: the name on the right.
  win.open(0, VoicesFile(kThree));
  QListWidget* list = win.list(0);
  // Whether the row not selected shows anything between the `from` and `to` thirds of its width.
  const auto inked = [list](int from, int to) {
    const QImage image = list->viewport()->grab(list->visualItemRect(list->item(1))).toImage();
    const QRgb background = list->palette().color(QPalette::Base).rgb();
    for (int x = image.width() * from / 3; x < image.width() * to / 3; ++x) {
      for (int y = 0; y < image.height(); ++y) {
        if (image.pixel(x, y) != background) return true;
      }
    }
    return false;
  };
  QTRY_VERIFY(inked(0, 1));  // the figures come once the row sizes are worked out
  QVERIFY(inked(2, 3));
  KeepLanguage({});
}

QTEST_MAIN(LanguageTest)
#include "LanguageTest.moc"
