// The voice under the pointer is the one a click selects, a drag carries and Del deletes, in
// either list, after the other list was used and this one scrolled by the wheel or by a copy
// into it.
#include <functional>

#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include "WindowFixture.h"
#include "format/ParseFile.h"

using namespace quorvan;
using namespace quorvan::ui;
using namespace quorvan::ui::test;

namespace {

std::vector<NamedVoice> Numbered(const char* prefix, int count) {
  std::vector<NamedVoice> voices;
  for (int n = 1; n <= count; ++n) {
    voices.push_back({prefix + std::to_string(n), 0, 0, static_cast<Byte>(n)});
  }
  return voices;
}

// Notches of the mouse wheel over the list, turned towards the end, without a click.
void Wheel(QListWidget* list, int notches) {
  QWidget* viewport = list->viewport();
  const QPoint at = viewport->rect().center();
  for (int i = 0; i < notches; ++i) {
    QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &wheel);
  }
}

// The middle of the third row shown in the list (its top row partly scrolled away or not).
QPoint ThirdVisibleRow(QListWidget* list) {
  const QModelIndex top = list->indexAt(QPoint(2, 1));
  return list->visualRect(list->model()->index(top.row() + 2, 0)).center();
}

QString RowAt(QListWidget* list, const QPoint& at) {
  const QListWidgetItem* item = list->itemAt(at);
  return item == nullptr ? QString() : item->text();
}

QStringList FileNames(const Document& doc) {
  QStringList names;
  for (const std::string& name : VoiceNames(doc.image, doc.index)) names << QString::fromLatin1(name);
  return names;
}

}  // namespace

class PointedRowTest : public QObject {
  Q_OBJECT
 private slots:
  void theVoiceUnderThePointerIsTheOneActedOn();
};

void PointedRowTest::theVoiceUnderThePointerIsTheOneActedOn() {
  enum class Scroll { Wheel, CopyInto };
  enum class Act { ClickAndRename, ClickAndDelete, DragToOther };
  struct Case {
    const char* what;
    int pane;  // the list scrolled and then acted on; the other one is used first
    Scroll scroll;
    Act act;
  };
  const Case cases[] = {
      {"right list, wheel, click, F2", 1, Scroll::Wheel, Act::ClickAndRename},
      {"left list, wheel, click, F2", 0, Scroll::Wheel, Act::ClickAndRename},
      {"right list, wheel, click, Del", 1, Scroll::Wheel, Act::ClickAndDelete},
      {"right list, wheel, drag to the left list", 1, Scroll::Wheel, Act::DragToOther},
      {"left list, wheel, drag to the right list", 0, Scroll::Wheel, Act::DragToOther},
      {"right list after a copy into it, click a copied voice, Del", 1, Scroll::CopyInto, Act::ClickAndDelete},
  };
  for (const Case& c : cases) {
    Window win;
    win.open(0, VoicesFile(Numbered("Left ", 54)), QStringLiteral("left.yep"));
    win.open(1, VoicesFile(Numbered("Right ", 82)), QStringLiteral("right.yep"));
    const int p = c.pane, other = 1 - p;
    PaneList* list = win.list(p);
    PaneList* otherList = win.list(other);
    if (c.scroll == Scroll::Wheel) {
      Click(otherList, 1);
      Wheel(list, 5);
    } else {
      // The last ten voices of the other list copied in: the list scrolls to them.
      otherList->scrollToBottom();
      Click(otherList, otherList->count() - 10);
      QTest::mouseClick(otherList->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                        RowCentre(otherList, otherList->count() - 1));
      QTest::keyRelease(otherList, Qt::Key_F5);
      QVERIFY(win.dialogs.messages.empty());
    }
    QVERIFY2(win.w->ActivePane() == other, c.what);
    const int scrolled = list->verticalScrollBar()->value();
    QVERIFY2(scrolled > 0, c.what);
    const QPoint at = ThirdVisibleRow(list);
    const QString pointed = RowAt(list, at);
    QVERIFY2(!pointed.isEmpty(), c.what);

    switch (c.act) {
      case Act::ClickAndRename:
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(win.w->ActivePane(), p);
        QVERIFY2(list->verticalScrollBar()->value() == scrolled, c.what);
        QVERIFY2(list->currentItem() != nullptr && list->currentItem()->text() == pointed, c.what);
        QTest::keyRelease(list, Qt::Key_F2);
        QCOMPARE(win.dialogs.inputs.size(), std::size_t{1});
        QVERIFY2(win.dialogs.inputs[0].proposed == pointed, qPrintable(win.dialogs.inputs[0].proposed));
        break;
      case Act::ClickAndDelete: {
        const QStringList before = FileNames(win.w->PaneDocument(p));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::keyRelease(list, Qt::Key_Delete);
        QStringList expected = before;
        expected.removeOne(pointed);
        QVERIFY2(FileNames(win.w->PaneDocument(p)) == expected, c.what);
        QVERIFY2(Rows(list) == expected, c.what);
        break;
      }
      case Act::DragToOther: {
        const int otherRows = otherList->count();
        QWidget* viewport = list->viewport();
        const QPoint global = otherList->viewport()->mapToGlobal(QPoint(20, 20));
        const QPoint onOther = viewport->mapFromGlobal(global);
        const int gap = otherList->InsertGap(global);  // the copy goes in front of that row
        QVERIFY2(gap >= 0 && gap < otherRows, c.what);
        QTest::mousePress(viewport, Qt::LeftButton, {}, at);
        QMouseEvent move(QEvent::MouseMove, onOther, viewport->mapToGlobal(onOther), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, onOther);
        QVERIFY2(otherList->count() == otherRows + 1, c.what);
        QVERIFY2(Rows(otherList)[gap] == pointed, qPrintable(Rows(otherList)[gap]));
        QCOMPARE(FileNames(win.w->PaneDocument(other))[gap], pointed);
        break;
      }
    }
    QVERIFY2(win.dialogs.messages.empty(), c.what);
  }
}

QTEST_MAIN(PointedRowTest)
#include "PointedRowTest.moc"
