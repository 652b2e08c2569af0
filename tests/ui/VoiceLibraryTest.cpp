// The voice library window: a scan of a small tree, the search, the sort, copies into a pane
// (by button and by a drop on a list) with the bytes of quorvan-cli's copy from that file, a
// file that changed on disk since the scan, the double-click, and Cancel of a scan.
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QTableView>
#include <QTest>

#include "LibraryModel.h"
#include "VoiceLibraryFrm.h"
#include "WindowFixture.h"
#include "ops/CopyVoice.h"
#include "support/TempDir.h"

using namespace quorvan;
using namespace quorvan::ui;
using namespace quorvan::ui::test;

namespace {

// Three voices with waves and wave data, so that a copy carries more than the voice chunk.
quorvan::test::TestFile Keyboard() {
  quorvan::test::TestFile f;
  // The last number is the program change counted from 0: Strings with 127 is listed as 128.
  f.voices = {{"Grand Piano", 63, 0, 0}, {"Strings", 63, 1, 127}, {"Sitar", 0, 0, 9}};
  const auto b1 = quorvan::test::AddBlock(f, 10, 1);
  const auto b2 = quorvan::test::AddBlock(f, 6, 2);
  // The first wave uses both blocks, the second only b2. With the entries below, the second wave
  // is shared by all three voices while the first belongs to Grand Piano alone. That is why
  // deleting Grand Piano frees more (332 B) than deleting Strings or Sitar (152 B).
  f.waves = {{{{{b1}, 12, 100, 200, 150}, {{b1, b2}, 11}}}, {{{{b2}}}}};
  f.entries = {{63, 0, 0, {0, 1}}, {63, 1, 127, {1}}, {0, 0, 9, {1}}};
  return f;
}

quorvan::test::TestFile Other() {
  quorvan::test::TestFile f;
  f.model = "PSR-A2000";
  f.voices = {{"Koto", 4, 0, 1}, {"Bright Piano", 4, 0, 2}};
  const auto b = quorvan::test::AddBlock(f, 8, 3);
  f.waves = {{{{{b}, 8}}}};
  // Both voices play the same wave, so deleting either one leaves the wave in use and frees no
  // wave data.
  f.entries = {{4, 0, 1, {0}}, {4, 0, 2, {0}}};
  return f;
}

// Reads through the model the table shows, so a row number means the row as currently sorted and
// filtered, not the voice's place in its file.
QString Cell(const VoiceLibraryFrm* lib, int row, LibraryColumn column) {
  return lib->Model().index(row, static_cast<int>(column)).data().toString();
}

// The texts come in shown order, so comparing the list checks the sort and the filter along with
// the contents.
QStringList Column(const VoiceLibraryFrm* lib, LibraryColumn column) {
  QStringList texts;
  for (int row = 0; row < lib->Model().rowCount(); ++row) texts << Cell(lib, row, column);
  return texts;
}

// Selects the rows whose names are given.
void SelectNames(VoiceLibraryFrm* lib, const QStringList& names) {
  // The rows are added to the selection one at a time, so an earlier selection would otherwise
  // remain part of it.
  lib->Table->clearSelection();
  for (int row = 0; row < lib->Model().rowCount(); ++row) {
    if (names.contains(Cell(lib, row, LibraryColumn::Name))) {
      lib->Table->selectionModel()->select(lib->Model().index(row, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
  }
}

// Runs the real command line program, whose path the build supplies as QUORVAN_CLI, and returns
// the bytes it wrote. The voice numbers count from 1.
QByteArray CliCopy(const QString& source, const QString& numbers, const QString& target, const QString& out) {
  QProcess cli;
  cli.start(QStringLiteral(QUORVAN_CLI), {QStringLiteral("copy"), source, numbers, target, QStringLiteral("-o"), out});
  // A failure comes back as text in place of the bytes, so the caller's comparison fails and shows
  // the reason.
  if (!cli.waitForFinished() || cli.exitCode() != 0) return "cli failed: " + cli.readAllStandardError();
  return ReadAll(out);
}

}  // namespace

// Every test gets a new window and a new folder tree from init. The settings folder is the
// exception: it lasts as long as the test object, so a remembered folder can pass from one test to
// the next.
class VoiceLibraryTest : public QObject {
  Q_OBJECT
 private:
  QTemporaryDir config_;
  std::unique_ptr<Window> win_;
  QString lib_;  // the scanned folder

  VoiceLibraryFrm* Library() { return win_->w->Library(); }
  // Shows the window first, because Library() is used right after. ScanFolder returns while the
  // scan is still going; QTRY_VERIFY keeps the event loop running until it is over. The folder is
  // given explicitly, as the window may have opened on one remembered from an earlier test.
  void Scan() {
    win_->w->ShowLibrary();
    QVERIFY(QTest::qWaitForWindowExposed(Library()));
    Library()->ScanFolder(lib_);
    QTRY_VERIFY(!Library()->Scanning());
  }

 private slots:
  // Runs once before all the tests, and so before a window can read or write its settings.
  void initTestCase() {
    // The folder remembered between runs goes to the user's settings: here, a folder of the test's own.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config_.path());
  }

  // Gives each test five voices in two readable files, one of them in a subfolder and with its
  // extension in capitals, and a third file that cannot be read.
  void init() {
    win_ = std::make_unique<Window>();
    QDir(win_->dir.path()).mkpath(QStringLiteral("lib/sub"));
    lib_ = win_->dir.filePath(QStringLiteral("lib"));
    WriteFixture(win_->dir, QStringLiteral("lib/keys.yep"), quorvan::test::BuildFile(Keyboard()));
    WriteFixture(win_->dir, QStringLiteral("lib/sub/Other.YEP"), quorvan::test::BuildFile(Other()));
    // The file ends right after the four letters, so the rest of the chunk header is absent and
    // reading fails.
    WriteFixture(win_->dir, QStringLiteral("lib/sub/bad.yep"), {'E', 'V', 'H', 'D'});
  }
  void cleanup() { win_.reset(); }

  void scanListsTheVoicesCountsTheBadFileAndRemembersTheFolder();
  void searchMatchesNamesAndFilesWithoutCaseAndCodesFromTheirStart();
  void sortByAColumnEitherWayKeepsTheSelection();
  void copyTwoRowsGivesTheBytesOfTheCliCopyFromThatFileAsOneStep();
  void aFileChangedSinceTheScanIsReadAgainAndAGoneOneRefusesTheCopy();
  void doubleClickOpensTheFileInTheActivePaneAskingOverUnsavedEdits();
  void cancelEndsTheScanAndTheWindowShowsWhatWasReadSoFar();
};

void VoiceLibraryTest::scanListsTheVoicesCountsTheBadFileAndRemembersTheFolder() {
  QVERIFY(QTest::qWaitForWindowExposed(win_->w.get()));
  QTest::keyClick(win_->list(0), Qt::Key_F6);  // the key of the library, in a list as the others
  QVERIFY(Library() != nullptr && Library()->isVisible());
  QCOMPARE(Library()->windowTitle(), QStringLiteral("Voice Library"));
  // The answer to the folder dialog must be in place before the click, since the button asks for
  // it at once.
  win_->dialogs.folderNames = {lib_};
  QTest::mouseClick(Library()->ChooseBtn, Qt::LeftButton);
  QTRY_VERIFY(!Library()->Scanning());

  QCOMPARE(Column(Library(), LibraryColumn::Name),
           (QStringList{"Grand Piano", "Strings", "Sitar", "Koto", "Bright Piano"}));
  // The program change is shown one higher than it is stored: 63, 1, 127 becomes 063-001-128.
  QCOMPARE(Column(Library(), LibraryColumn::Codes),
           (QStringList{"063-000-001", "063-001-128", "000-000-010", "004-000-002", "004-000-003"}));
  QCOMPARE(Column(Library(), LibraryColumn::FileName),
           (QStringList{"keys.yep", "keys.yep", "keys.yep", "Other.YEP", "Other.YEP"}));
  // Folders are given relative to the scanned one, so files directly in it have an empty text.
  QCOMPARE(Column(Library(), LibraryColumn::Folder), (QStringList{"", "", "", "sub", "sub"}));
  QCOMPARE(Cell(Library(), 3, LibraryColumn::Model), QStringLiteral("PSR-A2000"));
  QCOMPARE(Cell(Library(), 1, LibraryColumn::Freed), QStringLiteral("152 B"));  // what deleting Strings frees
  QVERIFY(Library()->ScanBar->isHidden());
  // Only readable files count here: 3 voices and 2 voices make 5 in 2 files. The third file
  // appears on the problems button instead.
  QCOMPARE(Library()->CountLabel->text(), QStringLiteral("5 voices in 2 files"));
  QVERIFY(Library()->ProblemsBtn->isVisible());
  QCOMPARE(Library()->ProblemsBtn->text(), QStringLiteral("1 file could not be read"));
  QVERIFY(win_->dialogs.messages.empty());  // no message box per file
  QTest::mouseClick(Library()->ProblemsBtn, Qt::LeftButton);
  QCOMPARE(win_->dialogs.TakeMessage(), QStringLiteral("sub/bad.yep: Bad file: The EVHD chunk header is cut short."));

  // The next run shows the folder again without asking.
  Window next;
  // Showing the library in a second window starts the scan of the remembered folder by itself, so
  // the test waits for it without calling ScanFolder.
  next.w->ShowLibrary();
  VoiceLibraryFrm* again = next.w->Library();
  QCOMPARE(again->FolderBox->text(), lib_);
  QTRY_VERIFY(!again->Scanning());
  QCOMPARE(again->Model().rowCount(), 5);
  // No start folder was recorded, which means that no folder dialog was opened.
  QVERIFY(next.dialogs.folderStarts.empty());
}

void VoiceLibraryTest::searchMatchesNamesAndFilesWithoutCaseAndCodesFromTheirStart() {
  Scan();
  // "000" finds Sitar alone, whose codes 000-000-010 begin with it; 063-000-001 merely contains it
  // and must not match. "SUB/" matches the folder part of a path despite its capitals.
  const std::pair<QString, QStringList> cases[] = {
      {QStringLiteral("piano"), {"Grand Piano", "Bright Piano"}},
      {QStringLiteral("SUB/"), {"Koto", "Bright Piano"}},
      {QStringLiteral("063-001"), {"Strings"}},
      {QStringLiteral("000"), {"Sitar"}},
      {QStringLiteral("flute"), {}},
      {QString(), {"Grand Piano", "Strings", "Sitar", "Koto", "Bright Piano"}},
  };
  for (const auto& [text, names] : cases) {
    // keyClicks adds to what the box holds, so the text of the previous case has to go first.
    Library()->SearchBox->clear();
    QTest::keyClicks(Library()->SearchBox, text);
    QCOMPARE(Column(Library(), LibraryColumn::Name), names);
  }
  QTest::keyClicks(Library()->SearchBox, QStringLiteral("o"));
  QCOMPARE(Library()->CountLabel->text(), QStringLiteral("5 voices in 2 files, 3 shown"));  // Other.YEP's two, Grand Piano
}

void VoiceLibraryTest::sortByAColumnEitherWayKeepsTheSelection() {
  Scan();
  SelectNames(Library(), {"Koto"});
  QHeaderView* header = Library()->Table->horizontalHeader();
  // Header clicks are handled by the header's viewport, and the point is 5 pixels into the Name
  // column. The first click sorts upwards, the same click again reverses the order.
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                    QPoint(header->sectionViewportPosition(static_cast<int>(LibraryColumn::Name)) + 5, 5));
  QCOMPARE(Column(Library(), LibraryColumn::Name),
           (QStringList{"Bright Piano", "Grand Piano", "Koto", "Sitar", "Strings"}));
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                    QPoint(header->sectionViewportPosition(static_cast<int>(LibraryColumn::Name)) + 5, 5));
  QCOMPARE(Column(Library(), LibraryColumn::Name),
           (QStringList{"Strings", "Sitar", "Koto", "Grand Piano", "Bright Piano"}));
  const QModelIndexList selected = Library()->Table->selectionModel()->selectedRows();
  QCOMPARE(selected.size(), 1);
  // Koto was in row 3 when selected and is in the middle row after either sort by name, so the
  // selection followed the voice and not the row number.
  QCOMPARE(selected[0].row(), 2);
  Library()->Table->sortByColumn(static_cast<int>(LibraryColumn::Freed), Qt::AscendingOrder);
  QCOMPARE(Column(Library(), LibraryColumn::Name),
           (QStringList{"Strings", "Sitar", "Koto", "Bright Piano", "Grand Piano"}));  // 152 B each in file order, 332 B
  // The four voices of 152 B keep their file order in this direction too; only Grand Piano with
  // 332 B changes its end of the list.
  Library()->Table->sortByColumn(static_cast<int>(LibraryColumn::Freed), Qt::DescendingOrder);
  QCOMPARE(Column(Library(), LibraryColumn::Name),
           (QStringList{"Grand Piano", "Strings", "Sitar", "Koto", "Bright Piano"}));
}

// Checks the copy against the command line program byte for byte, then repeats it by drag and drop
// into the other pane.
void VoiceLibraryTest::copyTwoRowsGivesTheBytesOfTheCliCopyFromThatFileAsOneStep() {
  Scan();
  // An empty file gives the program the same starting point as the pane, in which nothing has been
  // opened.
  const QString blank = WriteFixture(win_->dir, QStringLiteral("blank.yep"), quorvan::test::BuildFile({}));
  const QByteArray expected =
      CliCopy(lib_ + QStringLiteral("/keys.yep"), QStringLiteral("1,3"), blank, win_->dir.filePath(QStringLiteral("out.yep")));
  const Document before = win_->w->PaneDocument(1);
  // Shown in another order than the file's, selected bottom up: still the file's order.
  Library()->Table->sortByColumn(static_cast<int>(LibraryColumn::Name), Qt::DescendingOrder);
  // Selects Sitar before Grand Piano whatever the order of the names here, because SelectNames
  // goes down the rows and they are now sorted from Z to A.
  SelectNames(Library(), {"Sitar", "Grand Piano"});
  QTest::mouseClick(Library()->CopyRightBtn, Qt::LeftButton);
  const auto& bytes = win_->w->PaneDocument(1).image.Bytes();
  QCOMPARE(QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())), expected);
  QCOMPARE(Rows(win_->list(1)), (QStringList{"Grand Piano", "Sitar"}));
  // Two voices were copied but the history holds one step, so the single Undo below has to take
  // back both.
  QCOMPARE(win_->w->History().UndoSteps(), 1u);
  QVERIFY(win_->dialogs.messages.empty());
  win_->w->Undo();
  QCOMPARE(win_->w->PaneDocument(1), before);

  // A drop of the rows on the left list copies them there.
  QMimeData* mime = Library()->Model().mimeData(Library()->Table->selectionModel()->selectedIndexes());
  QWidget* viewport = win_->list(0)->viewport();
  QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, mime, Qt::LeftButton, {});
  // The events are sent straight to the viewport, without a real drag. The enter event comes first
  // because a drop is only delivered where the drag was accepted.
  QApplication::sendEvent(viewport, &enter);
  QVERIFY(enter.isAccepted());
  QDropEvent drop(QPointF(10, 10), Qt::CopyAction, mime, Qt::LeftButton, {});
  QApplication::sendEvent(viewport, &drop);
  delete mime;
  QCOMPARE(Rows(win_->list(0)), (QStringList{"Grand Piano", "Sitar"}));
  // Undo had emptied the history, so the drop accounts for the one step.
  QCOMPARE(win_->w->History().UndoSteps(), 1u);
}

void VoiceLibraryTest::aFileChangedSinceTheScanIsReadAgainAndAGoneOneRefusesTheCopy() {
  Scan();
  const QString keys = lib_ + QStringLiteral("/keys.yep");
  const Document before = win_->w->PaneDocument(1);

  // A voice added behind the others: the copied ones are still there, the copy goes on
  // with the file as it is now, and the table shows the new voice.
  quorvan::test::TestFile grown = Keyboard();
  // Added at the end, so the voices already listed keep their numbers and Strings is still voice
  // 2.
  grown.voices.push_back({"Drone", 0, 0, 9});
  WriteFixture(win_->dir, QStringLiteral("lib/keys.yep"), quorvan::test::BuildFile(grown));
  const Document grownDoc = quorvan::test::BuildDocument(grown);
  SelectNames(Library(), {"Strings"});
  QTest::mouseClick(Library()->CopyRightBtn, Qt::LeftButton);
  QVERIFY(win_->dialogs.messages.empty());
  // Starts from the pane's old content and applies the same copy operation to the file as it now
  // is, which gives the document the button must produce.
  Document expected = before;
  QVERIFY(CopyVoice(grownDoc, 2, expected).ok());
  QCOMPARE(win_->w->PaneDocument(1), expected);
  QCOMPARE(Library()->Model().rowCount(), 6);
  // Reading the file again rebuilt its rows, yet the selected voice stays selected.
  QCOMPARE(Library()->Table->selectionModel()->selectedRows().size(), 1);

  // The copied voice renamed on disk: refused, the pane unchanged, the table as the file is.
  quorvan::test::TestFile renamed = grown;
  // Index 1 is the voice that the message below calls voice 2, counted from 1.
  renamed.voices[1].name = "Cellos";
  WriteFixture(win_->dir, QStringLiteral("lib/keys.yep"), quorvan::test::BuildFile(renamed));
  // The row can still be found under its old name: the table keeps what was read until a copy
  // makes the library look at the file again.
  SelectNames(Library(), {"Strings"});
  QTest::mouseClick(Library()->CopyRightBtn, Qt::LeftButton);
  QCOMPARE(win_->dialogs.TakeMessage(),
           QStringLiteral("The file keys.yep changed since the library read it: voice 2 is no longer \"Strings\" "
                          "(063-001-128).\nThe library now shows the file as it is; nothing was copied."));
  QCOMPARE(win_->w->PaneDocument(1), expected);
  QVERIFY(Column(Library(), LibraryColumn::Name).contains(QStringLiteral("Cellos")));

  // Gone: refused, nothing changes.
  SelectNames(Library(), {"Cellos", "Koto"});
  // Koto's file is still there, but Cellos comes from the removed one. One unreadable source
  // refuses the whole copy, so Koto is not copied either.
  QVERIFY(QFile::remove(keys));
  QTest::mouseClick(Library()->CopyRightBtn, Qt::LeftButton);
  QCOMPARE(win_->dialogs.TakeMessage(),
           QStringLiteral("The file keys.yep cannot be read: No such file or directory.\nNothing was copied."));
  QCOMPARE(win_->w->PaneDocument(1), expected);
  // The first copy is the only one that went through; the two refusals left no step behind.
  QCOMPARE(win_->w->History().UndoSteps(), 1u);
}

void VoiceLibraryTest::doubleClickOpensTheFileInTheActivePaneAskingOverUnsavedEdits() {
  Scan();
  const auto doubleClick = [this](int row) {
    QWidget* viewport = Library()->Table->viewport();
    // visualRect gives the cell's place in viewport coordinates, which is where the clicks are
    // sent.
    const QPoint at = Library()->Table->visualRect(Library()->Model().index(row, 0)).center();
    QTest::mouseClick(viewport, Qt::LeftButton, {}, at);  // the first click of the two
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
  };
  doubleClick(3);  // Koto, in sub/Other.YEP
  // The folder scanned, then the file's path below it in the platform's own form.
  QCOMPARE(QDir::fromNativeSeparators(QString::fromStdString(win_->w->PanePath(0))), lib_ + QStringLiteral("/sub/Other.YEP"));
  QCOMPARE(Rows(win_->list(0)), (QStringList{"Koto", "Bright Piano"}));
  SelectNames(Library(), {"Sitar"});
  // Copying Sitar into the pane leaves it with an unsaved edit, which is what makes the next
  // double-click ask.
  Library()->CopySelected(0);
  win_->dialogs.yesNo = {false};
  doubleClick(0);
  // One question in all: the first double-click found nothing unsaved and asked nothing. After the
  // answer No the pane keeps its file and the copied Sitar.
  QCOMPARE(win_->dialogs.questions.size(), 1u);
  QCOMPARE(Rows(win_->list(0)), (QStringList{"Koto", "Bright Piano", "Sitar"}));
}

void VoiceLibraryTest::cancelEndsTheScanAndTheWindowShowsWhatWasReadSoFar() {
  // Enough files that the scan still has work left when the first one is done.
  for (int i = 0; i < 40; ++i) {
    WriteFixture(win_->dir, QStringLiteral("lib/more%1.yep").arg(i), quorvan::test::BuildFile(Keyboard()));
  }
  win_->w->ShowLibrary();
  VoiceLibraryFrm* lib = Library();
  bool cancelled = false;
  // Once the first file is read, the user presses Cancel.
  connect(lib->ScanBar, &QProgressBar::valueChanged, this, [&](int done) {
    if (!cancelled && done >= 1) {
      cancelled = true;
      QTest::mouseClick(lib->CancelBtn, Qt::LeftButton);
    }
  });
  lib->ScanFolder(lib_);
  // ScanFolder has returned but the scan is still going, so the button must already be there.
  QVERIFY(lib->CancelBtn->isVisible());
  QTRY_VERIFY(cancelled);
  QVERIFY(!lib->Scanning());
  QVERIFY(lib->CancelBtn->isHidden());
  QVERIFY(lib->ScanBar->isHidden());
  // Cancel came after one file, so exactly that one is listed, although many more were waiting.
  QCOMPARE(lib->Model().FileCount(), 1u);
  QVERIFY(lib->CountLabel->text().endsWith(QStringLiteral("(scan cancelled)")));
  // What the stopped scan had posted before it stopped is dropped, not shown late.
  const std::size_t files = lib->Model().FileCount();
  // Gives any result still in the queue the chance to arrive; the count must not move.
  QCoreApplication::processEvents();
  QCOMPARE(lib->Model().FileCount(), files);
  lib->ScanFolder(lib_);
  QTRY_VERIFY(!lib->Scanning());
  // A cancelled scan must not spoil the next one. The full count is 40 added files plus keys.yep
  // and Other.YEP; the unreadable file is not counted.
  QCOMPARE(lib->Model().FileCount(), 42u);
}

QTEST_MAIN(VoiceLibraryTest)
#include "VoiceLibraryTest.moc"
