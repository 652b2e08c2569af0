// The main window driven on the offscreen platform: layout, focus and selection memory,
// function keys and refusals, and the open and save flows with their dialogs.
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QSignalSpy>
#include <QTest>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "HelpFrm.h"
#include "WindowFixture.h"
#include "app/SaveFile.h"

using namespace quorvan;
using namespace quorvan::ui;
using namespace quorvan::ui::test;

class QuorvanTest : public QObject {
  Q_OBJECT
 private slots:
  void startsWithBothPanesBlank();
  void controlsSitWhereTheTablePutsThem();
  void windowGrowsFromItsLayoutAndKeepsItsPlace();
  void helpGrowsAndKeepsItsPlace();
  void refusesEveryCommandOnAnEmptyList();
  void helpAndVoiceListWorkOnAnEmptyList();
  void shiftF2RenamesLikeF2();
  void heldKeyDoesNothingUntilReleased();
  void keyReleasedDuringACommandIsIgnored();
  void clickingTheOtherListClearsThisSelection();
  void keyboardFocusRestoresTheRememberedVoice();
  void pressRecordsTheDragSource();
  void cancelledOpenKeepsTheFileAndItsEdits();
  void badFileKeepsThePreviousFile();
  void missingFileChangesNothing();
  void openDialogStartsWhereTheLastFileWas();
  void saveLimitOfAnS650Pane();
  void blankPaneProposesNoNameNew();
  void overwriteAnsweredNoWritesNothing();
  void saveWritesTheImageAndReopens();
  void saveOverAFileChangedOnDiskAsksFirst();
  void openRefusesWhatIsNoRegularFile();
  void afterASaveThePaneIsTheSavedFile();
  void changeAfterACancelledOpenConverts();
  void changeTogglesTheModelAndTheLimit();
  void settingsChooseTheModelOfTheBlankPanes();
  void droppedFileOpensInThatPane();
};

void QuorvanTest::startsWithBothPanesBlank() {
  Window win;
  QCOMPARE(win.w->size(), QSize(747, 595));  // the status line below the buttons
  QCOMPARE(win.w->windowTitle(), QStringLiteral("Quorvan"));
  for (int p = 0; p < 2; ++p) {
    QCOMPARE(win.w->View(p).filename->text(), QStringLiteral("No name.yep"));
    QVERIFY(win.w->View(p).filename->isReadOnly());
    QCOMPARE(win.w->View(p).KbType->text(), QStringLiteral("PSR-S650"));
    QCOMPARE(win.w->View(p).SizeLabel->text(), QStringLiteral("0.05 MB"));
    QCOMPARE(win.w->View(p).SizeLabel->palette().color(QPalette::Window), QColor(0, 255, 0));
    QCOMPARE(win.w->View(p).SizeLabel->toolTip(),
             QStringLiteral("200 of 16,777,215 bytes\nThe gauge shows the length in MB of 1,048,576 bytes, plus 0.05 MB."));
    QCOMPARE(win.list(p)->count(), 0);
    QCOMPARE(win.w->PanePath(p), std::string("No name.yep"));
    QCOMPARE(win.w->PaneDocument(p).image.Length(), std::size_t{200});
    QCOMPARE(win.w->View(p).RememberedIndex(), 0);  // set by the parse of the blank file
    QVERIFY(!win.list(p)->hasFocus());
  }
  QVERIFY(win.w->View(0).RestoreOnFocus());
  QVERIFY(!win.w->View(1).RestoreOnFocus());
  QCOMPARE(win.w->ActivePane(), 0);
}

void QuorvanTest::controlsSitWhereTheTablePutsThem() {
  Window win;
  struct Control {
    const char* name;
    const char* caption;
    QRect rect;
  };
  const Control table[] = {
      {"OpBut_0", "Open YEP file", {32, 8, 129, 25}},     {"OpBut_1", "Open YEP file", {408, 8, 129, 25}},
      {"SavBut_0", "Save YEP file", {176, 8, 129, 25}},   {"SavBut_1", "Save YEP file", {552, 8, 129, 25}},
      {"Label1", "File name:", {16, 48, 57, 17}},         {"Label2", "File name:", {392, 48, 57, 17}},
      {"filename_0", nullptr, {80, 44, 233, 19}},         {"filename_1", nullptr, {456, 44, 233, 19}},
      {"Label3", "Keyboard type:", {16, 80, 81, 17}},     {"Label4", "Keyboard type:", {392, 80, 81, 17}},
      {"KbType_0", nullptr, {104, 76, 105, 19}},          {"KbType_1", nullptr, {480, 76, 105, 19}},
      {"ChanBtn_0", "Change", {224, 72, 89, 25}},         {"ChanBtn_1", "Change", {600, 72, 89, 25}},
      {"List1_0", nullptr, {8, 104, 361, 433}},           {"List1_1", nullptr, {376, 104, 361, 433}},
      {"SizeLabel_0", nullptr, {8, 544, 81, 17}},         {"SizeLabel_1", nullptr, {656, 544, 81, 17}},
      {"HLPBtn", "Help [F1]", {96, 544, 65, 25}},         {"RenBtn", "Rename [F2]", {168, 544, 73, 25}},
      {"VLBtn", "Voice List [F3]", {248, 544, 81, 25}},   {"VSBtn", "Voice Set [F4]", {336, 544, 81, 25}},
      {"CopyBtn", "Copy [F5]", {424, 544, 57, 25}},       {"VoiceCodesBtn", "MSB LSB PC", {488, 544, 81, 25}},
      {"DelBtn", "Delete [Del]", {576, 544, 73, 25}},
  };
  for (const Control& c : table) {
    QWidget* widget = win.w->findChild<QWidget*>(QString::fromLatin1(c.name));
    QVERIFY2(widget != nullptr, c.name);
    QCOMPARE(widget->geometry(), c.rect);
    if (c.caption == nullptr) continue;
    if (auto* button = qobject_cast<QPushButton*>(widget)) QCOMPARE(button->text(), QString::fromLatin1(c.caption));
    if (auto* label = qobject_cast<QLabel*>(widget)) QCOMPARE(label->text(), QString::fromLatin1(c.caption));
  }
  QCOMPARE(win.w->View(0).SizeLabel->alignment(), Qt::AlignCenter);
  QCOMPARE(win.list(0)->selectionMode(), QAbstractItemView::ExtendedSelection);
}

void QuorvanTest::refusesEveryCommandOnAnEmptyList() {
  Window win;
  struct Case {
    int key;
    QPushButton* button;
    const char* message;
  };
  const Case cases[] = {
      {Qt::Key_Delete, win.w->DelBtn, "Nothing to delete."}, {Qt::Key_F2, win.w->RenBtn, "Nothing to rename."},
      {Qt::Key_F4, win.w->VSBtn, "Nothing to edit."},        {Qt::Key_F5, win.w->CopyBtn, "Nothing to copy."},
      {0, win.w->VoiceCodesBtn, "Nothing to edit."},
  };
  for (int p = 0; p < 2; ++p) {
    win.list(p)->setFocus(Qt::TabFocusReason);
    QCOMPARE(win.w->ActivePane(), p);
    for (const Case& c : cases) {
      if (c.key != 0) {
        win.list(p)->setFocus(Qt::TabFocusReason);
        QTest::keyRelease(win.list(p), static_cast<Qt::Key>(c.key));
        QCOMPARE(win.dialogs.messages.size(), std::size_t{1});
        QCOMPARE(win.dialogs.messages[0].icon, MessageIcon::Warning);
        QCOMPARE(win.dialogs.messages[0].title, QStringLiteral("Quorvan"));
        QCOMPARE(win.dialogs.TakeMessage(), QString::fromLatin1(c.message));
      }
      QTest::mouseClick(c.button, Qt::LeftButton);
      QCOMPARE(win.dialogs.messages.size(), std::size_t{1});
      QCOMPARE(win.dialogs.messages[0].icon, MessageIcon::Warning);
      QCOMPARE(win.dialogs.TakeMessage(), QString::fromLatin1(c.message));
    }
  }
  QVERIFY(win.dialogs.inputs.empty());
  QCOMPARE(win.w->PaneDocument(0).image.Length(), std::size_t{200});
}

namespace {

// The direct child controls of `window` that are shown.
QList<QWidget*> ShownControls(QWidget* window) {
  QList<QWidget*> shown;
  for (QWidget* w : window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (w->isVisible()) shown << w;
  }
  return shown;
}

// Two shown controls of `window` that overlap, as a text, or an empty text.
QString Overlapping(QWidget* window) {
  const QList<QWidget*> shown = ShownControls(window);
  for (int i = 0; i < shown.size(); ++i) {
    for (int j = i + 1; j < shown.size(); ++j) {
      if (shown[i]->geometry().intersects(shown[j]->geometry())) {
        return shown[i]->objectName() + QStringLiteral(" / ") + shown[j]->objectName();
      }
    }
  }
  return {};
}

}  // namespace

// The layout of the table is the smallest size; a larger window gives the two lists its
// extra width and height, the buttons and gauges keep their places to the bottom and to the
// lists, and the next window opens at the size and place the last one closed with.
void QuorvanTest::windowGrowsFromItsLayoutAndKeepsItsPlace() {
  const QSize grown(791, 700);  // within the offscreen screen
  const QPoint at(3, 20);
  {
    Window win;
    QCOMPARE(win.w->minimumSize(), QSize(747, 595));
    QCOMPARE(win.w->size(), win.w->minimumSize());
    QVERIFY(win.w->windowFlags() & Qt::WindowMaximizeButtonHint);
    win.w->resize(grown);
    win.w->move(at);
    QTRY_COMPARE(win.w->size(), grown);
    const int dx = grown.width() - 747, dy = grown.height() - 595;
    const auto at = [&](const char* name) { return win.w->findChild<QWidget*>(QString::fromLatin1(name))->geometry(); };
    QCOMPARE(at("List1_0"), QRect(8, 104, 361 + dx / 2, 433 + dy));
    QCOMPARE(at("List1_1").left(), at("List1_0").right() + 8);  // the gap between them stays
    QCOMPARE(at("List1_1").right(), 376 + 360 + dx);
    QCOMPARE(at("List1_1").height(), 433 + dy);
    QCOMPARE(at("OpBut_1").left() - at("List1_1").left(), 408 - 376);
    QCOMPARE(at("SizeLabel_0"), QRect(8, 544 + dy, 81, 17));
    QCOMPARE(at("SizeLabel_1").right(), at("List1_1").right());
    QCOMPARE(at("SizeLabel_1").top(), 544 + dy);
    const int middle = at("List1_0").right() + 4;
    QCOMPARE(at("HLPBtn").left() + at("DelBtn").right(), 2 * middle);  // still centred under the gap
    for (const char* button : {"HLPBtn", "RenBtn", "VLBtn", "VSBtn", "CopyBtn", "VoiceCodesBtn", "DelBtn"}) {
      QVERIFY2(at(button).top() == 544 + dy && at(button).height() == 25, button);
    }
    QCOMPARE(grown.height() - at("StatusLine").bottom(), 595 - (575 + 19));
    QCOMPARE(at("StatusLine").width(), 731 + dx);
    QVERIFY2(Overlapping(win.w.get()).isEmpty(), qPrintable(Overlapping(win.w.get())));
    QVERIFY(win.w->close());
  }
  Window again;
  QCOMPARE(again.w->size(), grown);
  QCOMPARE(again.w->pos(), at);
  // Maximised, the window fills the screen with the same layout.
  again.w->showMaximized();
  QTRY_VERIFY(again.w->isMaximized());
  QTRY_VERIFY(again.w->width() > grown.width());
  const QRect list = again.list(1)->geometry();
  QCOMPARE(list.right(), again.w->width() - 11);
  QCOMPARE(again.w->DelBtn->geometry().bottom(), again.w->height() - 595 + 568);
  QVERIFY2(Overlapping(again.w.get()).isEmpty(), qPrintable(Overlapping(again.w.get())));
}

// Help grows the same way: the text takes the room, OK stays centred over the version line.
void QuorvanTest::helpGrowsAndKeepsItsPlace() {
  const QSize grown(700, 560);  // within the offscreen platform's screen of 800 x 600
  {
    HelpFrm help;
    QVERIFY(help.windowFlags() & Qt::WindowMaximizeButtonHint);
    QCOMPARE(help.minimumSize(), QSize(520, 500));
    help.show();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    help.resize(grown);
    QTRY_COMPARE(help.size(), grown);
    QCOMPARE(help.HelpText->geometry(), QRect(8, 8, 504 + 180, 416 + 60));
    QCOMPARE(help.OKBut->geometry(), QRect(216 + 90, 432 + 60, 89, 33));
    QCOMPARE(help.VersionLbl->geometry(), QRect(0, 472 + 60, 700, 20));
    QVERIFY2(Overlapping(&help).isEmpty(), qPrintable(Overlapping(&help)));
    QTest::keyClick(help.OKBut, Qt::Key_Escape);
    QVERIFY(!help.isVisible());
  }
  HelpFrm again;
  again.show();
  QVERIFY(QTest::qWaitForWindowExposed(&again));
  QCOMPARE(again.size(), grown);
}

void QuorvanTest::helpAndVoiceListWorkOnAnEmptyList() {
  Window win;
  win.list(0)->setFocus(Qt::TabFocusReason);
  QString label;
  bool modal = false;
  const QString help = WhileModal(
      [&](QWidget* m) {
        label = m->findChild<QTextBrowser*>(QStringLiteral("HelpText"))->toPlainText();
        modal = m->isModal();
      },
      [&] { QTest::keyRelease(win.list(0), Qt::Key_F1); });
  QCOMPARE(help, QStringLiteral("Help"));
  QVERIFY(modal);
  QVERIFY(label.contains(QStringLiteral("The two panes")));
  QString text;
  const QString list = WhileModal(
      [&](QWidget* m) { text = m->findChild<QPlainTextEdit*>(QStringLiteral("vl"))->toPlainText(); },
      [&] { QTest::keyRelease(win.list(0), Qt::Key_F3); });
  QCOMPARE(list, QStringLiteral("Voice List"));
  QCOMPARE(text, QStringLiteral("No name.yep\n\nMSB-LSB-PC   Voice name\n=======================\n"));
  QVERIFY(win.dialogs.messages.empty());
  QVERIFY(!win.w->Busy());
}

void QuorvanTest::shiftF2RenamesLikeF2() {
  Window win;
  win.open(0, VoicesFile(kThree));
  for (const Qt::KeyboardModifiers mods : {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ShiftModifier),
                                           Qt::KeyboardModifiers(Qt::ControlModifier | Qt::AltModifier)}) {
    win.dialogs.inputs.clear();
    win.list(0)->setFocus(Qt::TabFocusReason);
    win.list(0)->SelectIndex(1);
    QTest::keyRelease(win.list(0), Qt::Key_F2, mods);
    QCOMPARE(win.dialogs.inputs.size(), std::size_t{1});
    QCOMPARE(win.dialogs.inputs[0].prompt, QStringLiteral("Enter new voice name:"));
    QCOMPARE(win.dialogs.inputs[0].title, QStringLiteral("Quorvan"));
    QCOMPARE(win.dialogs.inputs[0].proposed, QStringLiteral("Two"));
  }
}

void QuorvanTest::heldKeyDoesNothingUntilReleased() {
  Window win;
  win.list(0)->setFocus(Qt::TabFocusReason);
  QTest::keyPress(win.list(0), Qt::Key_Delete);
  QKeyEvent repeat(QEvent::KeyRelease, Qt::Key_Delete, Qt::NoModifier, QString(), true);
  QApplication::sendEvent(win.list(0), &repeat);
  QVERIFY(win.dialogs.messages.empty());
  QTest::keyRelease(win.list(0), Qt::Key_Delete);
  QCOMPARE(win.dialogs.TakeMessage(), QStringLiteral("Nothing to delete."));
}

void QuorvanTest::keyReleasedDuringACommandIsIgnored() {
  Window win;
  win.open(0, VoicesFile(kThree));
  win.list(0)->setFocus(Qt::TabFocusReason);
  bool busyInside = false;
  // While the rename box is up, F2 and Delete released in the list start nothing.
  WhileModal({}, [&] {
    QTimer::singleShot(0, [&] {
      busyInside = win.w->Busy();
      QTest::keyRelease(win.list(0), Qt::Key_F2);
      QTest::keyRelease(win.list(0), Qt::Key_F5);
      QTest::mouseClick(win.w->DelBtn, Qt::LeftButton);
    });
    QTest::keyRelease(win.list(0), Qt::Key_F1);
  });
  QVERIFY(busyInside);
  QVERIFY(win.dialogs.inputs.empty());
  QVERIFY(win.dialogs.messages.empty());
  QVERIFY(!win.w->Busy());
}

void QuorvanTest::clickingTheOtherListClearsThisSelection() {
  Window win;
  win.open(0, VoicesFile(kThree), QStringLiteral("a.yep"));
  win.open(1, VoicesFile(kThree), QStringLiteral("b.yep"));
  Click(win.list(0), 2);
  QCOMPARE(win.w->ActivePane(), 0);
  QCOMPARE(win.list(0)->SelectedIndex(), 2);
  Click(win.list(1), 1);
  QCOMPARE(win.w->ActivePane(), 1);
  QCOMPARE(win.list(1)->SelectedIndex(), 1);
  QCOMPARE(win.list(0)->SelectedIndex(), -1);
  QCOMPARE(win.w->View(0).RememberedIndex(), 2);
  // A button keeps the list's selection and acts on the active pane.
  QTest::mouseClick(win.w->RenBtn, Qt::LeftButton);
  QCOMPARE(win.dialogs.inputs.size(), std::size_t{1});
  QCOMPARE(win.dialogs.inputs[0].proposed, QStringLiteral("Two"));
  QCOMPARE(win.list(1)->SelectedIndex(), 1);
}

void QuorvanTest::keyboardFocusRestoresTheRememberedVoice() {
  Window win;
  win.open(0, VoicesFile(kThree), QStringLiteral("a.yep"));
  win.open(1, VoicesFile({{"Solo", 0, 0, 0}}), QStringLiteral("b.yep"));
  Click(win.list(0), 2);
  Click(win.list(1), 0);
  win.list(0)->setFocus(Qt::TabFocusReason);
  QCOMPARE(win.list(0)->SelectedIndex(), 2);
  QCOMPARE(win.list(1)->SelectedIndex(), -1);
  // The right list remembers row 0; back by keyboard, it gets row 0 again.
  win.list(1)->setFocus(Qt::BacktabFocusReason);
  QCOMPARE(win.list(1)->SelectedIndex(), 0);
  // A remembered row at or beyond the end is not applied: row 2 of three, then a file of one
  // voice loaded into the pane leaves the list with its first item.
  win.list(0)->setFocus(Qt::TabFocusReason);
  QCOMPARE(win.list(0)->SelectedIndex(), 2);
  win.open(0, VoicesFile({{"Only", 0, 0, 0}}), QStringLiteral("c.yep"));
  win.list(1)->setFocus(Qt::TabFocusReason);
  win.list(0)->setFocus(Qt::TabFocusReason);
  QCOMPARE(win.list(0)->SelectedIndex(), 0);
  // A press that gives the focus keeps the pressed item, not the remembered one.
  win.open(1, VoicesFile(kThree), QStringLiteral("d.yep"));
  win.list(1)->SelectIndex(0);
  win.list(0)->setFocus(Qt::TabFocusReason);
  QCOMPARE(win.w->View(1).RememberedIndex(), 0);
  Click(win.list(1), 2);
  QCOMPARE(win.list(1)->SelectedIndex(), 2);
}

void QuorvanTest::pressRecordsTheDragSource() {
  Window win;
  win.open(0, VoicesFile(kThree));
  QTest::mousePress(win.list(0)->viewport(), Qt::LeftButton, {}, RowCentre(win.list(0), 1));
  QCOMPARE(win.w->View(0).DragSource(), 1);
  QCOMPARE(win.w->ActivePane(), 0);
  QTest::mouseRelease(win.list(0)->viewport(), Qt::LeftButton, {}, RowCentre(win.list(0), 1));
  QCOMPARE(Rows(win.list(0)), QStringList({"One", "Two", "Three"}));
  QVERIFY(win.dialogs.messages.empty());
}

// Edits, Open with Yes to discarding them, then the open dialog cancelled: the pane keeps its
// file, its edits and their unsaved state, and a save writes them.
void QuorvanTest::cancelledOpenKeepsTheFileAndItsEdits() {
  Window win;
  const QString path = win.open(0, VoicesFile(kThree));
  Click(win.list(0), 1);
  QTest::keyRelease(win.list(0), Qt::Key_Delete);
  const Document edited = win.w->PaneDocument(0);
  QVERIFY(win.w->History().Unsaved(0));
  win.dialogs.yesNo.push_back(true);  // discard the edits
  win.dialogs.openNames.push_back(QString());
  QTest::mouseClick(win.w->View(0).OpBut, Qt::LeftButton);
  QCOMPARE(win.dialogs.questions.size(), std::size_t{1});
  QCOMPARE(win.dialogs.openFolders.size(), std::size_t{1});
  QCOMPARE(win.w->PanePath(0), path.toStdString());
  QCOMPARE(win.w->View(0).filename->text(), QStringLiteral("f.yep"));
  QCOMPARE(Rows(win.list(0)), QStringList({"One", "Three"}));
  QVERIFY(win.w->PaneDocument(0) == edited);
  QVERIFY(win.w->History().Unsaved(0));
  // The next edit is taken, and the save writes both to the file.
  Click(win.list(0), 0);
  QTest::keyRelease(win.list(0), Qt::Key_Delete);
  QCOMPARE(Rows(win.list(0)), QStringList({"Three"}));
  win.dialogs.saveNames.push_back(path);
  win.dialogs.yesNo.push_back(true);  // overwrite
  QTest::mouseClick(win.w->View(0).SavBut, Qt::LeftButton);
  QCOMPARE(win.dialogs.savesProposed, std::vector<QString>{win.dir.filePath(QStringLiteral("f-new.yep"))});
  QCOMPARE(win.dialogs.messages.size(), std::size_t{1});
  QVERIFY(win.dialogs.messages[0].text != QStringLiteral("Nothing to save."));
  QCOMPARE(ReadAll(path), QByteArray(reinterpret_cast<const char*>(win.w->PaneDocument(0).image.Bytes().data()),
                                     static_cast<qsizetype>(win.w->PaneDocument(0).image.Length())));
  QVERIFY(!win.w->History().Unsaved(0));
}

void QuorvanTest::badFileKeepsThePreviousFile() {
  Window win;
  win.open(0, VoicesFile(kThree), QStringLiteral("good.yep"));
  const Document before = win.w->PaneDocument(0);
  const QString bad = WriteFixture(win.dir, QStringLiteral("bad.yep"), {'E', 'V', 'H', 'X', 0, 0, 0, 0});
  win.dialogs.openNames.push_back(bad);
  QTest::mouseClick(win.w->View(0).OpBut, Qt::LeftButton);
  QCOMPARE(win.dialogs.messages.size(), std::size_t{1});
  QCOMPARE(win.dialogs.messages[0].icon, MessageIcon::Error);
  QVERIFY(win.dialogs.TakeMessage().startsWith(QStringLiteral("Bad file")));
  QVERIFY(win.w->PaneDocument(0) == before);
  QCOMPARE(Rows(win.list(0)), QStringList({"One", "Two", "Three"}));
  QCOMPARE(win.w->View(0).filename->text(), QStringLiteral("good.yep"));
  QCOMPARE(win.w->PanePath(0), win.dir.filePath(QStringLiteral("good.yep")).toStdString());
  QCOMPARE(win.w->View(0).SizeLabel->palette().color(QPalette::Window), QColor(0, 255, 0));
}

void QuorvanTest::missingFileChangesNothing() {
  Window win;
  win.dialogs.openNames.push_back(win.dir.filePath(QStringLiteral("absent.yep")));
  QTest::mouseClick(win.w->View(1).OpBut, Qt::LeftButton);
  QVERIFY(win.dialogs.messages.empty());
  QCOMPARE(win.w->View(1).filename->text(), QStringLiteral("No name.yep"));
  QCOMPARE(win.w->PanePath(1), std::string("No name.yep"));
  // No file: the start-up folder stays, with the platform's separator appended.
  QCOMPARE(win.w->LastPath(), (win.dir.path() + QDir::separator()).toStdString());
  QCOMPARE(win.dialogs.openFolders.front(), win.dir.path() + QDir::separator());
  // A file named on the command line that is not there is reported; the pane stays.
  win.w->OpenFile(0, win.dir.filePath(QStringLiteral("gone.yep")));
  QCOMPARE(win.dialogs.messages.size(), std::size_t{1});
  QCOMPARE(win.dialogs.messages[0].icon, MessageIcon::Error);
  QVERIFY(win.dialogs.TakeMessage().contains(QStringLiteral("gone.yep")));
  QCOMPARE(win.w->PanePath(0), std::string("No name.yep"));
  QCOMPARE(win.w->View(0).filename->text(), QStringLiteral("No name.yep"));
}

// Each step, then the folder the next open dialog starts in: the folder of the file last
// opened or saved; a save that fails, or a name of no file, leaves it.
void QuorvanTest::openDialogStartsWhereTheLastFileWas() {
  Window win;
  const QString program = win.dir.path() + QDir::separator();
  QVERIFY(QDir(win.dir.path()).mkpath(QStringLiteral("in/out")));
  const QString in = win.dir.filePath(QStringLiteral("in/a.yep"));
  WriteFixture(win.dir, QStringLiteral("in/a.yep"), VoicesFile(kThree));
  struct Step {
    const char* what;
    std::function<void()> act;
    QString folder;
  };
  const auto open = [&](const QString& name) {
    return [&win, name] {
      win.dialogs.openNames.push_back(name);
      QTest::mouseClick(win.w->View(0).OpBut, Qt::LeftButton);
    };
  };
  const auto save = [&](const QString& name) {
    return [&win, name] {
      win.dialogs.saveNames.push_back(name);
      QTest::mouseClick(win.w->View(0).SavBut, Qt::LeftButton);
    };
  };
  const Step steps[] = {
      {"start-up", [] {}, program},
      {"opened by its full path", open(in), win.dir.filePath(QStringLiteral("in/"))},
      {"saved", save(win.dir.filePath(QStringLiteral("in/out/a-new.yep"))),
       win.dir.filePath(QStringLiteral("in/out/"))},
      {"a save that cannot be written", save(win.dir.filePath(QStringLiteral("gone/x.yep"))),
       win.dir.filePath(QStringLiteral("in/out/"))},
      {"a name of no file", open(win.dir.filePath(QStringLiteral("gone/y.yep"))),
       win.dir.filePath(QStringLiteral("in/out/"))},
      {"cancelled", open(QString()), win.dir.filePath(QStringLiteral("in/out/"))},
      {"dropped, or named on the command line", [&] { win.w->OpenFile(0, in); },
       win.dir.filePath(QStringLiteral("in/"))},
  };
  for (const Step& step : steps) {
    step.act();
    win.dialogs.openNames.push_back(QString());  // the next open dialog, cancelled at once
    win.dialogs.openFolders.clear();
    QTest::mouseClick(win.w->View(1).OpBut, Qt::LeftButton);
    QCOMPARE(win.dialogs.openFolders.size(), std::size_t{1});
    QVERIFY2(win.dialogs.openFolders.front() == step.folder,
             qPrintable(QStringLiteral("%1: %2").arg(step.what, win.dialogs.openFolders.front())));
  }
}

void QuorvanTest::saveLimitOfAnS650Pane() {
  Window win;
  win.open(0, FileOfLength(16777215), QStringLiteral("big.yep"));
  QCOMPARE(win.w->PaneDocument(0).image.Length(), std::size_t{16777215});
  QCOMPARE(win.w->View(0).SizeLabel->text(), QStringLiteral("16.05 MB"));
  QCOMPARE(win.w->View(0).SizeLabel->palette().color(QPalette::Window), QColor(0, 255, 0));
  QTest::mouseClick(win.w->View(0).SavBut, Qt::LeftButton);
  QVERIFY(win.dialogs.messages.empty());
  QCOMPARE(win.dialogs.savesProposed.size(), std::size_t{1});

  win.open(1, FileOfLength(16777216), QStringLiteral("bigger.yep"));
  QCOMPARE(win.w->View(1).SizeLabel->text(), QStringLiteral("16.05 MB"));
  QCOMPARE(win.w->View(1).SizeLabel->palette().color(QPalette::Window), QColor(255, 0, 0));
  QTest::mouseClick(win.w->View(1).SavBut, Qt::LeftButton);
  QCOMPARE(win.dialogs.messages.size(), std::size_t{1});
  QCOMPARE(win.dialogs.messages[0].icon, MessageIcon::Warning);
  QCOMPARE(win.dialogs.TakeMessage(), QStringLiteral("File is too big."));
  QCOMPARE(win.dialogs.savesProposed.size(), std::size_t{1});
}

void QuorvanTest::blankPaneProposesNoNameNew() {
  Window win;
  QTest::mouseClick(win.w->View(1).SavBut, Qt::LeftButton);
  QCOMPARE(win.dialogs.savesProposed, std::vector<QString>{QStringLiteral("No name-new.yep")});
  QCOMPARE(win.w->SavePath(1), std::string("No name-new.yep"));
  QVERIFY(win.dialogs.messages.empty());
  QVERIFY(win.list(1)->hasFocus());
}

void QuorvanTest::overwriteAnsweredNoWritesNothing() {
  Window win;
  const QString target = WriteFixture(win.dir, QStringLiteral("old.yep"), {'x'});
  win.dialogs.saveNames.push_back(target);
  win.dialogs.yesNo.push_back(false);
  QTest::mouseClick(win.w->View(0).SavBut, Qt::LeftButton);
  QCOMPARE(win.dialogs.questions.size(), std::size_t{1});
  QCOMPARE(win.dialogs.questions[0].text,
           QStringLiteral("A file with this name already exists.\r\nDo you want to overwrite it?"));
  QCOMPARE(win.dialogs.questions[0].title, QStringLiteral("Save As"));
  QCOMPARE(win.dialogs.questions[0].icon, MessageIcon::Warning);
  QVERIFY(win.dialogs.messages.empty());
  QCOMPARE(ReadAll(target), QByteArray("x"));
  QCOMPARE(win.w->LastPath(), target.toStdString());
}

void QuorvanTest::saveWritesTheImageAndReopens() {
  Window win;
  const QString source = win.open(0, VoicesFile(kThree), QStringLiteral("src.yep"));
  // A name typed without an extension gets ".yep".
  win.dialogs.saveNames.push_back(win.dir.filePath(QStringLiteral("out")));
  const QString target = win.dir.filePath(QStringLiteral("out.yep"));
  QTest::mouseClick(win.w->View(0).SavBut, Qt::LeftButton);
  QVERIFY(!QFileInfo::exists(win.dir.filePath(QStringLiteral("out"))));
  QCOMPARE(win.w->PanePath(0), target.toStdString());
  QCOMPARE(win.dialogs.savesProposed.front(), win.dir.filePath(QStringLiteral("src-new.yep")));
  QCOMPARE(win.dialogs.messages.size(), std::size_t{1});
  QCOMPARE(win.dialogs.messages[0].icon, MessageIcon::None);
  QCOMPARE(win.dialogs.TakeMessage(), QStringLiteral("YEP file is saved"));
  QCOMPARE(ReadAll(target), ReadAll(source));
  // Over an existing file after Yes (the name typed again without its extension).
  win.dialogs.saveNames.push_back(win.dir.filePath(QStringLiteral("out")));
  win.dialogs.yesNo.push_back(true);
  QTest::mouseClick(win.w->View(0).SavBut, Qt::LeftButton);
  QCOMPARE(win.dialogs.TakeMessage(), QStringLiteral("YEP file is saved"));
  QCOMPARE(ReadAll(target), ReadAll(source));
  win.w->OpenFile(1, target);
  QVERIFY(win.dialogs.messages.empty());
  QCOMPARE(Rows(win.list(1)), QStringList({"One", "Two", "Three"}));
  // A folder cannot be written.
  win.dialogs.saveNames.push_back(win.dir.path());
  win.dialogs.yesNo.push_back(true);
  QTest::mouseClick(win.w->View(0).SavBut, Qt::LeftButton);
  QCOMPARE(win.dialogs.messages.size(), std::size_t{1});
  QCOMPARE(win.dialogs.messages[0].icon, MessageIcon::Error);
  QCOMPARE(win.dialogs.TakeMessage(), QStringLiteral("The file could not be saved: Is a directory.\nNo file was written."));
}

// Another program rewrote the opened file: the save over it asks after the overwrite
// question, and No keeps their bytes.
void QuorvanTest::saveOverAFileChangedOnDiskAsksFirst() {
  Window win;
  const QString path = win.open(0, VoicesFile(kThree), QStringLiteral("v.yep"));
  QVERIFY(QFile::remove(path));
  WriteFixture(win.dir, QStringLiteral("v.yep"), VoicesFile({{"Theirs", 0, 0, 9}}));
  const QByteArray theirs = ReadAll(path);
  for (const bool overwrite : {false, true}) {
    win.dialogs.saveNames.push_back(path);
    win.dialogs.yesNo.push_back(true);  // a file of that name exists: overwrite it
    win.dialogs.yesNo.push_back(overwrite);
    QTest::mouseClick(win.w->View(0).SavBut, Qt::LeftButton);
    QCOMPARE(win.dialogs.questions.size(), std::size_t{2});
    QCOMPARE(win.dialogs.questions[1].text, QString::fromLatin1(quorvan::kChangedOnDiskQuestion));
    QCOMPARE(win.dialogs.questions[1].icon, MessageIcon::Warning);
    win.dialogs.questions.clear();
    if (overwrite) {
      QCOMPARE(win.dialogs.TakeMessage(), QStringLiteral("YEP file is saved"));
      QCOMPARE(ReadAll(path).size(), qsizetype(VoicesFile(kThree).size()));
    } else {
      QVERIFY(win.dialogs.messages.empty());
      QCOMPARE(ReadAll(path), theirs);
    }
  }
  // Its own save is no change by another: the next save asks only the overwrite question.
  win.dialogs.saveNames.push_back(path);
  win.dialogs.yesNo.push_back(true);
  QTest::mouseClick(win.w->View(0).SavBut, Qt::LeftButton);
  QCOMPARE(win.dialogs.questions.size(), std::size_t{1});
  QCOMPARE(win.dialogs.TakeMessage(), QStringLiteral("YEP file is saved"));
}

// A FIFO chosen in the open dialog or dropped: refused at once, the pane as it was.
void QuorvanTest::openRefusesWhatIsNoRegularFile() {
#ifdef Q_OS_WIN
  QSKIP("no FIFOs");
#else
  Window win;
  win.open(0, VoicesFile(kThree), QStringLiteral("good.yep"));
  const QString fifo = win.dir.filePath(QStringLiteral("p.yep"));
  QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
  const std::function<void()> opens[] = {
      [&] {
        win.dialogs.openNames.push_back(fifo);
        QTest::mouseClick(win.w->View(0).OpBut, Qt::LeftButton);
      },
      [&] { win.w->OpenFile(0, fifo); },
  };
  for (const auto& open : opens) {
    open();
    QCOMPARE(win.dialogs.messages.size(), std::size_t{1});
    QCOMPARE(win.dialogs.messages[0].icon, MessageIcon::Error);
    QCOMPARE(win.dialogs.TakeMessage(), QStringLiteral("The file cannot be read.\nNot a regular file."));
  }
  QCOMPARE(Rows(win.list(0)), QStringList({"One", "Two", "Three"}));
  QCOMPARE(win.w->View(0).filename->text(), QStringLiteral("good.yep"));
#endif
}

// The name box, the next save's proposal and the question before the edits are lost name
// the file last saved; a save that failed or was cancelled leaves them on the file before.
void QuorvanTest::afterASaveThePaneIsTheSavedFile() {
  Window win;
  win.open(0, VoicesFile(kThree), QStringLiteral("R.yep"));
  const QString copy = win.dir.filePath(QStringLiteral("R_cp6.yep"));
  win.dialogs.saveNames.push_back(copy);
  QTest::mouseClick(win.w->View(0).SavBut, Qt::LeftButton);
  QCOMPARE(win.dialogs.TakeMessage(), QStringLiteral("YEP file is saved"));
  QCOMPARE(win.w->View(0).filename->text(), QStringLiteral("R_cp6.yep"));
  QCOMPARE(win.w->PanePath(0), copy.toStdString());

  const auto saveTo = [&](const QString& name) {
    win.dialogs.saveNames.push_back(name);
    QTest::mouseClick(win.w->View(0).SavBut, Qt::LeftButton);
    return win.dialogs.savesProposed.back();
  };
  QCOMPARE(saveTo(QString()), win.dir.filePath(QStringLiteral("R_cp6-new.yep")));  // cancelled
  QCOMPARE(saveTo(win.dir.filePath(QStringLiteral("gone/x.yep"))), win.dir.filePath(QStringLiteral("R_cp6-new.yep")));
  QCOMPARE(win.dialogs.messages.size(), std::size_t{1});
  QCOMPARE(win.dialogs.messages[0].icon, MessageIcon::Error);
  win.dialogs.messages.clear();
  QCOMPARE(win.w->View(0).filename->text(), QStringLiteral("R_cp6.yep"));
  QCOMPARE(saveTo(QString()), win.dir.filePath(QStringLiteral("R_cp6-new.yep")));

  Click(win.list(0), 0);
  QTest::keyRelease(win.list(0), Qt::Key_Delete);
  QVERIFY(!win.w->close());
  QCOMPARE(win.dialogs.questions.back().text,
           QStringLiteral("The changes to R_cp6.yep (left) are not saved.\r\nDo you want to discard them?"));
  QCOMPARE(ReadAll(copy).size(), static_cast<qsizetype>(VoicesFile(kThree).size()));
}

// A cancelled open leaves the pane its path: Change converts it as before.
void QuorvanTest::changeAfterACancelledOpenConverts() {
  Window win;
  win.dialogs.openNames.push_back(QString());
  QTest::mouseClick(win.w->View(1).OpBut, Qt::LeftButton);
  QCOMPARE(win.w->PanePath(1), std::string("No name.yep"));
  QTest::mouseClick(win.w->View(1).ChanBtn, Qt::LeftButton);
  QVERIFY(win.dialogs.messages.empty());
  QCOMPARE(win.w->View(1).KbType->text(), QStringLiteral("PSR-A2000"));
}

void QuorvanTest::changeTogglesTheModelAndTheLimit() {
  Window win;
  win.open(0, VoicesFile(kThree));
  const std::size_t length = win.w->PaneDocument(0).image.Length();
  QTest::mouseClick(win.w->View(0).ChanBtn, Qt::LeftButton);
  QVERIFY(win.dialogs.messages.empty());
  QCOMPARE(win.w->View(0).KbType->text(), QStringLiteral("PSR-A2000"));
  QCOMPARE(win.w->PaneDocument(0).model, std::string("PSR-A2000"));
  QCOMPARE(win.w->PaneDocument(0).image.Length(), length);
  QTest::mouseClick(win.w->View(0).ChanBtn, Qt::LeftButton);
  QCOMPARE(win.w->View(0).KbType->text(), QStringLiteral("PSR-S650"));
  // The blank pane converts too: its path is "No name.yep".
  QTest::mouseClick(win.w->View(1).ChanBtn, Qt::LeftButton);
  QCOMPARE(win.w->View(1).KbType->text(), QStringLiteral("PSR-A2000"));
  QCOMPARE(win.w->View(1).SizeLabel->text(), QStringLiteral("0.05 MB"));
}

void QuorvanTest::settingsChooseTheModelOfTheBlankPanes() {
  struct Case {
    std::optional<QByteArray> line;
    const char* model;
  };
  const Case cases[] = {{std::nullopt, "PSR-S650"}, {"S650", "PSR-S650"},       {"PSR-S650", "PSR-S650"},
                        {"PSR-A2000", "PSR-A2000"}, {"psr-s650", "PSR-A2000"}, {"PSR-S650 ", "PSR-A2000"}};
  for (const Case& c : cases) {
    Window win(c.line);
    for (int p = 0; p < 2; ++p) {
      QCOMPARE(win.w->View(p).KbType->text(), QString::fromLatin1(c.model));
      QCOMPARE(win.w->View(p).SizeLabel->text(), QStringLiteral("0.05 MB"));
      QCOMPARE(win.w->View(p).filename->text(), QStringLiteral("No name.yep"));
    }
  }
}

void QuorvanTest::droppedFileOpensInThatPane() {
  Window win;
  const QString path = WriteFixture(win.dir, QStringLiteral("dropped.YEP"), VoicesFile(kThree));
  QMimeData mime;
  mime.setUrls({QUrl::fromLocalFile(path)});
  const QPoint at(20, 20);
  QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(win.list(1)->viewport(), &enter);
  QVERIFY(enter.isAccepted());
  QDropEvent drop(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(win.list(1)->viewport(), &drop);
  QCOMPARE(win.w->View(1).filename->text(), QStringLiteral("dropped.YEP"));
  QCOMPARE(Rows(win.list(1)), QStringList({"One", "Two", "Three"}));
  QCOMPARE(win.list(0)->count(), 0);
  // Anything but one local .yep file is not taken.
  QMimeData text;
  text.setUrls({QUrl::fromLocalFile(win.dir.filePath(QStringLiteral("notes.txt")))});
  QDragEnterEvent refused(at, Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(win.list(0)->viewport(), &refused);
  QVERIFY(!refused.isAccepted());
}

QTEST_MAIN(QuorvanTest)
#include "QuorvanTest.moc"
