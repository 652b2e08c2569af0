// Where a second window opens beside the main window: right, left, narrowed, or not at all.
#include <QTest>

#include "BesideWindow.h"

using namespace quorvan::ui;

// Checks where BesideRect puts a second window, against a table of main window positions on a 1920
// by 1080 screen.
class BesideWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void besideTheMainWindowWhereTheScreenHasRoom();
};

void BesideWindowTest::besideTheMainWindowWhereTheScreenHasRoom() {
  struct Case {
    const char* name;
    QRect main;
    QSize size;
    QRect expected;  // null: no room on either side
  };
  const QSize size(860, 540);
  // In the first case the main window ends at x 790, which leaves 1130 pixels, so 860 fit there.
  // In the narrowed case 700 pixels on the left beat 470 on the right. In the too narrow case 300
  // and 220 are both under the minimum of 400 passed below.
  const Case cases[] = {
      {"right", QRect(40, 60, 750, 600), size, QRect(790, 60, 860, 540)},
      {"left", QRect(1100, 60, 750, 600), size, QRect(240, 60, 860, 540)},
      {"both fit: right", QRect(900, 0, 100, 100), size, QRect(1000, 0, 860, 540)},
      {"narrowed to the wider side", QRect(700, 60, 750, 600), size, QRect(0, 60, 700, 540)},
      {"too narrow either side", QRect(300, 60, 1400, 600), size, QRect()},
      {"kept on the screen", QRect(40, 900, 750, 170), size, QRect(790, 540, 860, 540)},
      {"no taller than the screen", QRect(40, 0, 750, 600), QSize(860, 2000), QRect(790, 0, 860, 1080)},
  };
  for (const Case& c : cases) {
    const std::optional<QRect> beside = BesideRect(QRect(0, 0, 1920, 1080), c.main, c.size, 400);
    QVERIFY2(beside.value_or(QRect()) == c.expected, c.name);
  }
}

QTEST_APPLESS_MAIN(BesideWindowTest)
#include "BesideWindowTest.moc"
