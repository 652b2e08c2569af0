// The Help window names the program and the version that both executables' --version print.
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include "HelpWindow.h"
#include "PrivateSettings.h"

using namespace quorvan::ui;

// Declared in a .cpp file, so the .moc file that Qt generates for it has to be included at the
// end.
class HelpVersionTest : public QObject {
  Q_OBJECT
 private slots:
  void showsTheVersionBesideTheOtherControls();
};

void HelpVersionTest::showsTheVersionBesideTheOtherControls() {
  HelpWindow help;
  help.show();
  // Sizes and places are checked below, and the layout is settled only once the window is shown.
  QVERIFY(QTest::qWaitForWindowExposed(&help));
  const QLabel* version = help.versionLabel;
  QCOMPARE(version->text(), QStringLiteral("Quorvan " QUORVAN_VERSION));
  // The comparison above uses the macro on both sides of the matter; this pattern also refuses a
  // macro that is empty or lacks one of its three numbers.
  QVERIFY2(QRegularExpression(QStringLiteral("^Quorvan [0-9]+\\.[0-9]+\\.[0-9]+$")).match(version->text()).hasMatch(),
           qPrintable(version->text()));
  QVERIFY(version->isVisible());
  QVERIFY(help.rect().contains(version->geometry()));
  QVERIFY2(version->sizeHint().width() <= version->width(), "the version is cut off");
  // A widget's geometry is relative to its parent, so only siblings can be compared this way.
  for (const QWidget* other : help.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (other != version) QVERIFY2(!other->geometry().intersects(version->geometry()), qPrintable(other->objectName()));
  }
}

QTEST_MAIN(HelpVersionTest)
#include "HelpVersionTest.moc"
