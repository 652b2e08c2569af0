// The voice list and help windows: the text of the active pane, selecting and copying it.
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTest>

#include "HelpWindow.h"
#include "VoiceListDialog.h"
#include "WindowFixture.h"

using namespace quorvan;
using namespace quorvan::ui;
using namespace quorvan::ui::test;

// Drives the voice list dialog and the help window with simulated keys and clicks, then reads back
// their text, the clipboard and their visibility. One test goes through the main window's button,
// so the text is the one built from an opened file; the others construct a dialog directly with a
// given text. The source text has CR LF line ends while the edit control's plain text has LF, and
// several checks turn on that difference. The clipboard is shared by the whole process, so the
// copying tests first put a known word there.
class VoiceListDialogTest : public QObject {
  Q_OBJECT
 private slots:
  void listsTheActivePane();
  void aSelectsAllAndCtrlCCopies();
  void everyWayOfCopyingGivesTheSameText();
  void typingNeverChangesTheText();
  void okClosesBothWindows();
};

// Program numbers are stored from 0 and listed from 1: 0 shows as 001 and 127 as 128. An empty
// name still gets its row, ending in the two separator spaces. In the last name the tab and escape
// bytes must show as the visible symbols U+2409 and U+241B, as raw ones would upset the columns.
void VoiceListDialogTest::listsTheActivePane() {
  Window win;
  win.open(1,
           VoicesFile({{"Grand Piano", 63, 0, 0}, {"Strings", 63, 1, 127}, {"", 0, 0, 5}, {"Caf\xE9\t\x1B", 0, 0, 7}}),
           QStringLiteral("My voices.yep"));
  // The list follows the pane with the focus, so pane 1 must have it before the button is clicked.
  win.list(1)->setFocus(Qt::TabFocusReason);
  QString text;
  QString font;
  const QString title = WhileModal(
      [&](QWidget* m) {
        auto* vl = m->findChild<QPlainTextEdit*>(QStringLiteral("listBox"));
        text = vl->toPlainText();
        QVERIFY(vl->isReadOnly());
        // QFontInfo describes the font really in use, where QFont would only repeat what was asked
        // for.
        font = QFontInfo(vl->font()).fixedPitch() ? QStringLiteral("fixed") : QStringLiteral("proportional");
      },
      [&] { QTest::mouseClick(win.w->voiceListButton, Qt::LeftButton); });
  QCOMPARE(title, QStringLiteral("Voice List"));
  QCOMPARE(text, QStringLiteral("My voices.yep\n\nMSB-LSB-PC   Voice name\n=======================\n"
                                "063-000-001  Grand Piano\n063-001-128  Strings\n000-000-006  \n") +
                     QString::fromUtf8("000-000-008  Caf\u00e9\u2409\u241B\n"));
  QCOMPARE(font, QStringLiteral("fixed"));
}

void VoiceListDialogTest::aSelectsAllAndCtrlCCopies() {
  const QString text = QStringLiteral(
      "f.yep\r\n\r\nMSB-LSB-PC   Voice name\r\n=======================\r\n"
      "063-000-001  Grand Piano\r\n");
  VoiceListDialog frm(text);
  frm.show();
  QVERIFY(Activate(&frm));
  QCOMPARE(frm.size(), QSize(304, 382));
  // This word tells an emptied clipboard from one the key did not touch.
  QGuiApplication::clipboard()->setText(QStringLiteral("before"));
  QTest::keyClick(frm.listBox, Qt::Key_C, Qt::ControlModifier);  // nothing selected: an empty clipboard
  QCOMPARE(QGuiApplication::clipboard()->text(), QString());
  for (const Qt::KeyboardModifiers mods : {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ShiftModifier),
                                           Qt::KeyboardModifiers(Qt::ControlModifier)}) {
    // Moving the caret drops the selection, so each round has to select the text anew.
    frm.listBox->moveCursor(QTextCursor::Start);
    QTest::keyClick(frm.listBox, Qt::Key_A, mods);
    QCOMPARE(frm.listBox->SelectedText(), text);
  }
  QTest::keyClick(frm.listBox, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);  // not exactly Ctrl
  QCOMPARE(QGuiApplication::clipboard()->text(), QString());
  QTest::keyClick(frm.listBox, Qt::Key_C, Qt::ControlModifier);
  QCOMPARE(QGuiApplication::clipboard()->text(), text);
  // Part of a line and across a line end keep the text's own CR LF.
  QTextCursor cursor = frm.listBox->textCursor();
  // Positions count a line end as one character: 2 to 8 covers "yep", two line ends and "M", six
  // positions that copy as eight characters.
  cursor.setPosition(2);
  cursor.setPosition(8, QTextCursor::KeepAnchor);
  frm.listBox->setTextCursor(cursor);
  QTest::keyClick(frm.listBox, Qt::Key_C, Qt::ControlModifier);
  QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("yep\r\n\r\nM"));
}

void VoiceListDialogTest::everyWayOfCopyingGivesTheSameText() {
  const QString text = QStringLiteral(
      "f.yep\r\n\r\nMSB-LSB-PC   Voice name\r\n=======================\r\n"
      "063-000-001  Grand Piano\r\n");
  const struct {
    const char* way;
    std::function<bool(VoiceListBox*)> copy;
  } ways[] = {
      {"Ctrl+C",
       [](VoiceListBox* vl) {
         QTest::keyClick(vl, Qt::Key_C, Qt::ControlModifier);
         return true;
       }},
      {"Ctrl+Insert",
       [](VoiceListBox* vl) {
         QTest::keyClick(vl, Qt::Key_Insert, Qt::ControlModifier);
         return true;
       }},
      {"context menu",
       [](VoiceListBox* vl) {
         // The label is looked up in Qt's own translation context, so it matches the menu in any
         // language.
         return ContextMenuAction(vl->viewport(), QCoreApplication::translate("QWidgetTextControl", "&Copy"));
       }},
  };
  for (const auto& w : ways) {
    VoiceListDialog frm(text);
    frm.show();
    QVERIFY(Activate(&frm));
    QTest::keyClick(frm.listBox, Qt::Key_A);
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QVERIFY2(w.copy(frm.listBox), w.way);
    QVERIFY2(QGuiApplication::clipboard()->text() == text, w.way);
  }
}

void VoiceListDialogTest::typingNeverChangesTheText() {
  VoiceListDialog frm(QStringLiteral("x.yep\r\n"));
  frm.show();
  QVERIFY(Activate(&frm));
  QTest::keyClicks(frm.listBox, "hello");
  QTest::keyClick(frm.listBox, Qt::Key_Delete);
  QTest::keyClick(frm.listBox, Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(frm.listBox->toPlainText(), QStringLiteral("x.yep\n"));
}

void VoiceListDialogTest::okClosesBothWindows() {
  VoiceListDialog list(QStringLiteral("x.yep\r\n"));
  list.show();
  QTest::mouseClick(list.okButton, Qt::LeftButton);
  QVERIFY(!list.isVisible());
  HelpWindow help;
  help.show();
  QCOMPARE(help.windowTitle(), QStringLiteral("Help"));
  // Real help, longer than the window: it scrolls.
  const QString text = help.helpText->toPlainText();
  for (const char* topic : {"active pane", "Rename [F2]", "Delete [Del]", "Ctrl+Z", "Shift+click", "drag",
                            "status line", "16,777,215", "67,108,863", "Change", "quorvan-cli", "Library [F6]"}) {
    // The topic is the failure message, which shows which one is absent.
    QVERIFY2(text.contains(QString::fromLatin1(topic)), topic);
  }
  QVERIFY(help.helpText->isReadOnly());
  // A maximum above 0 means that the text is taller than the view.
  QVERIFY(help.helpText->verticalScrollBar()->maximum() > 0);
  QTest::mouseClick(help.okButton, Qt::LeftButton);
  QVERIFY(!help.isVisible());
}

// Supplies main() with a QApplication. The moc file is included because the Q_OBJECT class is
// defined in this source file.
QTEST_MAIN(VoiceListDialogTest)
#include "VoiceListDialogTest.moc"
