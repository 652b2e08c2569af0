// A row's figures (its codes and what deleting it frees) in the colour the style gives the
// row's own name, quieter, whatever the row's state: the Windows style draws a selected
// row's name in the text colour on its light selection, where the palette's highlighted
// text (white) could not be read.
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QTest>

#include <cstdlib>

#include "PrivateSettings.h"
#include "RowSizeDelegate.h"

using namespace quorvan::ui;

namespace {

int Distance(const QColor& a, const QColor& b) {
  return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

// The pixel of columns [from, to) that differs most from `background`.
QColor Farthest(const QImage& image, int from, int to, const QColor& background) {
  QColor farthest = background;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = from; x < to; ++x) {
      if (Distance(image.pixelColor(x, y), background) > Distance(farthest, background))
        farthest = image.pixelColor(x, y);
    }
  }
  return farthest;
}

}  // namespace

class RowFiguresTest : public QObject {
  Q_OBJECT
 private slots:
  void figuresTakeTheColourOfTheRowsName_data();
  void figuresTakeTheColourOfTheRowsName();
};

void RowFiguresTest::figuresTakeTheColourOfTheRowsName_data() {
  QTest::addColumn<bool>("selected");
  QTest::addColumn<bool>("active");
  QTest::newRow("selected, list focused") << true << true;
  QTest::newRow("selected, window not active") << true << false;
  QTest::newRow("not selected") << false << true;
}

void RowFiguresTest::figuresTakeTheColourOfTheRowsName() {
  QFETCH(bool, selected);
  QFETCH(bool, active);
  QListWidget list;
  auto* delegate = new RowSizeDelegate(&list);
  list.setItemDelegate(delegate);
  auto* item = new QListWidgetItem(QStringLiteral("MMMM WWWW"), &list);
  item->setData(kSizeRole, QStringLiteral("888 KB"));
  item->setData(kCodesRole, QStringLiteral("000-112-001"));
  list.resize(600, 200);

  QStyleOptionViewItem option;
  option.initFrom(&list);
  option.widget = &list;
  option.rect = QRect(0, 0, 600, option.fontMetrics.height() + 8);
  option.state |= QStyle::State_Enabled;
  option.state.setFlag(QStyle::State_Selected, selected);
  option.state.setFlag(QStyle::State_Active, active);
  QImage row(option.rect.size(), QImage::Format_ARGB32);
  row.fill(list.palette().color(QPalette::Base));
  {
    QPainter painter(&row);
    delegate->paint(&painter, option, list.model()->index(0, 0));
  }
  // Between the name on the left and the figures on the right lies the row's background.
  const QColor background = row.pixelColor(row.width() / 2, row.height() / 2);
  const int nameEnd = option.fontMetrics.horizontalAdvance(item->text()) + 8;
  const int sizeStart = row.width() - option.fontMetrics.horizontalAdvance(QStringLiteral("888 KB")) - 8;
  const QColor name = Farthest(row, 0, nameEnd, background);
  const QColor size = Farthest(row, sizeStart, row.width(), background);
  const QString seen =
      QStringLiteral("background %1, name %2, size %3").arg(background.name(), name.name(), size.name());
  QVERIFY2(Distance(name, background) > 150, qPrintable(seen));
  // Quieter than the name, but on its side of the background: as far from it as a blend of
  // at least 40% of the name's colour is.
  QVERIFY2(Distance(size, background) >= Distance(name, background) * 4 / 10, qPrintable(seen));
  QVERIFY2(Distance(size, name) < Distance(name, background), qPrintable(seen));
}

QTEST_MAIN(RowFiguresTest)
#include "RowFiguresTest.moc"
