// The windows on a small screen: a screen of 1600 x 1000 at scale 2, 800 x 500 for the windows.
// The library opens whole on the screen, a long status text neither widens it nor keeps it from
// being made smaller, and a place kept from a larger screen is not used; Help and the editors'
// dialogs open with room for their frames.
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTest>
#include <QToolTip>

#include "HelpWindow.h"
#include "LibraryFigures.h"
#include "LibraryModel.h"
#include "UserSettings.h"
#include "RenameDialog.h"
#include "ShortenedLabel.h"
#include "VoiceCodesDialog.h"
#include "LibraryWindow.h"
#include "VoiceListDialog.h"
#include "VoiceSetDialog.h"
#include "WindowFixture.h"

using namespace quorvan;
using namespace quorvan::ui;
using namespace quorvan::ui::test;

namespace {

// Opens the real library window and the dialogs on a simulated screen and compares their frames
// with its edges. main describes that screen before the application object exists, and the sizes
// expected below rely on it. Every test starts from a new Window made by init, with no library
// geometry kept in the settings. Open then shows the library; a test that needs another start
// closes it and replaces win_. The settings outlive a Window, so the key below carries a place
// from one start to the next.
const QString kGeometryKey = QStringLiteral("library/geometry");

// Both voices play the same wave, and their numbers are fixed. Only the second name varies, so
// writing the file again with another name makes it differ from what a scan has read.
quorvan::test::TestFile Keys(const std::string& second) {
  quorvan::test::TestFile f;
  f.voices = {{"Grand Piano", 63, 0, 0}, {second, 63, 1, 127}};
  f.waves = {{{{{quorvan::test::AddBlock(f, 10, 1)}}}}};
  f.entries = {{63, 0, 0, {0}}, {63, 1, 127, {0}}};
  return f;
}

// In device-independent pixels: 1600 x 1000 at scale 2 gives 800 x 500.
QRect Screen() { return QGuiApplication::primaryScreen()->availableGeometry(); }

}  // namespace

class SmallScreenTest : public QObject {
  Q_OBJECT
 private:
  std::unique_ptr<Window> win_;
  // Lies in the directory of the Window that init made, so it must not be used after a test has
  // replaced win_.
  QString lib_;

  // Asks the current Window each time, since a pointer kept across a replacement of win_ would
  // belong to the old one.
  LibraryWindow* Library() { return win_->w->Library(); }
  void Open() {
    win_->w->ShowLibrary();
    QVERIFY(QTest::qWaitForWindowExposed(Library()));
  }

 private slots:
  // Runs before each test. The keys are removed before the Window is built, so that nothing an
  // earlier test stored can influence it.
  void init() {
    UserSettings().remove(kGeometryKey);
    UserSettings().remove(QStringLiteral("library/folder"));
    win_ = std::make_unique<Window>();
    QDir(win_->dir.path()).mkpath(QStringLiteral("lib"));
    lib_ = win_->dir.filePath(QStringLiteral("lib"));
  }
  // Runs after a failed test too, so its windows are gone before the next one starts.
  void cleanup() { win_.reset(); }

  void opensWholeOnTheScreenWhereverTheMainWindowIs();
  void aLongRefusalNeitherWidensTheWindowNorKeepsItFromShrinking();
  void aKeptPlaceIsUsedOnlyWhereItStillFitsTheScreen();
  void helpAndTheDialogsFitTheScreenWithTheirFrames();
};

void SmallScreenTest::opensWholeOnTheScreenWhereverTheMainWindowIs() {
  // Every later check measures against this screen, so a configuration that was not taken up must
  // show here first.
  QCOMPARE(Screen(), QRect(0, 0, 800, 500));
  // The last two places leave the main window partly off the screen: one begins 200 to the left of
  // it, the other only 100 from its right and bottom edges.
  const QPoint places[] = {{0, 0}, {300, 120}, {-200, 0}, {700, 400}};
  for (const QPoint& at : places) {
    win_->w->move(at);
    Open();
    const QRect library = Library()->frameGeometry();
    QVERIFY2(Screen().contains(library), qPrintable(QStringLiteral("main window at %1,%2: library at %3,%4 %5x%6")
                                                        .arg(at.x())
                                                        .arg(at.y())
                                                        .arg(library.x())
                                                        .arg(library.y())
                                                        .arg(library.width())
                                                        .arg(library.height())));
    Library()->close();
    // Removed after the close, so that a place stored on closing cannot decide where the next
    // library opens.
    UserSettings().remove(kGeometryKey);
    win_ = std::make_unique<Window>();
  }
}

void SmallScreenTest::aLongRefusalNeitherWidensTheWindowNorKeepsItFromShrinking() {
  const QString name = QStringLiteral("a file of voices with a name long enough for two refusals.yep");
  WriteFixture(win_->dir, QStringLiteral("lib/") + name, quorvan::test::BuildFile(Keys("Strings")));
  Open();
  Library()->ScanFolder(lib_);
  QTRY_VERIFY(!Library()->Scanning());
  // Both sizes are taken while the status texts are still short; they are the measure for the
  // checks after the refusal.
  const QSize smallest = Library()->minimumSizeHint(), size = Library()->size();
  QVERIFY(smallest.width() <= Screen().width() && smallest.height() <= Screen().height());
  // Renamed on disk since the scan: a copy of both rows into either pane is refused, at length.
  WriteFixture(win_->dir, QStringLiteral("lib/") + name, quorvan::test::BuildFile(Keys("Cellos of a long name")));
  Library()->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(Library()));
  Library()->table->setFocus();
  QTest::keyClick(Library()->table, Qt::Key_A, Qt::ControlModifier);
  QCOMPARE(Library()->table->selectionModel()->selectedRows().size(), 2);
  const LibraryFigures& figures = Library()->Figures();
  for (const QLabel* line : figures.paneFigures) {
    QVERIFY2(line->text().startsWith(QStringLiteral("Copy is refused: The file ") + name), qPrintable(line->text()));
    // Longer than the window is wide: shown shortened, whole to a screen reader and in its tooltip.
    QVERIFY(line->fontMetrics().horizontalAdvance(line->text()) > Screen().width());
    QVERIFY(static_cast<const ShortenedLabel*>(line)->Shortened());
    // The help event is sent straight to the label, so the check needs no mouse movement and no
    // hover delay.
    QHelpEvent tip(QEvent::ToolTip, QPoint(2, 2), line->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(const_cast<QLabel*>(line), &tip);
    QTRY_COMPARE(QToolTip::text(), line->text());
  }
  // Layout changes are posted as events; without this the sizes would be compared before a longer
  // text could have had its effect.
  QCoreApplication::processEvents();
  QCOMPARE(Library()->minimumSizeHint(), smallest);
  QCOMPARE(Library()->size(), size);
  QVERIFY(Screen().contains(Library()->frameGeometry()));
  // A window cannot be resized below its minimum, so a minimum raised by the long text would show
  // as a larger size here.
  Library()->resize(smallest);
  QCoreApplication::processEvents();
  QCOMPARE(Library()->size(), smallest);
}

void SmallScreenTest::aKeptPlaceIsUsedOnlyWhereItStillFitsTheScreen() {
  Open();
  const QRect fresh = Library()->geometry();  // where it opens with no place kept
  Library()->close();
  // The main window is at the top left: a window placed afresh of any size has the same top left.
  struct Case {
    const char* name;
    QRect kept;
    bool sizeUsed, placeUsed;
  };
  // Size and place are judged separately. The third case ends at 400 + 600 = 1000, beyond 800, but
  // its 600 x 400 fits: the size is kept and the place is the fresh one. A size that cannot be
  // used takes its place with it, as in the second and last cases.
  const Case cases[] = {
      {"on the screen", {20, 30, 640, 420}, true, true},
      {"larger than the screen (kept at scale 1)", {0, 0, 944, 540}, false, false},
      {"partly beyond its right edge", {400, 40, 600, 400}, true, false},
      {"below it", {20, 600, 640, 300}, true, false},
      {"smaller than the window can be", {20, 30, 120, 80}, false, false},
  };
  for (const Case& c : cases) {
    QWidget kept;  // a window left there in an earlier run
    kept.setGeometry(c.kept);
    // Overwrites whatever the previous library left under the key, and has to come before the new
    // Window so that it finds this place.
    SavePlace(kept, kGeometryKey);
    win_ = std::make_unique<Window>();
    Open();
    const QRect expected(c.placeUsed ? c.kept.topLeft() : fresh.topLeft(), c.sizeUsed ? c.kept.size() : fresh.size());
    QVERIFY2(Library()->geometry() == expected, c.name);
    QVERIFY2(Screen().contains(Library()->frameGeometry()), c.name);
    Library()->close();
  }
}

void SmallScreenTest::helpAndTheDialogsFitTheScreenWithTheirFrames() {
  VoiceSetState state = OpenVoiceSet(VoiceSetBlock{});
  ScriptedDialogs dialogs;
  QString list;
  // Both %1 take the number padded to three digits, as in "063-000-007  Voice 007". 300 lines are
  // far more than the screen's height can show at once.
  for (int i = 0; i < 300; ++i) list += QStringLiteral("063-000-%1  Voice %1\r\n").arg(i, 3, 10, QLatin1Char('0'));
  HelpWindow help(win_->w.get());
  VoiceCodesDialog codes({"063", "000", "001"}, dialogs, win_->w.get());
  VoiceSetDialog set(state, win_->w.get());
  VoiceListDialog voices(list, win_->w.get());
  RenameDialog rename(QStringLiteral("Enter new voice name:"), QStringLiteral("Quorvan"), QStringLiteral("Grand Piano"),
                      win_->w.get());
  const QSize frame(16, 48);  // a frame and a title bar
  for (QDialog* dialog : std::initializer_list<QDialog*>{&help, &codes, &set, &voices, &rename}) {
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    // Takes the larger of the real frame and the dialog plus the allowance, so a platform that
    // draws no frames is held to the same limit: at most 784 x 452 for the dialog itself.
    const QSize size = dialog->frameGeometry().size().expandedTo(dialog->size() + frame);
    QVERIFY2(size.width() <= Screen().width() && size.height() <= Screen().height(),
             qPrintable(QStringLiteral("%1: %2 x %3").arg(dialog->windowTitle()).arg(size.width()).arg(size.height())));
    for (const QWidget* child : dialog->findChildren<QWidget*>()) {
      // Names starting with qt_ are those Qt gives its own inner widgets, such as the contents of
      // a scroll area, which may rightly reach beyond the visible part.
      if (!child->isVisible() || child->objectName().startsWith(QStringLiteral("qt_"))) continue;
      // The position is mapped to the dialog because a nested child's own coordinates are relative
      // to its parent.
      QVERIFY2(dialog->rect().contains(QRect(child->mapTo(dialog, QPoint()), child->size())),
               qPrintable(dialog->windowTitle() + QStringLiteral(": ") + child->objectName()));
    }
    dialog->hide();
  }
}

// One screen of 1600 x 1000 at scale 2, before the application starts (see LibraryWindowTest).
int main(int argc, char** argv) {
  QTemporaryDir dir;
  const QString started = QDir::currentPath();
  // The platform string names screens.json without a path, so the working directory has to stay
  // here until QApplication has read the file.
  QDir::setCurrent(dir.path());
  QFile file(QStringLiteral("screens.json"));
  if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write screens.json");
  file.write(R"({"screens": [{"name": "small", "x": 0, "y": 0, "width": 1600, "height": 1000, "logicalDpi": 96}]})");
  file.close();
  // Must be set before QApplication, whose constructor loads the platform plugin. Any other
  // platform keeps its own screen.
  if (qgetenv("QT_QPA_PLATFORM") == "offscreen") qputenv("QT_QPA_PLATFORM", "offscreen:configfile=screens.json");
  qputenv("QT_SCALE_FACTOR", "2");
  QApplication app(argc, argv);
  QDir::setCurrent(started);
  SmallScreenTest test;
  // QTEST_MAIN would do this; a main written by hand has to do it itself so that QtTest can find
  // test data relative to the source.
  QTEST_SET_MAIN_SOURCE_PATH
  return QTest::qExec(&test, argc, argv);
}

#include "SmallScreenTest.moc"
