// The voice library window: a scan of a small tree, the search, the sort, copies into a pane
// (by button and by a drop on a list) with the bytes of quorvan-cli's copy from that file, a
// file that changed on disk since the scan, the double-click, and Cancel of a scan.
#include <QCheckBox>
#include <QCompleter>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QProcess>
#include <QScreen>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include "Controls.h"
#include "LibraryFigures.h"
#include "LibraryModel.h"
#include "SoundScanner.h"
#include "UserSettings.h"
#include "SizeTexts.h"
#include "format/Model.h"
#include "LibraryWindow.h"
#include "TabOrder.h"
#include "WindowFixture.h"
#include "ops/CopyVoice.h"
#include "support/NoSuchFileText.h"
#include "support/TempDir.h"
#include "support/ThreeVoices.h"

using namespace quorvan;
using namespace quorvan::ui;
using namespace quorvan::ui::test;

namespace {

quorvan::test::TestFile Keyboard() { return quorvan::test::ThreeSounds(); }

quorvan::test::TestFile Other() {
  quorvan::test::TestFile f;
  f.model = "PSR-A2000";
  f.voices = {{"Koto", 4, 0, 1}, {"Bright Piano", 4, 0, 2}};
  const auto b = quorvan::test::AddBlock(f, 8, 3);
  f.waves = {{{{{b}, 8}}}};
  f.entries = {{4, 0, 1, {0}}, {4, 0, 2, {0}}};
  return f;
}

QString Cell(const LibraryWindow* lib, int row, LibraryColumn column) {
  return lib->Model().index(row, static_cast<int>(column)).data().toString();
}

QStringList Column(const LibraryWindow* lib, LibraryColumn column) {
  QStringList texts;
  for (int row = 0; row < lib->Model().rowCount(); ++row) texts << Cell(lib, row, column);
  return texts;
}

// Selects the rows whose names are given.
void SelectNames(LibraryWindow* lib, const QStringList& names) {
  lib->table->clearSelection();
  for (int row = 0; row < lib->Model().rowCount(); ++row) {
    if (names.contains(Cell(lib, row, LibraryColumn::Name))) {
      lib->table->selectionModel()->select(lib->Model().index(row, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
  }
}

// A path as the window holds it, in Qt's form: '/' between folders. (The long form that the
// library's walk gives the files it finds on Windows, \\?\C:\..., is not a pane's path.)
QString QtForm(const std::string& path) { return QDir::fromNativeSeparators(QString::fromStdString(path)); }

// Types `text` key by key, letters beyond ASCII too (QTest::keyClicks takes ASCII only).
void TypeText(QWidget* widget, const QString& text) {
  for (const QChar c : text) {
    const int key = c.toUpper().unicode();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
  }
}

// A click on the row of `name` (the first such row), as a person clicks it.
void ClickRow(LibraryWindow* lib, const QString& name, Qt::KeyboardModifiers modifiers = {}) {
  const int row = Column(lib, LibraryColumn::Name).indexOf(name);
  QVERIFY2(row >= 0, qPrintable(name));
  const QPoint at = lib->table->visualRect(lib->Model().index(row, 0)).center();
  QTest::mouseClick(lib->table->viewport(), Qt::LeftButton, modifiers, at);
}

void ClickHeader(LibraryWindow* lib, LibraryColumn column) {
  QHeaderView* header = lib->table->horizontalHeader();
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                    QPoint(header->sectionViewportPosition(static_cast<int>(column)) + 5, 5));
}

QByteArray CliCopy(const QString& source, const QString& numbers, const QString& target, const QString& out) {
  QProcess cli;
  cli.start(QStringLiteral(QUORVAN_CLI), {QStringLiteral("copy"), source, numbers, target, QStringLiteral("-o"), out});
  if (!cli.waitForFinished() || cli.exitCode() != 0) return "cli failed: " + cli.readAllStandardError();
  return ReadAll(out);
}

}  // namespace

class LibraryWindowTest : public QObject {
  Q_OBJECT
 private:
  QTemporaryDir config_;
  std::unique_ptr<Window> win_;
  QString lib_;  // the scanned folder

  LibraryWindow* Library() { return win_->w->Library(); }
  void Scan() {
    win_->w->ShowLibrary();
    QVERIFY(QTest::qWaitForWindowExposed(Library()));
    Library()->ScanFolder(lib_);
    QTRY_VERIFY(!Library()->Scanning());
  }

 private slots:
  void initTestCase() {
    // The folder remembered between runs goes to the user's settings: here, a folder of the test's own.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config_.path());
  }

  void init() {
    win_ = std::make_unique<Window>();
    QDir(win_->dir.path()).mkpath(QStringLiteral("lib/sub"));
    lib_ = win_->dir.filePath(QStringLiteral("lib"));
    WriteFixture(win_->dir, QStringLiteral("lib/keys.yep"), quorvan::test::BuildFile(Keyboard()));
    WriteFixture(win_->dir, QStringLiteral("lib/sub/Other.YEP"), quorvan::test::BuildFile(Other()));
    WriteFixture(win_->dir, QStringLiteral("lib/sub/bad.yep"), {'E', 'V', 'H', 'D'});
  }
  void cleanup() { win_.reset(); }

  void scanListsTheVoicesCountsTheBadFileAndRemembersTheFolder();
  void aZeroByteFileIsReportedAsAnEmptyFileInTheLibraryAndThePane();
  void searchMatchesNamesAndFilesWithoutCaseAndCodesFromTheirStart();
  void searchFoldsCaseOverAllOfUnicodeInNamesAndPaths();
  void controlCharactersOfNamesAndPathsShowAsSymbols();
  void sortByAColumnEitherWayKeepsTheSelection();
  void fileNamesSortWithTheirNumbersByValue();
  void namesSortInTheUsersLanguage();
  void voicesOfNoOtherSoundSortLastEitherWay();
  void showTheSameSoundClearsTheSearch();
  void copyTwoRowsGivesTheBytesOfTheCliCopyFromThatFileAsOneStep();
  void copyGoesInTheOrderTheRowsAreShownAcrossFiles();
  void theSelectedRowsShowWhatACopyAddsToEachPaneRedAtTheLimit();
  void theFiguresDescribeTheRowsSelectedNowAndThePanesAsTheyAre();
  void aFileChangedSinceTheScanIsReadAgainAndAGoneOneRefusesTheCopy();
  void doubleClickOpensTheFileInTheActivePaneAskingOverUnsavedEdits();
  void cancelEndsTheScanAndTheWindowShowsWhatWasReadSoFar();
  void opensBesideTheMainWindowAndWhereItWasLeft();
  void keysReachSearchLeaveTheTableOpenARowAndCloseTheWindow();
  void theEndOfTheSoundPassKeepsTheCurrentRowAndTheSelection();
  void aFileNameThatIsNoUtf8OpensFromARowAndAPathAndIsSavedUnderItsBytes();
  void tabGoesRowByRowFromTheTopEachRowInReadingOrder();
  void folderBoxScansThePathTypedOnEnterAndCompletesFolderNames();
};

void LibraryWindowTest::scanListsTheVoicesCountsTheBadFileAndRemembersTheFolder() {
  QVERIFY(QTest::qWaitForWindowExposed(win_->w.get()));
  QTest::keyClick(win_->list(0), Qt::Key_F6);  // the key of the library, in a list as the others
  QVERIFY(Library() != nullptr && Library()->isVisible());
  QCOMPARE(Library()->windowTitle(), QStringLiteral("Voice Library"));
  win_->dialogs.folderNames = {lib_};
  QTest::mouseClick(Library()->chooseButton, Qt::LeftButton);
  QTRY_VERIFY(!Library()->Scanning());

  QCOMPARE(Column(Library(), LibraryColumn::Name),
           (QStringList{"Grand Piano", "Strings", "Sitar", "Koto", "Bright Piano"}));
  QCOMPARE(Column(Library(), LibraryColumn::Codes),
           (QStringList{"063-000-001", "063-001-128", "000-000-010", "004-000-002", "004-000-003"}));
  QCOMPARE(Column(Library(), LibraryColumn::FileName),
           (QStringList{"keys.yep", "keys.yep", "keys.yep", "Other.YEP", "Other.YEP"}));
  QCOMPARE(Column(Library(), LibraryColumn::Folder), (QStringList{"", "", "", "sub", "sub"}));
  QCOMPARE(Cell(Library(), 3, LibraryColumn::Model), QStringLiteral("PSR-A2000"));
  QCOMPARE(Cell(Library(), 1, LibraryColumn::Freed), QStringLiteral("152 B"));  // what deleting Strings frees
  QTRY_VERIFY(Library()->scanBar->isHidden());  // once the sound pass after the scan is done too
  QCOMPARE(Library()->countLabel->text(), QStringLiteral("5 voices in 2 files"));
  QVERIFY(Library()->problemsButton->isVisible());
  QCOMPARE(Library()->problemsButton->text(), QStringLiteral("1 file could not be read"));
  QVERIFY(win_->dialogs.messages.empty());  // no message box per file
  QTest::mouseClick(Library()->problemsButton, Qt::LeftButton);
  QCOMPARE(win_->dialogs.TakeMessage(), QDir::toNativeSeparators(QStringLiteral("sub/bad.yep")) +
                                            QStringLiteral(": Bad file: The EVHD chunk header is cut short."));

  // The next run shows the folder again without asking.
  Window next;
  next.w->ShowLibrary();
  LibraryWindow* again = next.w->Library();
  QCOMPARE(again->folderBox->text(), QDir::toNativeSeparators(lib_));  // with backslashes on Windows
  QTRY_VERIFY(!again->Scanning());
  QCOMPARE(again->Model().rowCount(), 5);
  QVERIFY(next.dialogs.folderStarts.empty());
}

void LibraryWindowTest::aZeroByteFileIsReportedAsAnEmptyFileInTheLibraryAndThePane() {
  const QString empty = WriteFixture(win_->dir, QStringLiteral("lib/sub/empty.yep"), {});
  Scan();
  QCOMPARE(Library()->problemsButton->text(), QStringLiteral("2 files could not be read"));
  QTest::mouseClick(Library()->problemsButton, Qt::LeftButton);
  QCOMPARE(win_->dialogs.TakeMessage(),
           QDir::toNativeSeparators(QStringLiteral("sub/bad.yep: Bad file: The EVHD chunk header is cut short.\r\n"
                                                   "sub/empty.yep: Bad file: The file is empty.")));
  win_->w->OpenFile(0, empty);
  QCOMPARE(win_->dialogs.TakeMessage(),
           QStringLiteral("empty.yep cannot be opened: it is not a YEP file of the PSR-S650 "
                          "or the PSR-A2000, or it is damaged.\n\nThe file is empty."));
}

void LibraryWindowTest::searchMatchesNamesAndFilesWithoutCaseAndCodesFromTheirStart() {
  Scan();
  const std::pair<QString, QStringList> cases[] = {
      {QStringLiteral("piano"), {"Grand Piano", "Bright Piano"}},
      {QStringLiteral("SUB/"), {"Koto", "Bright Piano"}},
      {QStringLiteral("063-001"), {"Strings"}},
      {QStringLiteral("000"), {"Sitar"}},
      {QStringLiteral("flute"), {}},
      {QString(), {"Grand Piano", "Strings", "Sitar", "Koto", "Bright Piano"}},
  };
  for (const auto& [text, names] : cases) {
    Library()->searchBox->clear();
    QTest::keyClicks(Library()->searchBox, text);
    QCOMPARE(Column(Library(), LibraryColumn::Name), names);
  }
  QTest::keyClicks(Library()->searchBox, QStringLiteral("o"));
  QCOMPARE(Library()->countLabel->text(),
           QStringLiteral("5 voices in 2 files, 3 shown"));  // Other.YEP's two, Grand Piano
}

void LibraryWindowTest::searchFoldsCaseOverAllOfUnicodeInNamesAndPaths() {
  quorvan::test::TestFile named = Other();
  named.voices[0].name =
      "\xDCN\xCF"
      "CODE";  // "ÜNÏCODE", one byte a letter
  WriteFixture(win_->dir, QStringLiteral("lib/sub/Other.YEP"), quorvan::test::BuildFile(named));
  WriteFixture(win_->dir, QStringLiteral("lib/\u00DCn\u00EFcode name.yep"), quorvan::test::BuildFile(Other()));
  Scan();
  TypeText(Library()->searchBox, QStringLiteral("\u00FCn\u00EFcode"));
  QCOMPARE(Library()->searchBox->text(), QStringLiteral("\u00FCn\u00EFcode"));
  QCOMPARE(Column(Library(), LibraryColumn::Name), (QStringList{"\u00DCN\u00CFCODE", "Koto", "Bright Piano"}));
  QCOMPARE(Column(Library(), LibraryColumn::FileName),
           (QStringList{"Other.YEP", "\u00DCn\u00EFcode name.yep", "\u00DCn\u00EFcode name.yep"}));
}

void LibraryWindowTest::controlCharactersOfNamesAndPathsShowAsSymbols() {
  quorvan::test::TestFile named = Other();
  named.model = "PSR-A2000\x1B";
  named.voices[0].name = "x\ty\x1B\x85";
  WriteFixture(win_->dir, QStringLiteral("lib/sub/Other.YEP"), quorvan::test::BuildFile(named));
#ifndef Q_OS_WIN
  QDir(win_->dir.path()).mkpath(QStringLiteral("lib/z\nl"));
  WriteFixture(win_->dir, QStringLiteral("lib/z\nl/t\tb.yep"), quorvan::test::BuildFile(Other()));
#endif
  Scan();
  QCOMPARE(Cell(Library(), 3, LibraryColumn::Name), QStringLiteral("x\u2409y\u241B\uFFFD"));
  QCOMPARE(Cell(Library(), 3, LibraryColumn::Model), QStringLiteral("PSR-A2000\u241B"));
#ifndef Q_OS_WIN
  QCOMPARE(Cell(Library(), 5, LibraryColumn::FileName), QStringLiteral("t\u2409b.yep"));
  QCOMPARE(Cell(Library(), 5, LibraryColumn::Folder), QStringLiteral("z\u240Al"));
#endif
}

void LibraryWindowTest::sortByAColumnEitherWayKeepsTheSelection() {
  Scan();
  SelectNames(Library(), {"Koto"});
  QHeaderView* header = Library()->table->horizontalHeader();
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                    QPoint(header->sectionViewportPosition(static_cast<int>(LibraryColumn::Name)) + 5, 5));
  QCOMPARE(Column(Library(), LibraryColumn::Name),
           (QStringList{"Bright Piano", "Grand Piano", "Koto", "Sitar", "Strings"}));
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                    QPoint(header->sectionViewportPosition(static_cast<int>(LibraryColumn::Name)) + 5, 5));
  QCOMPARE(Column(Library(), LibraryColumn::Name),
           (QStringList{"Strings", "Sitar", "Koto", "Grand Piano", "Bright Piano"}));
  // Every caption has the room its style asks for beside the sort arrow ("MSB-LSB-PC" had not).
  for (int c = 0; c < kLibraryColumns; ++c) QVERIFY(header->sectionSize(c) >= header->sectionSizeHint(c));
  const QModelIndexList selected = Library()->table->selectionModel()->selectedRows();
  QCOMPARE(selected.size(), 1);
  QCOMPARE(selected[0].row(), 2);
  Library()->table->sortByColumn(static_cast<int>(LibraryColumn::Freed), Qt::AscendingOrder);
  QCOMPARE(Column(Library(), LibraryColumn::Name), (QStringList{"Strings", "Sitar", "Koto", "Bright Piano",
                                                                "Grand Piano"}));  // 152 B each in file order, 332 B
  Library()->table->sortByColumn(static_cast<int>(LibraryColumn::Freed), Qt::DescendingOrder);
  QCOMPARE(Column(Library(), LibraryColumn::Name),
           (QStringList{"Grand Piano", "Strings", "Sitar", "Koto", "Bright Piano"}));
}

void LibraryWindowTest::fileNamesSortWithTheirNumbersByValue() {
  WriteFixture(win_->dir, QStringLiteral("lib/f134.yep"), quorvan::test::BuildFile(Other()));
  WriteFixture(win_->dir, QStringLiteral("lib/f14.yep"), quorvan::test::BuildFile(Other()));
  Scan();
  ClickHeader(Library(), LibraryColumn::FileName);
  QStringList names = Column(Library(), LibraryColumn::FileName);
  names.removeDuplicates();
  QCOMPARE(names, (QStringList{"f14.yep", "f134.yep", "keys.yep", "Other.YEP"}));
}

void LibraryWindowTest::namesSortInTheUsersLanguage() {
  quorvan::test::TestFile named = Other();
  named.voices = {{"Flute", 4, 0, 1}, {"Fm", 4, 0, 2},       {"Fl\xF6te", 4, 0, 3},
                  {"Bass", 4, 0, 4},  {"\xC6ther", 4, 0, 5}, {"Accordion", 4, 0, 6}};  // one byte a letter
  named.entries.clear();
  const QTemporaryDir folder;
  WriteFixture(folder, QStringLiteral("names.yep"), quorvan::test::BuildFile(named));
  const struct {
    QLocale language;
    QStringList order;
  } cases[] = {
      {QLocale::c(),
       {"Accordion", "\u00C6ther", "Bass", "Fl\u00F6te", "Flute", "Fm"}},  // no language set: Unicode's order
      {QLocale(QLocale::German, QLocale::Germany), {"Accordion", "\u00C6ther", "Bass", "Fl\u00F6te", "Flute", "Fm"}},
      {QLocale(QLocale::Swedish, QLocale::Sweden), {"Accordion", "Bass", "Flute", "Fl\u00F6te", "Fm", "\u00C6ther"}},
  };
  for (const auto& c : cases) {
    QLocale::setDefault(c.language);
    win_ = std::make_unique<Window>();  // the library's order is the language's when it opens
    win_->w->ShowLibrary();
    QLocale::setDefault(QLocale::c());
    Library()->ScanFolder(folder.path());
    QTRY_VERIFY(!Library()->Scanning());
    ClickHeader(Library(), LibraryColumn::Name);
    QCOMPARE(Column(Library(), LibraryColumn::Name), c.order);
  }
}

void LibraryWindowTest::voicesOfNoOtherSoundSortLastEitherWay() {
  WriteFixture(win_->dir, QStringLiteral("lib/twin.yep"), quorvan::test::BuildFile(Keyboard()));  // its sounds twice
  Scan();
  QTRY_VERIFY(!Library()->ComparingSounds());
  for (int click = 0; click < 2; ++click) {  // ascending, then descending
    ClickHeader(Library(), LibraryColumn::SameSound);
    const QStringList counts = Column(Library(), LibraryColumn::SameSound);
    const qsizetype empty = counts.indexOf(QString());
    QVERIFY2(empty > 0, qPrintable(counts.join(u',')));
    for (qsizetype row = empty; row < counts.size(); ++row)
      QVERIFY2(counts[row].isEmpty(), qPrintable(counts.join(u',')));
  }
}

void LibraryWindowTest::showTheSameSoundClearsTheSearch() {
  WriteFixture(win_->dir, QStringLiteral("lib/twin.yep"), quorvan::test::BuildFile(Keyboard()));
  Scan();
  QTRY_VERIFY(!Library()->ComparingSounds());
  QTest::keyClicks(Library()->searchBox, QStringLiteral("twin"));
  QCOMPARE(Column(Library(), LibraryColumn::Name), (QStringList{"Grand Piano", "Strings", "Sitar"}));
  QVERIFY(ContextMenuAction(Library()->table->viewport(), QStringLiteral("Show the same sound")));  // on the first row
  QCOMPARE(Column(Library(), LibraryColumn::Name), (QStringList{"Grand Piano", "Grand Piano"}));
  QCOMPARE(Library()->searchBox->text(), QString());
  QCOMPARE(Library()->countLabel->text(), QStringLiteral("8 voices in 3 files, 2 shown"));
}

void LibraryWindowTest::copyTwoRowsGivesTheBytesOfTheCliCopyFromThatFileAsOneStep() {
  Scan();
  const QString blank = WriteFixture(win_->dir, QStringLiteral("blank.yep"), quorvan::test::BuildFile({}));
  const QByteArray expected = CliCopy(lib_ + QStringLiteral("/keys.yep"), QStringLiteral("3,1"), blank,
                                      win_->dir.filePath(QStringLiteral("out.yep")));
  const Document before = win_->w->PaneDocument(1);
  // Shown in another order than the file's: copied in the order shown.
  Library()->table->sortByColumn(static_cast<int>(LibraryColumn::Name), Qt::DescendingOrder);
  SelectNames(Library(), {"Grand Piano", "Sitar"});
  QTest::mouseClick(Library()->copyRightButton, Qt::LeftButton);
  const auto& bytes = win_->w->PaneDocument(1).image.Bytes();
  QCOMPARE(QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())), expected);
  QCOMPARE(Rows(win_->list(1)), (QStringList{"Sitar", "Grand Piano"}));
  QCOMPARE(win_->w->History().UndoSteps(), 1u);
  QVERIFY(win_->dialogs.messages.empty());
  win_->w->Undo();
  QCOMPARE(win_->w->PaneDocument(1), before);

  // A drop of the rows on the left list copies them there.
  QMimeData* mime = Library()->Model().mimeData(Library()->table->selectionModel()->selectedIndexes());
  QWidget* viewport = win_->list(0)->viewport();
  QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, mime, Qt::LeftButton, {});
  QApplication::sendEvent(viewport, &enter);
  QVERIFY(enter.isAccepted());
  QDropEvent drop(QPointF(10, 10), Qt::CopyAction, mime, Qt::LeftButton, {});
  QApplication::sendEvent(viewport, &drop);
  delete mime;
  QCOMPARE(Rows(win_->list(0)), (QStringList{"Sitar", "Grand Piano"}));
  QCOMPARE(win_->w->History().UndoSteps(), 1u);
}

void LibraryWindowTest::copyGoesInTheOrderTheRowsAreShownAcrossFiles() {
  Scan();
  // Sorted by Freed: Strings, Sitar, Koto (in sub/Other.YEP), Bright Piano, Grand Piano.
  ClickHeader(Library(), LibraryColumn::Freed);
  ClickRow(Library(), QStringLiteral("Grand Piano"));
  ClickRow(Library(), QStringLiteral("Koto"), Qt::ControlModifier);
  ClickRow(Library(), QStringLiteral("Sitar"), Qt::ControlModifier);
  QTest::mouseClick(Library()->copyRightButton, Qt::LeftButton);
  QVERIFY(win_->dialogs.messages.empty());
  QCOMPARE(Rows(win_->list(1)), (QStringList{"Sitar", "Koto", "Grand Piano"}));
  QCOMPARE(win_->w->History().UndoSteps(), 1u);
}

void LibraryWindowTest::theSelectedRowsShowWhatACopyAddsToEachPaneRedAtTheLimit() {
  // The left pane a PSR-S650 file 100 bytes under its limit.
  const auto file = [](std::size_t block) {
    quorvan::test::TestFile big;
    big.voices = {{"Big", 1, 0, 0}};
    big.waves = {{{{{quorvan::test::AddBlock(big, block, 7)}}}}};
    big.entries = {{1, 0, 0, {0}}};
    return quorvan::test::BuildFile(big);
  };
  const std::size_t around = file(0).size();
  win_->open(0, file((SizeLimit(Model::S650) - around - 100) & ~std::size_t{3}), QStringLiteral("big.yep"));
  QVERIFY(win_->w->PaneDocument(0).image.Length() < SizeLimit(Model::S650));
  Scan();
  const LibraryFigures& figures = Library()->Figures();
  QCOMPARE(figures.selectionLabel->text(), QStringLiteral("No voice selected."));
  ClickRow(Library(), QStringLiteral("Grand Piano"));
  ClickRow(Library(), QStringLiteral("Koto"), Qt::ControlModifier);  // from another file
  QCOMPARE(figures.selectionLabel->text(), QStringLiteral("2 voices selected:"));
  const auto red = [](const QLabel* label) {
    return label->palette().color(QPalette::WindowText) == QColor(255, 0, 0);
  };
  QVERIFY2(figures.paneFigures[0]->text().endsWith(QStringLiteral(", too big to save.")),
           qPrintable(figures.paneFigures[0]->text()));
  QVERIFY(red(figures.paneFigures[0]));
  QVERIFY(!red(figures.paneFigures[1]));
  // The right pane's figure is what the copy then adds, and the size it leaves.
  const std::uint64_t before = win_->w->PaneDocument(1).image.Length();
  const QString shown = figures.paneFigures[1]->text();
  QTest::mouseClick(Library()->copyRightButton, Qt::LeftButton);
  const std::uint64_t after = win_->w->PaneDocument(1).image.Length();
  QVERIFY(after > before);
  QCOMPARE(shown, QStringLiteral("Copy adds %1, right file then %2.")
                      .arg(SizeTexts::Short(after - before), SizeTexts::Short(after)));
  // Afterwards the figures count the pane as the copy left it.
  QVERIFY(figures.paneFigures[1]->text().startsWith(QStringLiteral("Copy adds ")));
  QVERIFY(figures.paneFigures[1]->text() != shown);
  // A file gone from disk: the copy would be refused, and the figures say why.
  QVERIFY(QFile::remove(lib_ + QStringLiteral("/keys.yep")));
  ClickRow(Library(), QStringLiteral("Sitar"));
  QCOMPARE(
      figures.paneFigures[1]->text(),
      QStringLiteral("Copy is refused: The file keys.yep cannot be read: %1.").arg(Q(quorvan::test::NoSuchFileText())));
}

// After rows went from the table without a click (every voice shown again, a scan), and after
// a pane opened another file, the line under the table speaks of the rows selected now and of
// the panes as they are.
void LibraryWindowTest::theFiguresDescribeTheRowsSelectedNowAndThePanesAsTheyAre() {
  WriteFixture(win_->dir, QStringLiteral("lib/twin.yep"), quorvan::test::BuildFile(Keyboard()));  // every sound twice
  Scan();
  QTRY_VERIFY(!Library()->ComparingSounds());
  const LibraryFigures& figures = Library()->Figures();
  const auto selected = [this] { return Library()->table->selectionModel()->selectedRows().size(); };
  const auto describes = [&](qsizetype rows) {
    const QString text = figures.selectionLabel->text();
    return rows == 0 ? text == QStringLiteral("No voice selected.")
                     : text == (rows == 1 ? QStringLiteral("1 voice selected:")
                                          : QStringLiteral("%1 voices selected:").arg(rows));
  };
  // Only the sound of Strings, both rows selected; then every voice again.
  Library()->ShowSameSound(static_cast<int>(Column(Library(), LibraryColumn::Name).indexOf(QStringLiteral("Strings"))));
  QCOMPARE(Column(Library(), LibraryColumn::Name), (QStringList{"Strings", "Strings"}));
  Library()->table->selectAll();
  QVERIFY(describes(2));
  Library()->ShowSameSound(-1);
  QCOMPARE(Library()->Model().rowCount(), 8);
  QCOMPARE(selected(), 2);
  QVERIFY2(describes(2), qPrintable(figures.selectionLabel->text()));
  // A scan again: no row is selected any more.
  QTest::mouseClick(Library()->rescanButton, Qt::LeftButton);
  QTRY_VERIFY(!Library()->Scanning() && !Library()->ComparingSounds());
  QCOMPARE(selected(), 0);
  QVERIFY2(describes(0), qPrintable(figures.selectionLabel->text()));
  // The left pane opens another file: the figure is what the copy then adds to that file.
  ClickRow(Library(), QStringLiteral("Sitar"));
  const QString before = figures.paneFigures[0]->text();
  QVERIFY2(before.startsWith(QStringLiteral("Copy adds ")), qPrintable(before));
  win_->open(0, VoicesFile(kThree), QStringLiteral("three.yep"));
  QTRY_VERIFY(figures.paneFigures[0]->text() != before);
  const QString shown = figures.paneFigures[0]->text();
  const std::uint64_t length = win_->w->PaneDocument(0).image.Length();
  QTest::mouseClick(Library()->copyLeftButton, Qt::LeftButton);
  const std::uint64_t after = win_->w->PaneDocument(0).image.Length();
  QCOMPARE(Rows(win_->list(0)).last(), QStringLiteral("Sitar"));
  QCOMPARE(shown, QStringLiteral("Copy adds %1, left file then %2.")
                      .arg(SizeTexts::Short(after - length), SizeTexts::Short(after)));
}

void LibraryWindowTest::aFileChangedSinceTheScanIsReadAgainAndAGoneOneRefusesTheCopy() {
  Scan();
  const QString keys = lib_ + QStringLiteral("/keys.yep");
  const Document before = win_->w->PaneDocument(1);

  // A voice added behind the others: the copied ones are still there, the copy goes on
  // with the file as it is now, and the table shows the new voice.
  quorvan::test::TestFile grown = Keyboard();
  grown.voices.push_back({"Drone", 0, 0, 9});
  WriteFixture(win_->dir, QStringLiteral("lib/keys.yep"), quorvan::test::BuildFile(grown));
  const Document grownDoc = quorvan::test::BuildDocument(grown);
  SelectNames(Library(), {"Strings"});
  QTest::mouseClick(Library()->copyRightButton, Qt::LeftButton);
  QVERIFY(win_->dialogs.messages.empty());
  Document expected = before;
  QVERIFY(CopyVoice(grownDoc, 2, expected).ok());
  QCOMPARE(win_->w->PaneDocument(1), expected);
  QCOMPARE(Library()->Model().rowCount(), 6);
  QCOMPARE(Library()->table->selectionModel()->selectedRows().size(), 1);

  // The copied voice renamed on disk: refused, the pane unchanged, the table as the file is.
  quorvan::test::TestFile renamed = grown;
  renamed.voices[1].name = "Cellos";
  WriteFixture(win_->dir, QStringLiteral("lib/keys.yep"), quorvan::test::BuildFile(renamed));
  SelectNames(Library(), {"Strings"});
  QTest::mouseClick(Library()->copyRightButton, Qt::LeftButton);
  QCOMPARE(win_->dialogs.TakeMessage(),
           QStringLiteral("The file keys.yep changed since the library read it: voice 2 is no longer \"Strings\" "
                          "(063-001-128).\nThe library now shows the file as it is; nothing was copied."));
  QCOMPARE(win_->w->PaneDocument(1), expected);
  QVERIFY(Column(Library(), LibraryColumn::Name).contains(QStringLiteral("Cellos")));

  // Gone: refused, nothing changes.
  SelectNames(Library(), {"Cellos", "Koto"});
  QVERIFY(QFile::remove(keys));
  QTest::mouseClick(Library()->copyRightButton, Qt::LeftButton);
  QCOMPARE(win_->dialogs.TakeMessage(), QStringLiteral("The file keys.yep cannot be read: %1.\nNothing was copied.")
                                            .arg(Q(quorvan::test::NoSuchFileText())));
  QCOMPARE(win_->w->PaneDocument(1), expected);
  QCOMPARE(win_->w->History().UndoSteps(), 1u);
  // Its rows are gone from the table after the message; the other file's stay.
  QCOMPARE(Column(Library(), LibraryColumn::Name), (QStringList{"Koto", "Bright Piano"}));
  QCOMPARE(Library()->countLabel->text(), QStringLiteral("2 voices in 1 file"));
  QTest::mouseClick(Library()->copyRightButton, Qt::LeftButton);  // Koto, still selected, can be copied
  QVERIFY(win_->dialogs.messages.empty());
  QCOMPARE(Rows(win_->list(1)).last(), QStringLiteral("Koto"));
}

void LibraryWindowTest::doubleClickOpensTheFileInTheActivePaneAskingOverUnsavedEdits() {
  Scan();
  const auto doubleClick = [this](int row) {
    QWidget* viewport = Library()->table->viewport();
    const QPoint at = Library()->table->visualRect(Library()->Model().index(row, 0)).center();
    QTest::mouseClick(viewport, Qt::LeftButton, {}, at);  // the first click of the two
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
  };
  doubleClick(4);  // Bright Piano, voice 2 of sub/Other.YEP: opened and selected
  QCOMPARE(QtForm(win_->w->PanePath(0)), lib_ + QStringLiteral("/sub/Other.YEP"));
  QCOMPARE(Rows(win_->list(0)), (QStringList{"Koto", "Bright Piano"}));
  QCOMPARE(win_->w->View(0).SelectedRows(), std::vector<int>{1});
  win_->list(0)->setFocus(Qt::TabFocusReason);  // and the row the list comes back to
  QCOMPARE(win_->w->View(0).SelectedRows(), std::vector<int>{1});
  doubleClick(3);  // Koto, voice 1
  QCOMPARE(win_->w->View(0).SelectedRows(), std::vector<int>{0});
  SelectNames(Library(), {"Sitar"});
  Library()->CopySelected(0);
  win_->dialogs.yesNo = {false};
  doubleClick(0);
  QCOMPARE(win_->dialogs.questions.size(), 1u);
  QCOMPARE(Rows(win_->list(0)), (QStringList{"Koto", "Bright Piano", "Sitar"}));
}

void LibraryWindowTest::keysReachSearchLeaveTheTableOpenARowAndCloseTheWindow() {
  QVERIFY(QTest::qWaitForWindowExposed(win_->w.get()));
  UserSettings().setValue(QStringLiteral("library/folder"), lib_);
  QTest::keyClick(win_->list(0), Qt::Key_F6);
  QVERIFY(QTest::qWaitForWindowActive(Library()));
  QTRY_VERIFY(!Library()->Scanning());
  // Typing right after F6 searches.
  QCOMPARE(QApplication::focusWidget(), Library()->searchBox);
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("koto"));
  QCOMPARE(Column(Library(), LibraryColumn::Name), QStringList{"Koto"});
  // Tab goes on to the table past the check box beside the search, and leaves the table for
  // the buttons.
  QTest::keyClick(Library()->searchBox, Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), Library()->oneOfEachBox);
  QTest::keyClick(Library()->oneOfEachBox, Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), Library()->table);
  QTest::keyClick(Library()->table, Qt::Key_Tab);
  QVERIFY(qobject_cast<QPushButton*>(QApplication::focusWidget()) != nullptr);
  // Enter on a row opens its file in the active pane, as a double-click does.
  QTest::keyClick(Library()->searchBox, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(Library()->searchBox, Qt::Key_Backspace);
  ClickRow(Library(), QStringLiteral("Strings"));
  QTest::keyClick(Library()->table, Qt::Key_Down);  // Sitar, in keys.yep
  QTest::keyClick(Library()->table, Qt::Key_Down);  // Koto, in sub/Other.YEP
  QTest::keyClick(Library()->table, Qt::Key_Return);
  QCOMPARE(QtForm(win_->w->PanePath(0)), lib_ + QStringLiteral("/sub/Other.YEP"));
  QTest::keyClick(Library()->table, Qt::Key_Down);  // Bright Piano, voice 2 there
  QTest::keyClick(Library()->table, Qt::Key_Return);
  QCOMPARE(win_->w->View(0).SelectedRows(), std::vector<int>{1});
  // Escape closes the window.
  Library()->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(Library()));
  QTest::keyClick(Library()->table, Qt::Key_Escape);
  QVERIFY(!Library()->isVisible());
}

// The sound pass ends while the user moves through the table with the arrow keys (seen when
// the machine is busy): the arrow goes on from the row it was on, not from the top.
void LibraryWindowTest::theEndOfTheSoundPassKeepsTheCurrentRowAndTheSelection() {
  win_->w->ShowLibrary();
  QVERIFY(QTest::qWaitForWindowExposed(Library()));
  auto* scanner = Library()->findChild<SoundScanner*>();
  QVERIFY(scanner != nullptr);
  QSignalSpy passes(scanner, &SoundScanner::Finished);
  Library()->ScanFolder(lib_);
  QTRY_VERIFY(!Library()->Scanning() && !Library()->ComparingSounds());
  QCOMPARE(passes.size(), 1);
  ClickRow(Library(), QStringLiteral("Strings"));
  QTest::keyClick(Library()->table, Qt::Key_Down);
  QTest::keyClick(Library()->table, Qt::Key_Down, Qt::ShiftModifier);
  const QStringList names = Column(Library(), LibraryColumn::Name);
  const int current = Library()->table->currentIndex().row();
  const QModelIndexList selected = Library()->table->selectionModel()->selectedRows();
  QCOMPARE(selected.size(), 2);
  // The same results once more, as a pass ending now would bring them.
  emit scanner->Finished(passes.front().front().value<std::vector<quorvan::SoundedFile>>());
  QCOMPARE(Column(Library(), LibraryColumn::Name), names);
  QCOMPARE(Library()->table->currentIndex().row(), current);
  QCOMPARE(Library()->table->selectionModel()->selectedRows().size(), 2);
  QTest::keyClick(Library()->table, Qt::Key_Down);
  QCOMPARE(Library()->table->currentIndex().row(), current + 1);
}

// A file name of Latin-1 bytes (no UTF-8): a row of it opens on Enter, a path of it opens as
// the command line gives it, both show U+FFFD in its place, and a save writes that very file.
void LibraryWindowTest::aFileNameThatIsNoUtf8OpensFromARowAndAPathAndIsSavedUnderItsBytes() {
#ifdef _WIN32
  QSKIP("file names on Windows are UTF-16");
#else
  const std::string path = lib_.toStdString() + "/caf\xE9.yep";
  const std::vector<Byte> bytes =
      quorvan::test::BuildFile(quorvan::test::TestFile{.voices = {{"Cafe Voice"}}, .entries = {{}}});
  quorvan::test::WriteBytes(std::filesystem::path(path), bytes);
  Scan();
  ClickRow(Library(), QStringLiteral("Cafe Voice"));
  QTest::keyClick(Library()->table, Qt::Key_Return);
  QVERIFY(win_->dialogs.messages.empty());
  QCOMPARE(win_->w->PanePath(0), path);
  QCOMPARE(Rows(win_->list(0)), QStringList{"Cafe Voice"});
  QCOMPARE(win_->w->View(0).fileNameBox->text(), QStringLiteral("caf\uFFFD.yep"));

  win_->w->OpenFile(1, path);
  QVERIFY(win_->dialogs.messages.empty());
  QCOMPARE(win_->w->PanePath(1), path);
  QCOMPARE(Rows(win_->list(1)), QStringList{"Cafe Voice"});
  QCOMPARE(win_->w->ActivePane(), 0);
  win_->w->Actions().save->trigger();  // back to the file of pane 0
  QVERIFY(win_->SavedNote());
  QCOMPARE(quorvan::test::ReadBytes(std::filesystem::path(path)), bytes);
  const auto entries = std::filesystem::directory_iterator(std::filesystem::path(lib_.toStdString()));
  QCOMPARE(std::distance(begin(entries), end(entries)), 3);  // keys.yep, sub and that file: no other
  std::filesystem::remove(std::filesystem::path(path));      // which QTemporaryDir cannot name
#endif
}

// Each row from the left, or from the right in a mirrored window.
void LibraryWindowTest::tabGoesRowByRowFromTheTopEachRowInReadingOrder() {
  Scan();
  QTRY_VERIFY(!Library()->ComparingSounds());
  Library()->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(Library()));
  LibraryWindow* lib = Library();
  for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
    lib->setLayoutDirection(direction);
    QTest::qWait(0);  // the layouts mirrored
    const QList<QWidget*> chain = TabChain(lib->folderBox);
    QCOMPARE(chain,
             (QList<QWidget*>{lib->folderBox, lib->chooseButton, lib->rescanButton, lib->searchBox, lib->oneOfEachBox,
                              lib->table, lib->problemsButton, lib->copyLeftButton, lib->copyRightButton}));
    QVERIFY2(AgainstReading(chain).isEmpty(), qPrintable(AgainstReading(chain)));
  }
  lib->setLayoutDirection(Qt::LeftToRight);
}

void LibraryWindowTest::folderBoxScansThePathTypedOnEnterAndCompletesFolderNames() {
  Scan();
  QLineEdit* box = Library()->folderBox;
  QVERIFY(!box->isReadOnly());
  Library()->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(Library()));
  box->setFocus();
  box->selectAll();
  QVERIFY(box->completer() != nullptr);
  // A path typed (or pasted) whole: its last folder's names are offered once it is read.
  QTest::keyClicks(box, lib_ + QStringLiteral("/s"));
  QTRY_COMPARE(QDir::fromNativeSeparators(box->completer()->currentCompletion()), lib_ + QStringLiteral("/sub"));
  QTest::keyClicks(box, QStringLiteral("ub"));
  QTest::keyClick(box, Qt::Key_Return);
  QTRY_VERIFY(!Library()->Scanning());
  QCOMPARE(Column(Library(), LibraryColumn::Name), (QStringList{"Koto", "Bright Piano"}));
  QCOMPARE(UserSettings().value(QStringLiteral("library/folder")).toString(), lib_ + QStringLiteral("/sub"));
}

void LibraryWindowTest::opensBesideTheMainWindowAndWhereItWasLeft() {
  win_.reset();
  QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 1920, 1080));
  // The main window at the left, then at the right of the screen.
  for (const int x : {40, 1920 - 800}) {
    UserSettings().remove(QStringLiteral("library/geometry"));
    Window window;
    window.w->move(x, 60);
    window.w->ShowLibrary();
    QVERIFY(QTest::qWaitForWindowExposed(window.w->Library()));
    const QRect main = window.w->frameGeometry(), library = window.w->Library()->frameGeometry();
    QVERIFY2(!library.intersects(main),
             qPrintable(QStringLiteral("main window at %1, library at %2").arg(x).arg(library.x())));
    QVERIFY(x < 800 ? library.left() == main.right() + 1 : library.right() == main.left() - 1);
    QCOMPARE(library.top(), main.top());
  }
  // Moved and closed: the next run opens it there.
  QRect left;
  {
    Window window;
    window.w->ShowLibrary();
    LibraryWindow* library = window.w->Library();
    QVERIFY(QTest::qWaitForWindowExposed(library));
    library->setGeometry(300, 500, 700, 400);
    left = library->geometry();
    library->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(library));
    QTest::keyClick(library->searchBox, Qt::Key_Escape);
    QVERIFY(!library->isVisible());
  }
  Window next;
  next.w->ShowLibrary();
  QVERIFY(QTest::qWaitForWindowExposed(next.w->Library()));
  QCOMPARE(next.w->Library()->geometry(), left);
}

void LibraryWindowTest::cancelEndsTheScanAndTheWindowShowsWhatWasReadSoFar() {
  for (int i = 0; i < 40; ++i) {
    WriteFixture(win_->dir, QStringLiteral("lib/more%1.yep").arg(i), quorvan::test::BuildFile(Keyboard()));
  }
  win_->w->ShowLibrary();
  LibraryWindow* lib = Library();
  bool cancelled = false;
  // Once the first file is read, the user presses Cancel.
  connect(lib->scanBar, &QProgressBar::valueChanged, this, [&](int done) {
    if (!cancelled && done >= 1) {
      cancelled = true;
      QTest::mouseClick(lib->cancelButton, Qt::LeftButton);
    }
  });
  lib->ScanFolder(lib_);
  QVERIFY(lib->cancelButton->isVisible());
  QTRY_VERIFY(cancelled);
  QVERIFY(!lib->Scanning());
  QVERIFY(lib->cancelButton->isHidden());
  QVERIFY(lib->scanBar->isHidden());
  QCOMPARE(lib->Model().FileCount(), 1u);
  QVERIFY(lib->countLabel->text().endsWith(QStringLiteral("(scan cancelled)")));
  // What the stopped scan had posted before it stopped is dropped, not shown late.
  const std::size_t files = lib->Model().FileCount();
  QCoreApplication::processEvents();
  QCOMPARE(lib->Model().FileCount(), files);
  lib->ScanFolder(lib_);
  QTRY_VERIFY(!lib->Scanning());
  QCOMPARE(lib->Model().FileCount(), 42u);
}

// On the offscreen platform, one screen of 1920 x 1080: room for the library beside the
// main window, on either side of it.
int main(int argc, char** argv) {
  // The file is named relative to the folder it is in, made the current one while the
  // platform starts: its options are separated by colons, which a Windows path has. The test
  // then runs in the folder it was started in (on Windows a path without a drive, such as
  // the command line tool's, is on the current folder's drive).
  QTemporaryDir dir;
  const QString started = QDir::currentPath();
  QDir::setCurrent(dir.path());
  QFile file(QStringLiteral("screens.json"));
  if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write screens.json");
  file.write(R"({"screens": [{"name": "wide", "x": 0, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96}]})");
  file.close();
  if (qgetenv("QT_QPA_PLATFORM") == "offscreen") qputenv("QT_QPA_PLATFORM", "offscreen:configfile=screens.json");
  QApplication app(argc, argv);
  QDir::setCurrent(started);
  LibraryWindowTest test;
  QTEST_SET_MAIN_SOURCE_PATH
  return QTest::qExec(&test, argc, argv);
}

#include "LibraryWindowTest.moc"
