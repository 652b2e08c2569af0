// The sounds' marks in the main window's lists: the context menu's Favourites and Tags...
// entries writing the store for the selected voices, the star and the tooltip on every voice
// of the same sound in both panes and in the library, marks given in the library shown in the
// panes, and a store that cannot be had, which leaves the window working on its files.
#include <QDir>
#include <QStatusBar>
#include <QTableView>
#include <QTest>

#include "LibraryModel.h"
#include "LibraryWindow.h"
#include "RowSizeDelegate.h"
#include "SoundTags.h"
#include "UserSettings.h"
#include "WindowFixture.h"
#include "files/ReadYepFile.h"
#include "support/ThreeVoices.h"
#include "system/Utf8Path.h"
#include "tags/FilePrints.h"
#include "tags/SoundStore.h"

using namespace quorvan;
using namespace quorvan::ui;
using namespace quorvan::ui::test;

namespace {

std::vector<Byte> Keyboard() { return quorvan::test::BuildFile(quorvan::test::ThreeSounds()); }

// Per row of `list`: whether it shows the star.
QList<bool> Stars(QListWidget* list) {
  QList<bool> stars;
  for (int row = 0; row < list->count(); ++row) stars << list->item(row)->data(kFavouriteRole).toBool();
  return stars;
}

QStringList Tips(QListWidget* list) {
  QStringList tips;
  for (int row = 0; row < list->count(); ++row) tips << list->item(row)->data(kMarksRole).toString();
  return tips;
}

// The library's star column, by voice name and file name.
QStringList LibraryStars(LibraryWindow* lib) {
  QStringList stars;
  for (int row = 0; row < lib->Model().rowCount(); ++row) {
    if (lib->Model().index(row, kStarColumn).data().toString().isEmpty()) continue;
    stars << lib->Model().index(row, static_cast<int>(LibraryColumn::FileName)).data().toString() + QLatin1Char(' ') +
                 lib->Model().index(row, static_cast<int>(LibraryColumn::Name)).data().toString();
  }
  stars.sort();
  return stars;
}

// The list given the focus in its window made the active one (the library may be), then
// `rows` selected in it, `rows[0]` the current one.
void SelectRows(PaneList* list, const std::vector<int>& rows) {
  QApplication::setActiveWindow(list->window());
  list->setFocus();
  QTRY_VERIFY(list->hasFocus());
  list->SelectRows(rows, rows.front());
}

MarksOfSounds StoreMarks(const QString& store) {
  std::vector<std::string> notices;
  return SoundStore(Utf8Path(store.toStdString()), notices).AllMarks();
}

}  // namespace

class PaneTagsTest : public QObject {
  Q_OBJECT
 private:
  QString StoreIn(const QTemporaryDir& dir) { return dir.filePath(QStringLiteral("sounds.sqlite")); }

 private slots:
  void cleanup() { UserSettings().remove(QString::fromLatin1(kSoundStoreKey)); }

  void theMenuMarksTheSoundInBothPanesAndTheLibrary();
  void marksGivenInTheLibraryShowInThePanesAndFollowTheirEdits();
  void aStoreThatCannotBeOpenedLeavesTheWindowWorkingOnItsFiles();
  void aDamagedStoreIsMovedAsideAtStartAndANewOneUsed();
  void anEditGoesToTheStoreTheSettingNamesThen();
};

// keys.yep in the left pane, its twin in the right pane without its first voice; both files
// in the library. Sitar, made a favourite from the left pane, shows the star on its rows in
// both panes and in both of the library's files.
void PaneTagsTest::theMenuMarksTheSoundInBothPanesAndTheLibrary() {
  QTemporaryDir storeDir;
  UserSettings().setValue(QString::fromLatin1(kSoundStoreKey), StoreIn(storeDir));
  Window win;
  QDir(win.dir.path()).mkpath(QStringLiteral("lib"));
  const QString keys = WriteFixture(win.dir, QStringLiteral("lib/keys.yep"), Keyboard());
  WriteFixture(win.dir, QStringLiteral("lib/twin.yep"), Keyboard());
  win.w->OpenFile(0, keys);
  win.w->OpenFile(1, win.dir.filePath(QStringLiteral("lib/twin.yep")));
  SelectRows(win.list(1), {0});
  win.w->Delete();
  QCOMPARE(Rows(win.list(1)), (QStringList{"Strings", "Sitar"}));
  win.w->ShowLibrary();
  LibraryWindow* lib = win.w->Library();
  lib->ScanFolder(win.dir.filePath(QStringLiteral("lib")));
  QTRY_VERIFY(!lib->Scanning() && !lib->ComparingSounds() && !win.w->Tags().Reading());

  SelectRows(win.list(0), {2});
  QVERIFY(ContextMenuAction(win.list(0)->viewport(), QStringLiteral("Add to Favourites")));
  QVERIFY(win.dialogs.messages.empty());
  const FilePrints prints = ReadFilePrints(Utf8Path(keys.toStdString()));
  QVERIFY(prints.reason.empty() && prints.prints.size() == 3 && prints.prints[2]);
  MarksOfSounds stored = StoreMarks(StoreIn(storeDir));
  QCOMPARE(stored.size(), std::size_t{1});
  QCOMPARE(stored.begin()->first, *prints.prints[2]);
  QCOMPARE(stored.begin()->second.tags, (std::vector<std::string>{"favourite"}));
  QCOMPARE(Stars(win.list(0)), (QList<bool>{false, false, true}));
  QTRY_COMPARE(Stars(win.list(1)), (QList<bool>{false, true}));
  QCOMPARE(LibraryStars(lib), (QStringList{"keys.yep Sitar", "twin.yep Sitar"}));

  // From the right pane the entry takes it off again, everywhere.
  SelectRows(win.list(1), {1});
  QVERIFY(ContextMenuAction(win.list(1)->viewport(), QStringLiteral("Remove from Favourites")));
  QCOMPARE(Stars(win.list(0)), (QList<bool>{false, false, false}));
  QCOMPARE(Stars(win.list(1)), (QList<bool>{false, false}));
  QCOMPARE(LibraryStars(lib), QStringList{});

  // Tags... for both rows of the right pane: the current voice's tags proposed, the answer
  // given to both sounds, shown in the tooltips of every voice of them.
  win.dialogs.tagAnswers = {QStringLiteral("warm, Live set")};
  SelectRows(win.list(1), {0, 1});
  QVERIFY(ContextMenuAction(win.list(1)->viewport(), QStringLiteral("Tags...")));
  QCOMPARE(win.dialogs.tagsProposed, (std::vector<QString>{QString()}));
  const QString tip = QStringLiteral("Tags: Live set, warm");
  QCOMPARE(Tips(win.list(1)), (QStringList{tip, tip}));
  QCOMPARE(Tips(win.list(0)), (QStringList{QString(), tip, tip}));
  stored = StoreMarks(StoreIn(storeDir));
  QCOMPARE(stored.size(), std::size_t{2});
  QCOMPARE(stored.at(*prints.prints[1]).tags, (std::vector<std::string>{"Live set", "warm"}));

  // The editor proposes those tags next time and completes the tags in use; a tag it cannot
  // take changes nothing and says why.
  win.dialogs.tagAnswers = {QStringLiteral("warm, bad\ttag")};
  QVERIFY(ContextMenuAction(win.list(1)->viewport(), QStringLiteral("Tags...")));
  QCOMPARE(win.dialogs.tagsProposed.back(), QStringLiteral("Live set, warm"));
  QCOMPARE(win.dialogs.tagsInUse.back(), (QStringList{"Live set", "warm"}));
  QCOMPARE(win.dialogs.messages.size(), std::size_t{1});
  QVERIFY2(win.dialogs.messages[0].text.startsWith("The tags were not changed"),
           qPrintable(win.dialogs.messages[0].text));
  QCOMPARE(Tips(win.list(1)), (QStringList{tip, tip}));
}

// Strings made a favourite in the library shows the star in both panes at once; the star
// stays with its voice through a delete above it, a copy into the other pane and the undo.
void PaneTagsTest::marksGivenInTheLibraryShowInThePanesAndFollowTheirEdits() {
  QTemporaryDir storeDir;
  UserSettings().setValue(QString::fromLatin1(kSoundStoreKey), StoreIn(storeDir));
  Window win;
  QDir(win.dir.path()).mkpath(QStringLiteral("lib"));
  WriteFixture(win.dir, QStringLiteral("lib/keys.yep"), Keyboard());
  win.open(0, Keyboard(), QStringLiteral("left.yep"));
  win.open(1, Keyboard(), QStringLiteral("right.yep"));
  win.w->ShowLibrary();
  LibraryWindow* lib = win.w->Library();
  lib->ScanFolder(win.dir.filePath(QStringLiteral("lib")));
  QTRY_VERIFY(!lib->Scanning() && !lib->ComparingSounds() && !win.w->Tags().Reading());
  lib->table->selectRow(1);
  QCOMPARE(lib->Model().index(1, static_cast<int>(LibraryColumn::Name)).data().toString(), QStringLiteral("Strings"));
  QVERIFY(ContextMenuAction(lib->table->viewport(), QStringLiteral("Add to Favourites")));
  const QList<bool> strings{false, true, false};
  QTRY_COMPARE(Stars(win.list(0)), strings);
  QTRY_COMPARE(Stars(win.list(1)), strings);

  SelectRows(win.list(0), {0});
  win.w->Delete();
  QCOMPARE(Stars(win.list(0)), (QList<bool>{true, false}));
  SelectRows(win.list(0), {0});
  win.w->Copy();
  QCOMPARE(Rows(win.list(1)), (QStringList{"Grand Piano", "Strings", "Sitar", "Strings"}));
  QTRY_COMPARE(Stars(win.list(1)), (QList<bool>{false, true, false, true}));
  win.w->Undo();
  win.w->Undo();
  QCOMPARE(Rows(win.list(0)), (QStringList{"Grand Piano", "Strings", "Sitar"}));
  QTRY_COMPARE(Stars(win.list(0)), strings);
  QCOMPARE(Stars(win.list(1)), strings);
}

// The store's place is below a file: the files open, edit and save as ever; the entries say why
// they changed nothing.
void PaneTagsTest::aStoreThatCannotBeOpenedLeavesTheWindowWorkingOnItsFiles() {
  QTemporaryDir storeDir;
  WriteFixture(storeDir, QStringLiteral("plain"), {'x'});
  UserSettings().setValue(QString::fromLatin1(kSoundStoreKey),
                          storeDir.filePath(QStringLiteral("plain/sounds.sqlite")));
  Window win;
  const QString path = win.open(0, Keyboard());
  SelectRows(win.list(0), {1});
  for (const QString& entry : {QStringLiteral("Add to Favourites"), QStringLiteral("Tags...")}) {
    win.dialogs.tagAnswers = {QStringLiteral("warm")};
    QVERIFY(ContextMenuAction(win.list(0)->viewport(), entry));
    QCOMPARE(win.dialogs.messages.size(), std::size_t{1});
    QVERIFY2(win.dialogs.messages[0].text.startsWith("The tags were not changed: "),
             qPrintable(win.dialogs.messages[0].text));
    win.dialogs.messages.clear();
  }
  QCOMPARE(Stars(win.list(0)), (QList<bool>{false, false, false}));
  SelectRows(win.list(0), {1});
  win.w->Delete();
  QVERIFY(win.w->SaveInPlace(0));
  QVERIFY(win.dialogs.messages.empty());
  Document saved;
  QVERIFY(ReadYepFile(Utf8Path(path.toStdString()), WaveData::Read, saved).ok());
  QCOMPARE(saved.index.VoiceCount(), std::size_t{2});
}

// A store that is no database, found at the start: moved aside with a note in the status bar,
// and a new one takes the marks.
void PaneTagsTest::aDamagedStoreIsMovedAsideAtStartAndANewOneUsed() {
  QTemporaryDir storeDir;
  const QString store = StoreIn(storeDir);
  WriteFixture(storeDir, QStringLiteral("sounds.sqlite"), std::vector<Byte>(4096, 'x'));
  UserSettings().setValue(QString::fromLatin1(kSoundStoreKey), store);
  Window win;
  QVERIFY2(win.w->statusBar()->currentMessage().contains(QStringLiteral("damaged")),
           qPrintable(win.w->statusBar()->currentMessage()));
  QCOMPARE(QDir(storeDir.path()).entryList({QStringLiteral("sounds.sqlite.damaged-*")}).size(), 1);
  win.open(0, Keyboard());
  SelectRows(win.list(0), {0});
  QVERIFY(ContextMenuAction(win.list(0)->viewport(), QStringLiteral("Add to Favourites")));
  QVERIFY(win.dialogs.messages.empty());
  QCOMPARE(Stars(win.list(0)), (QList<bool>{true, false, false}));
  QCOMPARE(StoreMarks(store).size(), std::size_t{1});
}

// The window opened the store named at its start; the setting then names another: the edit
// goes there, the first keeps what it had.
void PaneTagsTest::anEditGoesToTheStoreTheSettingNamesThen() {
  QTemporaryDir first, second;
  {
    std::vector<std::string> notices;
    SoundStore(Utf8Path(StoreIn(first).toStdString()), notices)
        .AddTags(std::vector{SoundFingerprint{1, 2}}, std::vector<std::string>{"old"});
  }
  UserSettings().setValue(QString::fromLatin1(kSoundStoreKey), StoreIn(first));
  Window win;
  win.open(0, Keyboard());
  UserSettings().setValue(QString::fromLatin1(kSoundStoreKey), StoreIn(second));
  SelectRows(win.list(0), {0});
  QVERIFY(ContextMenuAction(win.list(0)->viewport(), QStringLiteral("Add to Favourites")));
  QVERIFY(win.dialogs.messages.empty());
  QCOMPARE(StoreMarks(StoreIn(second)).size(), std::size_t{1});
  const MarksOfSounds kept = StoreMarks(StoreIn(first));
  QCOMPARE(kept.size(), std::size_t{1});
  QCOMPARE(kept.begin()->second.tags, (std::vector<std::string>{"old"}));
  QCOMPARE(Stars(win.list(0)), (QList<bool>{true, false, false}));
}

QTEST_MAIN(PaneTagsTest)
#include "PaneTagsTest.moc"
