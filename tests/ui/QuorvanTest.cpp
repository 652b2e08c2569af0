// The main window driven on the offscreen platform: layout, focus and selection memory,
// function keys and refusals, and the open and save flows with their dialogs.
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QSignalSpy>
#include <QTest>

#ifndef _WIN32
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#endif

#include "ElidedLabel.h"
#include "HelpWindow.h"
#include "TabOrder.h"
#include "WindowFixture.h"
#include "app/SaveFile.h"

using namespace quorvan;
using namespace quorvan::ui;
using namespace quorvan::ui::test;

class QuorvanTest : public QObject {
  Q_OBJECT
 private slots:
  void startsWithBothPanesBlank();
  void controlsKeepTheirArrangement();
  void windowGrowsFromItsLayoutAndKeepsItsPlace();
  void smallestWindowFitsTheScreens();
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
  void anOpenShortOfMemoryKeepsBothPanesAndSaysWhatItNeeds();
  void afterASaveThePaneIsTheSavedFile();
  void changeAfterACancelledOpenConverts();
  void changeTogglesTheModelAndTheLimit();
  void settingsChooseTheModelOfTheBlankPanes();
  void droppedFileOpensInThatPane();
  void titleNamesBothFilesAndMarksTheUnsaved();
  void tabGoesRowByRowInReadingOrder();
};

void QuorvanTest::startsWithBothPanesBlank() {
  Window win;
  QVERIFY(win.w->width() >= win.w->minimumSize().width() && win.w->height() >= win.w->minimumSize().height());
  QCOMPARE(win.w->windowTitle(), QStringLiteral("No name.yep - No name.yep - Quorvan"));
  for (int p = 0; p < 2; ++p) {
    QCOMPARE(win.w->View(p).fileNameBox->text(), QStringLiteral("No name.yep"));
    // Read-only: labels, out of the Tab order.
    QVERIFY(qobject_cast<QLabel*>(win.w->View(p).fileNameBox) != nullptr);
    QCOMPARE(win.w->View(p).fileNameBox->focusPolicy(), Qt::NoFocus);
    QCOMPARE(win.w->View(p).modelBox->focusPolicy(), Qt::NoFocus);
    QCOMPARE(win.w->View(p).modelBox->text(), QStringLiteral("PSR-S650"));
    QCOMPARE(win.w->View(p).sizeGauge->text(), QStringLiteral("0.05 MB"));
    QCOMPARE(win.w->View(p).sizeGauge->palette().color(QPalette::Window), QColor(0, 255, 0));
    QCOMPARE(
        win.w->View(p).sizeGauge->toolTip(),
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

// Tab, pressed as a user does, from the left pane's open button: the buttons above the panes,
// the Change buttons, the lists, the command buttons, each row in reading order, which in a
// mirrored window (the left file's pane on the right) goes from the right.
void QuorvanTest::tabGoesRowByRowInReadingOrder() {
  for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
    Window win;
    win.w->setLayoutDirection(direction);
    QTest::qWait(0);  // the layouts mirrored
    const PaneView& left = win.w->View(0);
    const PaneView& right = win.w->View(1);
    const QList<QWidget*> chain = TabChain(left.openButton);
    const QList<QWidget*> expected{
        left.openButton,       left.saveButton,   win.w->libraryButton,    right.openButton,
        right.saveButton,      left.changeButton, right.changeButton,      left.voiceList,
        right.voiceList,       win.w->helpButton, win.w->renameButton,     win.w->voiceListButton,
        win.w->voiceSetButton, win.w->copyButton, win.w->voiceCodesButton, win.w->deleteButton};
    QCOMPARE(chain, expected);
    QVERIFY2(AgainstReading(chain).isEmpty(), qPrintable(AgainstReading(chain)));
  }
}

void QuorvanTest::refusesEveryCommandOnAnEmptyList() {
  Window win;
  struct Case {
    int key;
    QPushButton* button;
    const char* message;
  };
  const Case cases[] = {
      {Qt::Key_Delete, win.w->deleteButton, "Nothing to delete."},
      {Qt::Key_F2, win.w->renameButton, "Nothing to rename."},
      {Qt::Key_F4, win.w->voiceSetButton, "Nothing to edit."},
      {Qt::Key_F5, win.w->copyButton, "Nothing to copy."},
      {0, win.w->voiceCodesButton, "Nothing to edit."},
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
  // isVisible is true only when the window itself is shown as well. For a hidden window the list
  // would be empty and the overlap check would pass without comparing anything.
  QList<QWidget*> shown;
  // Direct children share the coordinates of the window, so their rectangles can be compared. The
  // inner parts of a list have coordinates of their own and lie inside it by design.
  for (QWidget* w : window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (w->isVisible()) shown << w;
  }
  return shown;
}

// Two shown controls of `window` that overlap, as a text, or an empty text.
QString Overlapping(QWidget* window) {
  const QList<QWidget*> shown = ShownControls(window);
  for (int i = 0; i < shown.size(); ++i) {
    // Starting at i + 1 compares each pair once and never a control with itself.
    for (int j = i + 1; j < shown.size(); ++j) {
      // Rectangles that merely touch do not intersect; they need a pixel in common.
      if (shown[i]->geometry().intersects(shown[j]->geometry())) {
        return shown[i]->objectName() + QStringLiteral(" / ") + shown[j]->objectName();
      }
    }
  }
  return {};
}

}  // namespace

namespace {

// Where `name` lies in the window's central widget.
QRect At(const Window& win, const char* name) {
  const QWidget* control = win.w->findChild<QWidget*>(QString::fromLatin1(name));
  if (control == nullptr) qFatal("no control %s", name);
  return QRect(control->mapTo(win.w->centralWidget(), QPoint(0, 0)), control->size());
}

const char* const kCommandButtons[] = {"helpButton", "renameButton",     "voiceListButton", "voiceSetButton",
                                       "copyButton", "voiceCodesButton", "deleteButton"};

// The arrangement at any size: the two panes side by side, as wide as each other, each with
// its buttons and boxes above its list; the gauges under the lists' outer corners and the
// command buttons between them, in their order; the status bar at the bottom; nothing
// overlapping and nothing outside the window.
QString ArrangementFault(const Window& win) {
  const QRect lists[] = {At(win, "voiceList_0"), At(win, "voiceList_1")};
  if (lists[0].right() >= lists[1].left()) return QStringLiteral("the lists overlap");
  if (std::abs(lists[0].width() - lists[1].width()) > 1 || lists[0].top() != lists[1].top()) {
    return QStringLiteral("the lists differ");
  }
  for (int p = 0; p < 2; ++p) {
    const auto name = [p](const char* base) { return QStringLiteral("%1_%2").arg(QString::fromLatin1(base)).arg(p); };
    const auto at = [&](const QString& n) { return At(win, qPrintable(n)); };
    const QRect above[] = {at(name("openButton")),
                           at(name("saveButton")),
                           at(name("fileNameBox")),
                           at(name("modelBox")),
                           at(name("changeButton")),
                           At(win, p == 0 ? "fileLabel_0" : "fileLabel_1"),
                           At(win, p == 0 ? "modelLabel_0" : "modelLabel_1")};
    for (const QRect& r : above) {
      if (r.bottom() >= lists[p].top() || r.left() < lists[p].left() || r.right() > lists[p].right()) {
        return QStringLiteral("pane %1: a control is not above its list").arg(p);
      }
    }
    if (at(name("openButton")).bottom() >= at(name("fileNameBox")).top() ||
        at(name("fileNameBox")).bottom() >= at(name("modelBox")).top()) {
      return QStringLiteral("pane %1: buttons, file name and keyboard type are not in rows").arg(p);
    }
    if (at(name("openButton")).right() >= at(name("saveButton")).left())
      return QStringLiteral("pane %1: open after save").arg(p);
    const QRect gauge = at(name("sizeGauge"));
    if (gauge.top() <= lists[p].bottom()) return QStringLiteral("pane %1: the gauge is not under the list").arg(p);
    if ((p == 0 ? gauge.left() != lists[0].left() : gauge.right() != lists[1].right())) {
      return QStringLiteral("pane %1: the gauge is not under the list's outer corner").arg(p);
    }
  }
  const QRect library = At(win, "libraryButton");
  if (library.left() <= At(win, "saveButton_0").right() || library.right() >= At(win, "openButton_1").left() ||
      library.top() != At(win, "saveButton_0").top()) {
    return QStringLiteral("the library button is not between the panes' buttons");
  }
  int left = At(win, "sizeGauge_0").right();
  for (const char* button : kCommandButtons) {
    const QRect r = At(win, button);
    if (r.left() <= left || r.top() <= lists[0].bottom()) return QStringLiteral("%1 is out of its row").arg(button);
    left = r.right();
  }
  if (left >= At(win, "sizeGauge_1").left()) return QStringLiteral("the buttons run into the right gauge");
  const QWidget* line = win.w->Sizes().StatusLine;
  const QRect status(line->mapTo(win.w.get(), QPoint(0, 0)), line->size());
  if (status.top() <= win.w->centralWidget()->geometry().bottom())
    return QStringLiteral("the status line is not below");
  const QList<QWidget*> shown = ShownControls(win.w->centralWidget());
  for (const QWidget* control : shown) {
    if (!win.w->centralWidget()->rect().contains(control->geometry())) return control->objectName() + " is cut";
  }
  return Overlapping(win.w->centralWidget());
}

}  // namespace

void QuorvanTest::controlsKeepTheirArrangement() {
  Window win;
  struct Control {
    const char* name;
    const char* caption;
  };
  const Control table[] = {
      {"openButton_0", "Open YEP file"},      {"openButton_1", "Open YEP file"},    {"saveButton_0", "Save YEP file"},
      {"saveButton_1", "Save YEP file"},      {"fileLabel_0", "File name:"},        {"fileLabel_1", "File name:"},
      {"modelLabel_0", "Keyboard type:"},     {"modelLabel_1", "Keyboard type:"},   {"changeButton_0", "Change"},
      {"changeButton_1", "Change"},           {"helpButton", "Help [F1]"},          {"renameButton", "Rename [F2]"},
      {"voiceListButton", "Voice List [F3]"}, {"voiceSetButton", "Voice Set [F4]"}, {"copyButton", "Copy [F5]"},
      {"voiceCodesButton", "MSB LSB PC"},     {"deleteButton", "Delete [Del]"},     {"libraryButton", "Library [F6]"},
  };
  for (const Control& c : table) {
    QWidget* widget = win.w->findChild<QWidget*>(QString::fromLatin1(c.name));
    QVERIFY2(widget != nullptr, c.name);
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
      QCOMPARE(button->text(), QString::fromLatin1(c.caption));
      QCOMPARE(button->accessibleName(), QString::fromLatin1(c.caption));
    }
    if (auto* label = qobject_cast<QLabel*>(widget)) QCOMPARE(label->text(), QString::fromLatin1(c.caption));
  }
  QCOMPARE(win.w->View(0).sizeGauge->alignment(), Qt::AlignCenter);
  QCOMPARE(win.list(0)->selectionMode(), QAbstractItemView::ExtendedSelection);
  // What a screen reader reads: the lists by their side, each field by its label.
  const struct {
    QWidget* control;
    const char* name;
  } spoken[] = {{win.list(0), "Left voices"},
                {win.list(1), "Right voices"},
                {win.w->View(0).fileNameBox, "File name"},
                {win.w->View(1).modelBox, "Keyboard type"},
                {win.w->View(1).sizeGauge, "File size"},
                {win.w->Sizes().StatusLine, "Status"}};
  for (const auto& s : spoken) QCOMPARE(s.control->accessibleName(), QString::fromLatin1(s.name));
  QCOMPARE(win.w->View(0).fileLabel->buddy(), win.w->View(0).fileNameBox);
  QCOMPARE(win.w->View(1).modelLabel->buddy(), win.w->View(1).modelBox);
  const QString fault = ArrangementFault(win);
  QVERIFY2(fault.isEmpty(), qPrintable(fault));
  win.w->resize(win.w->minimumSize());
  QTRY_COMPARE(win.w->size(), win.w->minimumSize());
  const QString smallest = ArrangementFault(win);
  QVERIFY2(smallest.isEmpty(), qPrintable(smallest));
}

// From its smallest size the window gives the two lists its extra width and height, the
// buttons and gauges keep their sizes and follow the lists, and the next window opens at the
// size and place the last one closed with.
void QuorvanTest::windowGrowsFromItsLayoutAndKeepsItsPlace() {
  const QPoint at(3, 20);
  QSize grown;
  {
    Window win;
    QVERIFY(win.w->windowFlags() & Qt::WindowMaximizeButtonHint);
    const QSize smallest = win.w->minimumSize();
    QCOMPARE(smallest, win.w->minimumSizeHint());
    win.w->resize(smallest);
    QTRY_COMPARE(win.w->size(), smallest);
    const QRect lists[] = {At(win, "voiceList_0"), At(win, "voiceList_1")};
    QRect buttons[std::size(kCommandButtons)];
    for (std::size_t i = 0; i < std::size(kCommandButtons); ++i) buttons[i] = At(win, kCommandButtons[i]);
    // Within the offscreen screen (800 x 600), placed at `at`, with room for a frame.
    const int room = win.w->screen()->availableSize().width() - at.x() - 16 - smallest.width();
    const QSize extra(std::clamp(room, 0, 20), 90);
    grown = smallest + extra;
    win.w->resize(grown);
    win.w->move(at);
    QTRY_COMPARE(win.w->size(), grown);
    for (int p = 0; p < 2; ++p) {
      const QRect list = At(win, p == 0 ? "voiceList_0" : "voiceList_1");
      QVERIFY(std::abs(list.width() - lists[p].width() - extra.width() / 2) <= 1);
      QCOMPARE(list.height(), lists[p].height() + extra.height());
    }
    // The buttons keep their height and follow the lists down; narrow or not, each shows its
    // whole caption and is never wider than the style makes it.
    for (std::size_t i = 0; i < std::size(kCommandButtons); ++i) {
      const auto* button = win.w->findChild<QPushButton*>(QString::fromLatin1(kCommandButtons[i]));
      const QRect now = At(win, kCommandButtons[i]);
      QVERIFY2(now.height() == buttons[i].height() && now.top() == buttons[i].top() + extra.height(),
               kCommandButtons[i]);
      for (const int width : {buttons[i].width(), now.width()}) {
        QVERIFY2(width > button->fontMetrics().horizontalAdvance(button->text()) && width <= button->sizeHint().width(),
                 kCommandButtons[i]);
      }
    }
    const QString fault = ArrangementFault(win);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QVERIFY(win.w->close());
  }
  Window again;
  QCOMPARE(again.w->size(), grown);
  QCOMPARE(again.w->pos(), at);
  // Maximised, the window fills the screen with the same arrangement.
  again.w->showMaximized();
  QTRY_VERIFY(again.w->isMaximized());
  QTRY_VERIFY(again.w->width() > grown.width());
  const QString fault = ArrangementFault(again);
  QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

namespace {

// The widths of the smallest window's rows, to tell which one sets it.
QString Widths(const Window& win) {
  win.w->resize(win.w->minimumSize());
  QCoreApplication::processEvents();
  const auto width = [&](const char* first, const char* last) { return At(win, last).right() - At(win, first).left(); };
  return QStringLiteral("lists %1, buttons and gauges %2, left top row %3")
      .arg(width("voiceList_0", "voiceList_1"))
      .arg(width("sizeGauge_0", "sizeGauge_1"))
      .arg(width("openButton_0", "libraryButton"));
}

}  // namespace

// The smallest window, with room for a window manager's frame and title bar, fits a
// 1024 x 768 screen and, at twice the scale (QT_SCALE_FACTOR=2, a run of its own), a
// 1600 x 1000 one: every control can be reached.
void QuorvanTest::smallestWindowFitsTheScreens() {
  Window win;
  const qreal scale = win.w->devicePixelRatioF();
  const QSize smallest = win.w->minimumSize();
  QVERIFY(!smallest.isEmpty());
  const QSize frame(16, 48);  // logical pixels: borders, and a title bar of up to 40
  struct Screen {
    QSize pixels;
    qreal scale;
  };
  const Screen screens[] = {{{1024, 768}, 1}, {{1600, 1000}, 1}, {{1600, 1000}, 2}};
  int checked = 0;
  for (const Screen& s : screens) {
    if (!qFuzzyCompare(s.scale, scale)) continue;  // the scale of another run
    const QSize room = (QSizeF(s.pixels) / s.scale).toSize();
    QVERIFY2(smallest.width() + frame.width() <= room.width() && smallest.height() + frame.height() <= room.height(),
             qPrintable(QStringLiteral("%1 x %2 at %3: smallest %4 x %5 (%6)")
                            .arg(s.pixels.width())
                            .arg(s.pixels.height())
                            .arg(s.scale)
                            .arg(smallest.width())
                            .arg(smallest.height())
                            .arg(Widths(win))));
    ++checked;
  }
  QVERIFY2(checked > 0, "no screen of this scale");
}

// Help grows the same way: the text takes the room, OK stays centred over the version line.
// Help opens at 520 x 500 where the screen has the room, can be made smaller down to what its
// fonts need and larger, the text taking the room; the next Help opens at the size it had.
void QuorvanTest::helpGrowsAndKeepsItsPlace() {
  const QSize grown(700, 560);  // within the offscreen platform's screen of 800 x 600
  {
    HelpWindow help;
    QVERIFY(help.windowFlags() & Qt::WindowMaximizeButtonHint);
    QCOMPARE(help.size(), QSize(520, 500));
    QVERIFY(help.minimumSizeHint().width() < 520 && help.minimumSizeHint().height() < 500);
    help.show();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    const QRect text = help.helpText->geometry(), ok = help.okButton->geometry(),
                version = help.versionLabel->geometry();
    help.resize(grown);
    QTRY_COMPARE(help.size(), grown);
    const QSize more = grown - QSize(520, 500);
    QCOMPARE(help.helpText->geometry(), text.adjusted(0, 0, more.width(), more.height()));
    QCOMPARE(help.okButton->size(), ok.size());
    QCOMPARE(help.okButton->geometry().center().x(), help.helpText->geometry().center().x());
    QCOMPARE(help.okButton->y(), ok.y() + more.height());
    QCOMPARE(help.versionLabel->geometry(), version.adjusted(0, more.height(), more.width(), more.height()));
    QVERIFY2(Overlapping(&help).isEmpty(), qPrintable(Overlapping(&help)));
    QTest::keyClick(help.okButton, Qt::Key_Escape);
    QVERIFY(!help.isVisible());
  }
  HelpWindow again;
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
        label = m->findChild<QTextBrowser*>(QStringLiteral("helpText"))->toPlainText();
        modal = m->isModal();
      },
      [&] { QTest::keyRelease(win.list(0), Qt::Key_F1); });
  QCOMPARE(help, QStringLiteral("Help"));
  QVERIFY(modal);
  QVERIFY(label.contains(QStringLiteral("The two panes")));
  QString text;
  const QString list =
      WhileModal([&](QWidget* m) { text = m->findChild<QPlainTextEdit*>(QStringLiteral("listBox"))->toPlainText(); },
                 [&] { QTest::keyRelease(win.list(0), Qt::Key_F3); });
  QCOMPARE(list, QStringLiteral("Voice List"));
  QCOMPARE(text, QStringLiteral("No name.yep\n\nMSB-LSB-PC   Voice name\n=======================\n"));
  QVERIFY(win.dialogs.messages.empty());
  QVERIFY(!win.w->Busy());
}

// The modifiers held with F2 make no difference: without any, with Shift, and with Ctrl and Alt
// together, the same box comes up.
void QuorvanTest::shiftF2RenamesLikeF2() {
  Window win;
  win.open(0, VoicesFile(kThree));
  for (const Qt::KeyboardModifiers mods : {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ShiftModifier),
                                           Qt::KeyboardModifiers(Qt::ControlModifier | Qt::AltModifier)}) {
    // The records of the round before are dropped so that the count of one below speaks for this
    // key alone.
    win.dialogs.inputs.clear();
    win.list(0)->setFocus(Qt::TabFocusReason);
    // Row 1 is the second voice, "Two". It is proposed in all three rounds, so the box leaves the
    // name as it was.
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
  // The press by itself must do nothing: commands start on the release.
  QTest::keyPress(win.list(0), Qt::Key_Delete);
  // The last argument marks the event as an automatic repeat. Some systems send such releases
  // while a key is held down, and acting on them would repeat the command.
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
      QTest::mouseClick(win.w->deleteButton, Qt::LeftButton);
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
  QTest::mouseClick(win.w->renameButton, Qt::LeftButton);
  QCOMPARE(win.dialogs.inputs.size(), std::size_t{1});
  QCOMPARE(win.dialogs.inputs[0].proposed, QStringLiteral("Two"));
  QCOMPARE(win.list(1)->SelectedIndex(), 1);
}

// Follows the remembered row through the ways a list can get the focus: by Tab or Backtab it is
// selected again, by mouse the pressed row counts.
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
  // The pane still remembers row 2, but the new file has a single row, so 2 is out of range.
  win.open(0, VoicesFile({{"Only", 0, 0, 0}}), QStringLiteral("c.yep"));
  // The focus has to leave the left list first, since setting it on a list that already has it
  // brings no focus event.
  win.list(1)->setFocus(Qt::TabFocusReason);
  win.list(0)->setFocus(Qt::TabFocusReason);
  QCOMPARE(win.list(0)->SelectedIndex(), 0);
  // A press that gives the focus keeps the pressed item, not the remembered one.
  win.open(1, VoicesFile(kThree), QStringLiteral("d.yep"));
  win.list(1)->SelectIndex(0);
  win.list(0)->setFocus(Qt::TabFocusReason);
  QCOMPARE(win.w->View(1).RememberedIndex(), 0);
  // The remembered row is 0 and the pressed one is 2, so a restore that ran on a mouse press would
  // show up as 0.
  Click(win.list(1), 2);
  QCOMPARE(win.list(1)->SelectedIndex(), 2);
}

void QuorvanTest::pressRecordsTheDragSource() {
  Window win;
  win.open(0, VoicesFile(kThree));
  // Item views receive mouse events through their viewport, and the row is found from the position
  // in it.
  QTest::mousePress(win.list(0)->viewport(), Qt::LeftButton, {}, RowCentre(win.list(0), 1));
  // The source row is recorded at the press, before any movement makes it a drag.
  QCOMPARE(win.w->View(0).DragSource(), 1);
  QCOMPARE(win.w->ActivePane(), 0);
  QTest::mouseRelease(win.list(0)->viewport(), Qt::LeftButton, {}, RowCentre(win.list(0), 1));
  // Press and release on the same spot move nothing: the order stays and no message comes.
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
  QTest::mouseClick(win.w->View(0).openButton, Qt::LeftButton);
  QCOMPARE(win.dialogs.questions.size(), std::size_t{1});
  QCOMPARE(win.dialogs.openFolders.size(), std::size_t{1});
  QCOMPARE(win.w->PanePath(0), path.toStdString());
  QCOMPARE(win.w->View(0).fileNameBox->text(), QStringLiteral("f.yep"));
  QCOMPARE(Rows(win.list(0)), QStringList({"One", "Three"}));
  QVERIFY(win.w->PaneDocument(0) == edited);
  QVERIFY(win.w->History().Unsaved(0));
  // The next edit is taken, and the save writes both to the file.
  Click(win.list(0), 0);
  QTest::keyRelease(win.list(0), Qt::Key_Delete);
  QCOMPARE(Rows(win.list(0)), QStringList({"Three"}));
  win.dialogs.saveNames.push_back(path);
  win.dialogs.yesNo.push_back(true);  // overwrite
  QTest::mouseClick(win.w->View(0).saveButton, Qt::LeftButton);
  QCOMPARE(win.dialogs.savesProposed, std::vector<QString>{win.dir.filePath(QStringLiteral("f-new.yep"))});
  QVERIFY(win.SavedNote());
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
  QTest::mouseClick(win.w->View(0).openButton, Qt::LeftButton);
  QCOMPARE(win.dialogs.messages.size(), std::size_t{1});
  QCOMPARE(win.dialogs.messages[0].icon, MessageIcon::Error);
  // The file named, what is wrong in plain words, the reader's detail below.
  const QString message = win.dialogs.TakeMessage();
  const QString plain = QStringLiteral(
      "bad.yep cannot be opened: it is not a YEP file of the PSR-S650 or the PSR-A2000, "
      "or it is damaged.\n\n");
  QVERIFY2(message.startsWith(plain) && message.size() > plain.size(), qPrintable(message));
  QVERIFY(win.w->PaneDocument(0) == before);
  QCOMPARE(Rows(win.list(0)), QStringList({"One", "Two", "Three"}));
  QCOMPARE(win.w->View(0).fileNameBox->text(), QStringLiteral("good.yep"));
  QCOMPARE(win.w->PanePath(0), win.dir.filePath(QStringLiteral("good.yep")).toStdString());
  QCOMPARE(win.w->View(0).sizeGauge->palette().color(QPalette::Window), QColor(0, 255, 0));
}

void QuorvanTest::missingFileChangesNothing() {
  Window win;
  win.dialogs.openNames.push_back(win.dir.filePath(QStringLiteral("absent.yep")));
  QTest::mouseClick(win.w->View(1).openButton, Qt::LeftButton);
  QVERIFY(win.dialogs.messages.empty());
  QCOMPARE(win.w->View(1).fileNameBox->text(), QStringLiteral("No name.yep"));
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
  QCOMPARE(win.w->View(0).fileNameBox->text(), QStringLiteral("No name.yep"));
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
      QTest::mouseClick(win.w->View(0).openButton, Qt::LeftButton);
    };
  };
  const auto save = [&](const QString& name) {
    return [&win, name] {
      win.dialogs.saveNames.push_back(name);
      QTest::mouseClick(win.w->View(0).saveButton, Qt::LeftButton);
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
    QTest::mouseClick(win.w->View(1).openButton, Qt::LeftButton);
    QCOMPARE(win.dialogs.openFolders.size(), std::size_t{1});
    QVERIFY2(win.dialogs.openFolders.front() == step.folder,
             qPrintable(QStringLiteral("%1: %2").arg(step.what, win.dialogs.openFolders.front())));
  }
}

void QuorvanTest::saveLimitOfAnS650Pane() {
  Window win;
  win.open(0, FileOfLength(16777215), QStringLiteral("big.yep"));
  QCOMPARE(win.w->PaneDocument(0).image.Length(), std::size_t{16777215});
  QCOMPARE(win.w->View(0).sizeGauge->text(), QStringLiteral("16.05 MB"));
  QCOMPARE(win.w->View(0).sizeGauge->palette().color(QPalette::Window), QColor(0, 255, 0));
  QTest::mouseClick(win.w->View(0).saveButton, Qt::LeftButton);
  QVERIFY(win.dialogs.messages.empty());
  QCOMPARE(win.dialogs.savesProposed.size(), std::size_t{1});

  win.open(1, FileOfLength(16777216), QStringLiteral("bigger.yep"));
  QCOMPARE(win.w->View(1).sizeGauge->text(), QStringLiteral("16.05 MB"));
  QCOMPARE(win.w->View(1).sizeGauge->palette().color(QPalette::Window), QColor(255, 0, 0));
  QTest::mouseClick(win.w->View(1).saveButton, Qt::LeftButton);
  QCOMPARE(win.dialogs.messages.size(), std::size_t{1});
  QCOMPARE(win.dialogs.messages[0].icon, MessageIcon::Warning);
  QCOMPARE(win.dialogs.TakeMessage(),
           QStringLiteral("File is too big.\nIt is 16.00 MB; the PSR-S650 takes at most 16.00 MB: "
                          "delete voices that free 1 B."));
  QCOMPARE(win.dialogs.savesProposed.size(), std::size_t{1});
  // Further past it, by 1,373,636 bytes (1.31 MB), by Save As and by Save.
  win.open(1, FileOfLength(16777215 + 1373636), QStringLiteral("biggest.yep"));
  const QString refusal = QStringLiteral(
      "File is too big.\nIt is 17.31 MB; the PSR-S650 takes at most 16.00 MB: "
      "delete voices that free 1.31 MB.");
  QTest::mouseClick(win.w->View(1).saveButton, Qt::LeftButton);
  QCOMPARE(win.dialogs.TakeMessage(), refusal);
  win.w->Actions().save->trigger();
  QCOMPARE(win.dialogs.TakeMessage(), refusal);
  QCOMPARE(win.dialogs.savesProposed.size(), std::size_t{1});
}

void QuorvanTest::blankPaneProposesNoNameNew() {
  Window win;
  QTest::mouseClick(win.w->View(1).saveButton, Qt::LeftButton);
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
  QTest::mouseClick(win.w->View(0).saveButton, Qt::LeftButton);
  QCOMPARE(win.dialogs.questions.size(), std::size_t{1});
  QCOMPARE(win.dialogs.questions[0].text,
           QStringLiteral("A file with this name already exists.\r\nDo you want to overwrite it?"));
  QCOMPARE(win.dialogs.questions[0].title, QStringLiteral("Save As"));
  QCOMPARE(win.dialogs.questions[0].icon, MessageIcon::Warning);
  QCOMPARE(win.dialogs.questions[0].enter, Answer::No);  // Enter keeps the file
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
  QTest::mouseClick(win.w->View(0).saveButton, Qt::LeftButton);
  QVERIFY(!QFileInfo::exists(win.dir.filePath(QStringLiteral("out"))));
  QCOMPARE(win.w->PanePath(0), target.toStdString());
  QCOMPARE(win.dialogs.savesProposed.front(), win.dir.filePath(QStringLiteral("src-new.yep")));
  QVERIFY(win.SavedNote());
  QCOMPARE(ReadAll(target), ReadAll(source));
  // Over an existing file after Yes (the name typed again without its extension).
  win.dialogs.saveNames.push_back(win.dir.filePath(QStringLiteral("out")));
  win.dialogs.yesNo.push_back(true);
  QTest::mouseClick(win.w->View(0).saveButton, Qt::LeftButton);
  QVERIFY(win.SavedNote());
  QCOMPARE(ReadAll(target), ReadAll(source));
  win.w->OpenFile(1, target);
  QVERIFY(win.dialogs.messages.empty());
  QCOMPARE(Rows(win.list(1)), QStringList({"One", "Two", "Three"}));
  // A folder cannot be written.
  win.dialogs.saveNames.push_back(win.dir.path());
  win.dialogs.yesNo.push_back(true);
  QTest::mouseClick(win.w->View(0).saveButton, Qt::LeftButton);
  QCOMPARE(win.dialogs.messages.size(), std::size_t{1});
  QCOMPARE(win.dialogs.messages[0].icon, MessageIcon::Error);
  QCOMPARE(win.dialogs.TakeMessage(),
           QStringLiteral("%1 was not saved.\n\nThe file could not be saved: Is a directory.\n"
                          "No file was written.")
               .arg(QFileInfo(win.dir.path()).fileName()));
#ifndef _WIN32
  // A folder that refuses new files, even to an administrator, is named.
  if (QFile probe(QStringLiteral("/sys/quorvan-probe.yep")); !probe.open(QIODevice::WriteOnly)) {
    win.dialogs.saveNames.push_back(QStringLiteral("/sys/out.yep"));
    QTest::mouseClick(win.w->View(0).saveButton, Qt::LeftButton);
    QCOMPARE(win.dialogs.TakeMessage(), QStringLiteral("out.yep was not saved.\n\nNo permission to write in /sys."));
  }
#endif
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
    QTest::mouseClick(win.w->View(0).saveButton, Qt::LeftButton);
    QCOMPARE(win.dialogs.questions.size(), std::size_t{2});
    QCOMPARE(win.dialogs.questions[1].text, QString::fromLatin1(quorvan::kChangedOnDiskQuestion));
    QCOMPARE(win.dialogs.questions[1].icon, MessageIcon::Warning);
    win.dialogs.questions.clear();
    if (overwrite) {
      QVERIFY(win.SavedNote());
      QCOMPARE(ReadAll(path).size(), qsizetype(VoicesFile(kThree).size()));
    } else {
      QVERIFY(win.dialogs.messages.empty());
      QCOMPARE(ReadAll(path), theirs);
    }
  }
  // Its own save is no change by another: the next save asks only the overwrite question.
  win.dialogs.saveNames.push_back(path);
  win.dialogs.yesNo.push_back(true);
  QTest::mouseClick(win.w->View(0).saveButton, Qt::LeftButton);
  QCOMPARE(win.dialogs.questions.size(), std::size_t{1});
  QVERIFY(win.SavedNote());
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
        QTest::mouseClick(win.w->View(0).openButton, Qt::LeftButton);
      },
      [&] { win.w->OpenFile(0, fifo); },
  };
  for (const auto& open : opens) {
    open();
    QCOMPARE(win.dialogs.messages.size(), std::size_t{1});
    QCOMPARE(win.dialogs.messages[0].icon, MessageIcon::Error);
    QCOMPARE(win.dialogs.TakeMessage(),
             QStringLiteral("p.yep cannot be opened: it cannot be read.\n\nNot a regular file."));
  }
  QCOMPARE(Rows(win.list(0)), QStringList({"One", "Two", "Three"}));
  QCOMPARE(win.w->View(0).fileNameBox->text(), QStringLiteral("good.yep"));
  // A link that leads to itself, opened through the dialog and by its path, and saved over.
  const QString loop = win.dir.filePath(QStringLiteral("loop.yep"));
  QVERIFY(QFile::link(loop, loop));
  win.dialogs.openNames.push_back(loop);
  QTest::mouseClick(win.w->View(0).openButton, Qt::LeftButton);
  QCOMPARE(win.dialogs.TakeMessage(),
           QStringLiteral("loop.yep cannot be opened: it is a link that leads to itself.\n\n%1.")
               .arg(QString::fromLocal8Bit(std::strerror(ELOOP))));
  win.w->OpenFile(0, loop);
  QCOMPARE(win.dialogs.TakeMessage(), QStringLiteral("The file %1 is a link that leads to itself.").arg(loop));
  win.dialogs.saveNames.push_back(loop);
  win.dialogs.yesNo.push_back(true);
  QTest::mouseClick(win.w->View(0).saveButton, Qt::LeftButton);
  QCOMPARE(win.dialogs.TakeMessage(),
           QStringLiteral("loop.yep was not saved.\n\nThe file could not be saved: It is a link "
                          "that leads to itself.\nNo file was written."));
  QVERIFY(win.dialogs.messages.empty());
  QCOMPARE(win.w->View(0).fileNameBox->text(), QStringLiteral("good.yep"));
#endif
}

// Memory runs short while a file is read (the address space limited to a little more than
// the window holds): the open says what it needed, both panes keep their files and edits.
void QuorvanTest::anOpenShortOfMemoryKeepsBothPanesAndSaysWhatItNeeds() {
#ifdef Q_OS_WIN
  QSKIP("no address space limit");
#else
  Window win;
  win.open(0, VoicesFile(kThree), QStringLiteral("left.yep"));
  win.open(1, VoicesFile({{"Right", 0, 0, 5}}), QStringLiteral("right.yep"));
  Click(win.list(0), 0);
  QTest::mouseClick(win.w->deleteButton, Qt::LeftButton);  // an unsaved edit
  QCOMPARE(Rows(win.list(0)), QStringList({"Two", "Three"}));
  const Document left = win.w->PaneDocument(0), right = win.w->PaneDocument(1);
  const QString big = win.dir.filePath(QStringLiteral("big.yep"));
  WriteFixture(win.dir, QStringLiteral("big.yep"), {'E', 'V', 'H', 'D'});
  QVERIFY(QFile::resize(big, 61 << 20));  // a hole but for the first bytes

  std::ifstream statm("/proc/self/statm");
  std::uint64_t pages = 0;
  statm >> pages;
  rlimit before{};
  QCOMPARE(::getrlimit(RLIMIT_AS, &before), 0);
  const rlimit limit{pages * static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE)) + (32 << 20), before.rlim_max};
  QCOMPARE(::setrlimit(RLIMIT_AS, &limit), 0);
  win.dialogs.yesNo = {true};  // lose the unsaved edits: yes
  win.w->OpenFile(0, big);
  ::setrlimit(RLIMIT_AS, &before);
  QCOMPARE(win.dialogs.TakeMessage(), QStringLiteral("Not enough memory to open big.yep (needs about 69 MB)."));
  QCOMPARE(win.w->PaneDocument(0), left);
  QCOMPARE(win.w->PaneDocument(1), right);
  QCOMPARE(win.w->View(0).fileNameBox->text(), QStringLiteral("left.yep"));
  QVERIFY(win.w->History().Unsaved(0));
  QCOMPARE(Rows(win.list(0)), QStringList({"Two", "Three"}));
#endif
}

// The name box, the next save's proposal and the question before the edits are lost name
// the file last saved; a save that failed or was cancelled leaves them on the file before.
void QuorvanTest::afterASaveThePaneIsTheSavedFile() {
  Window win;
  win.open(0, VoicesFile(kThree), QStringLiteral("R.yep"));
  const QString copy = win.dir.filePath(QStringLiteral("R_cp6.yep"));
  win.dialogs.saveNames.push_back(copy);
  QTest::mouseClick(win.w->View(0).saveButton, Qt::LeftButton);
  QVERIFY(win.SavedNote());
  QCOMPARE(win.w->View(0).fileNameBox->text(), QStringLiteral("R_cp6.yep"));
  QCOMPARE(win.w->PanePath(0), copy.toStdString());

  const auto saveTo = [&](const QString& name) {
    win.dialogs.saveNames.push_back(name);
    QTest::mouseClick(win.w->View(0).saveButton, Qt::LeftButton);
    return win.dialogs.savesProposed.back();
  };
  QCOMPARE(saveTo(QString()), win.dir.filePath(QStringLiteral("R_cp6-new.yep")));  // cancelled
  QCOMPARE(saveTo(win.dir.filePath(QStringLiteral("gone/x.yep"))), win.dir.filePath(QStringLiteral("R_cp6-new.yep")));
  QCOMPARE(win.dialogs.messages.size(), std::size_t{1});
  QCOMPARE(win.dialogs.messages[0].icon, MessageIcon::Error);
  win.dialogs.messages.clear();
  QCOMPARE(win.w->View(0).fileNameBox->text(), QStringLiteral("R_cp6.yep"));
  QCOMPARE(saveTo(QString()), win.dir.filePath(QStringLiteral("R_cp6-new.yep")));

  Click(win.list(0), 0);
  QTest::keyRelease(win.list(0), Qt::Key_Delete);
  QVERIFY(!win.w->close());
  QCOMPARE(win.dialogs.saveQuestions.back().text, QStringLiteral("R_cp6.yep (left)"));
  QCOMPARE(ReadAll(copy).size(), static_cast<qsizetype>(VoicesFile(kThree).size()));
}

// A cancelled open leaves the pane its path: Change converts it as before.
void QuorvanTest::changeAfterACancelledOpenConverts() {
  Window win;
  win.dialogs.openNames.push_back(QString());
  QTest::mouseClick(win.w->View(1).openButton, Qt::LeftButton);
  QCOMPARE(win.w->PanePath(1), std::string("No name.yep"));
  QTest::mouseClick(win.w->View(1).changeButton, Qt::LeftButton);
  QVERIFY(win.dialogs.messages.empty());
  QCOMPARE(win.w->View(1).modelBox->text(), QStringLiteral("PSR-A2000"));
}

void QuorvanTest::changeTogglesTheModelAndTheLimit() {
  Window win;
  win.open(0, VoicesFile(kThree));
  const std::size_t length = win.w->PaneDocument(0).image.Length();
  QTest::mouseClick(win.w->View(0).changeButton, Qt::LeftButton);
  QVERIFY(win.dialogs.messages.empty());
  QCOMPARE(win.w->View(0).modelBox->text(), QStringLiteral("PSR-A2000"));
  QCOMPARE(ModelText(win.w->PaneDocument(0)), std::string("PSR-A2000"));
  QCOMPARE(win.w->PaneDocument(0).image.Length(), length);
  QTest::mouseClick(win.w->View(0).changeButton, Qt::LeftButton);
  QCOMPARE(win.w->View(0).modelBox->text(), QStringLiteral("PSR-S650"));
  // The blank pane converts too: its path is "No name.yep".
  QTest::mouseClick(win.w->View(1).changeButton, Qt::LeftButton);
  QCOMPARE(win.w->View(1).modelBox->text(), QStringLiteral("PSR-A2000"));
  QCOMPARE(win.w->View(1).sizeGauge->text(), QStringLiteral("0.05 MB"));
}

void QuorvanTest::settingsChooseTheModelOfTheBlankPanes() {
  struct Case {
    std::optional<QByteArray> line;
    const char* model;
  };
  const Case cases[] = {{std::nullopt, "PSR-S650"}, {"S650", "PSR-S650"},      {"PSR-S650", "PSR-S650"},
                        {"PSR-A2000", "PSR-A2000"}, {"psr-s650", "PSR-A2000"}, {"PSR-S650 ", "PSR-A2000"}};
  for (const Case& c : cases) {
    Window win(c.line);
    for (int p = 0; p < 2; ++p) {
      QCOMPARE(win.w->View(p).modelBox->text(), QString::fromLatin1(c.model));
      QCOMPARE(win.w->View(p).sizeGauge->text(), QStringLiteral("0.05 MB"));
      QCOMPARE(win.w->View(p).fileNameBox->text(), QStringLiteral("No name.yep"));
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
  QCOMPARE(win.w->View(1).fileNameBox->text(), QStringLiteral("dropped.YEP"));
  QCOMPARE(Rows(win.list(1)), QStringList({"One", "Two", "Three"}));
  QCOMPARE(win.list(0)->count(), 0);
  // Anything but one local .yep file is not taken.
  QMimeData text;
  text.setUrls({QUrl::fromLocalFile(win.dir.filePath(QStringLiteral("notes.txt")))});
  QDragEnterEvent refused(at, Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(win.list(0)->viewport(), &refused);
  QVERIFY(!refused.isAccepted());
}

// After each step, the title: both files' names, a "*" behind each with unsaved edits.
void QuorvanTest::titleNamesBothFilesAndMarksTheUnsaved() {
  Window win;
  const QString left = WriteFixture(win.dir, QStringLiteral("left.yep"), VoicesFile(kThree));
  struct Step {
    const char* what;
    std::function<void()> act;
    const char* title;
  };
  const Step steps[] = {
      {"opened", [&] { win.w->OpenFile(0, left); }, "left.yep - No name.yep - Quorvan"},
      {"right opened",
       [&] {
         win.open(1, VoicesFile({{"Solo", 0, 0, 0}}), QStringLiteral("right.yep"));
       },
       "left.yep - right.yep - Quorvan"},
      {"a delete in the left",
       [&] {
         Click(win.list(0), 0);
         QTest::keyRelease(win.list(0), Qt::Key_Delete);
       },
       "left.yep* - right.yep - Quorvan"},
      {"a copy into the right", [&] { QTest::keyRelease(win.list(0), Qt::Key_F5); },
       "left.yep* - right.yep* - Quorvan"},
      {"the copy undone", [&] { QTest::keyClick(win.list(0), Qt::Key_Z, Qt::ControlModifier); },
       "left.yep* - right.yep - Quorvan"},
      {"the left saved", [&] { QTest::keyClick(win.list(0), Qt::Key_S, Qt::ControlModifier); },
       "left.yep - right.yep - Quorvan"},
      {"the right converted", [&] { QTest::mouseClick(win.w->View(1).changeButton, Qt::LeftButton); },
       "left.yep - right.yep* - Quorvan"},
      {"the right saved as",
       [&] {
         win.dialogs.saveNames.push_back(win.dir.filePath(QStringLiteral("other")));
         QTest::mouseClick(win.w->View(1).saveButton, Qt::LeftButton);
       },
       "left.yep - other.yep - Quorvan"},
  };
  for (const Step& step : steps) {
    step.act();
    QVERIFY2(win.w->windowTitle() == QString::fromLatin1(step.title),
             qPrintable(QStringLiteral("%1: %2").arg(step.what, win.w->windowTitle())));
  }
  QVERIFY(win.dialogs.messages.empty());
}

// Supplies main with a QApplication, which widgets need, and runs the slots. The include after it
// brings in the meta-object code of the class, needed because Q_OBJECT is used in a source file.
QTEST_MAIN(QuorvanTest)
#include "QuorvanTest.moc"
