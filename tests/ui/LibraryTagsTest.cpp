// The sounds' marks in the library window: the star and Tags columns and the note's tooltip
// read from the store with the scan, the search over tags and notes, the context menu's
// Favourites and Tags... entries writing the store for the selected rows and showing at once
// on every voice of the same sound, and a store that cannot be opened.
#include <QAbstractItemView>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QSettings>
#include <QTableView>
#include <QTest>

#include "LibraryModel.h"
#include "SoundTags.h"
#include "LibraryWindow.h"
#include "TagsDialog.h"
#include "UserSettings.h"
#include "WindowFixture.h"
#include "support/ThreeVoices.h"
#include "system/Utf8Path.h"
#include "tags/FilePrints.h"
#include "tags/SoundStore.h"

using namespace quorvan;
using namespace quorvan::ui;
using namespace quorvan::ui::test;

namespace {

quorvan::test::TestFile Keyboard() { return quorvan::test::ThreeSounds(); }

// The names of the rows shown, and the text of `column` in each.
QStringList Column(const LibraryWindow* lib, int column) {
  QStringList texts;
  for (int row = 0; row < lib->Model().rowCount(); ++row) texts << lib->Model().index(row, column).data().toString();
  return texts;
}

QStringList Names(const LibraryWindow* lib) { return Column(lib, static_cast<int>(LibraryColumn::Name)); }

// Selects the rows of the files' voices named `name` (all of them) and makes the first current.
void SelectName(LibraryWindow* lib, const QString& name) {
  lib->table->clearSelection();
  const int first = Names(lib).indexOf(name);
  lib->table->setCurrentIndex(lib->Model().index(first, 0));
  lib->table->clearSelection();
  for (int row = 0; row < lib->Model().rowCount(); ++row) {
    if (Names(lib)[row] == name) {
      lib->table->selectionModel()->select(lib->Model().index(row, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
  }
}

}  // namespace

class LibraryTagsTest : public QObject {
  Q_OBJECT
 private:
  std::unique_ptr<Window> win_;
  QString lib_, store_;

  LibraryWindow* Library() { return win_->w->Library(); }
  void Scan() {
    win_->w->ShowLibrary();
    QVERIFY(QTest::qWaitForWindowExposed(Library()));
    Library()->ScanFolder(lib_);
    QTRY_VERIFY(!Library()->Scanning());
    QTRY_VERIFY(!Library()->ComparingSounds() && !win_->w->Tags().Reading());
  }

 private slots:
  void init() {
    win_ = std::make_unique<Window>();
    QDir(win_->dir.path()).mkpath(QStringLiteral("lib"));
    lib_ = win_->dir.filePath(QStringLiteral("lib"));
    store_ = win_->dir.filePath(QStringLiteral("sounds.sqlite"));
    UserSettings().setValue(QString::fromLatin1(kSoundStoreKey), store_);
    WriteFixture(win_->dir, QStringLiteral("lib/keys.yep"), quorvan::test::BuildFile(Keyboard()));
  }
  void cleanup() {
    win_.reset();
    UserSettings().remove(QString::fromLatin1(kSoundStoreKey));
  }

  void theMenuMarksEveryVoiceOfTheSoundInOneGo();
  void searchMatchesTagsAndNotesAndTagOnlyTags_data();
  void searchMatchesTagsAndNotesAndTagOnlyTags();
  void aStoreThatCannotBeOpenedLeavesTheColumnsEmptyAndTheMenuSaysWhy();
  void theEditorCompletesTheTagTypedAfterTheLastComma();
};

// The same file twice: each of its voices has a twin of the same sound in the other file.
void LibraryTagsTest::theMenuMarksEveryVoiceOfTheSoundInOneGo() {
  WriteFixture(win_->dir, QStringLiteral("lib/twin.yep"), quorvan::test::BuildFile(Keyboard()));
  Scan();
  const QStringList none(6, QString());
  QCOMPARE(Column(Library(), kStarColumn), none);

  // One of the two Grand Pianos selected: both get the star.
  SelectName(Library(), QStringLiteral("Grand Piano"));
  Library()->table->selectionModel()->select(Library()->Model().index(Names(Library()).lastIndexOf("Grand Piano"), 0),
                                             QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
  QVERIFY(ContextMenuAction(Library()->table->viewport(), QStringLiteral("Add to Favourites")));
  QCOMPARE(Names(Library()), (QStringList{"Grand Piano", "Strings", "Sitar", "Grand Piano", "Strings", "Sitar"}));
  const QString star = QStringLiteral("\u2605");
  QCOMPARE(Column(Library(), kStarColumn), (QStringList{star, "", "", star, "", ""}));

  // Tags... proposes the sound's tags and completes those in use; its answer is the new set.
  win_->dialogs.tagAnswers = {QStringLiteral("favourite, Warm ,, live set")};
  QVERIFY(ContextMenuAction(Library()->table->viewport(), QStringLiteral("Tags...")));
  QCOMPARE(win_->dialogs.tagsProposed, (std::vector<QString>{"favourite"}));
  QCOMPARE(win_->dialogs.tagsInUse, (std::vector<QStringList>{{"favourite"}}));
  const QString tags = QStringLiteral("favourite, live set, Warm");
  QCOMPARE(Column(Library(), kTagsColumn), (QStringList{tags, "", "", tags, "", ""}));
  QVERIFY(win_->dialogs.messages.empty());

  // Taking the favourite off in the editor takes the star off both.
  win_->dialogs.tagAnswers = {QStringLiteral("warm")};
  QVERIFY(ContextMenuAction(Library()->table->viewport(), QStringLiteral("Tags...")));
  QCOMPARE(Column(Library(), kStarColumn), none);
  QCOMPARE(Column(Library(), kTagsColumn), (QStringList{"Warm", "", "", "Warm", "", ""}));

  // Cancel changes nothing; a refused tag changes nothing and says why.
  win_->dialogs.tagAnswers = {std::nullopt, QStringLiteral("ok, bad\ttag")};
  QVERIFY(ContextMenuAction(Library()->table->viewport(), QStringLiteral("Tags...")));
  QVERIFY(ContextMenuAction(Library()->table->viewport(), QStringLiteral("Tags...")));
  QCOMPARE(Column(Library(), kTagsColumn), (QStringList{"Warm", "", "", "Warm", "", ""}));
  QCOMPARE(win_->dialogs.messages.size(), std::size_t{1});
  QVERIFY2(win_->dialogs.messages[0].text.startsWith("The tags were not changed"),
           qPrintable(win_->dialogs.messages[0].text));

  // The store holds one sound with the tag, and a new scan shows it from there.
  {
    std::vector<std::string> notices;
    SoundStore store(Utf8Path(store_.toStdString()), notices);
    const MarksOfSounds marks = store.AllMarks();
    QCOMPARE(marks.size(), std::size_t{1});
    QCOMPARE(marks.begin()->second.tags, (std::vector<std::string>{"Warm"}));
  }
  Library()->ScanFolder(lib_);
  QTRY_VERIFY(!Library()->Scanning() && !win_->w->Tags().Reading());
  QCOMPARE(Column(Library(), kTagsColumn), (QStringList{"Warm", "", "", "Warm", "", ""}));
}

void LibraryTagsTest::searchMatchesTagsAndNotesAndTagOnlyTags_data() {
  QTest::addColumn<QString>("search");
  QTest::addColumn<QStringList>("shown");
  QTest::newRow("tag: only the tag") << "tag:warm" << QStringList{"Strings"};
  QTest::newRow("tag: without case") << "tag:WARM" << QStringList{"Strings"};
  QTest::newRow("tag: the whole tag") << "tag:war" << QStringList{};
  QTest::newRow("text: tags and notes") << "warm" << QStringList{"Strings", "Sitar"};
  QTest::newRow("text: within a note") << "PEDAL" << QStringList{"Sitar"};
  QTest::newRow("text: names still") << "piano" << QStringList{"Grand Piano"};
}

// Strings tagged Warm; Sitar's note speaks of warmth: the marks come from the store, as the
// command line leaves them.
void LibraryTagsTest::searchMatchesTagsAndNotesAndTagOnlyTags() {
  QFETCH(QString, search);
  QFETCH(QStringList, shown);
  const std::filesystem::path keys = Utf8Path(QDir(lib_).filePath(QStringLiteral("keys.yep")).toStdString());
  {
    FilePrints prints = ReadFilePrints(keys);
    QVERIFY(prints.reason.empty() && prints.prints.size() == 3 && prints.prints[1] && prints.prints[2]);
    std::vector<std::string> notices;
    SoundStore store(Utf8Path(store_.toStdString()), notices);
    const SoundFingerprint strings = *prints.prints[1], sitar = *prints.prints[2];
    store.KeepPrints(keys, {prints.stamp, prints.prints});
    store.AddTags(std::vector{strings}, std::vector<std::string>{"Warm"});
    store.SetNote(sitar, "warm up first, needs the sustain pedal");
  }
  Scan();
  const int sitar = Names(Library()).indexOf("Sitar");
  QCOMPARE(Library()->Model().index(sitar, static_cast<int>(LibraryColumn::Name)).data(Qt::ToolTipRole).toString(),
           QStringLiteral("warm up first, needs the sustain pedal"));
  QTest::keyClicks(Library()->searchBox, search);
  QCOMPARE(Names(Library()), shown);
}

// The store's place is a file's "folder": the scan lists the voices without marks, and each
// entry says why when used.
void LibraryTagsTest::aStoreThatCannotBeOpenedLeavesTheColumnsEmptyAndTheMenuSaysWhy() {
  WriteFixture(win_->dir, QStringLiteral("plain"), {'x'});
  UserSettings().setValue(QString::fromLatin1(kSoundStoreKey),
                          win_->dir.filePath(QStringLiteral("plain/sounds.sqlite")));
  Scan();
  QCOMPARE(Names(Library()), (QStringList{"Grand Piano", "Strings", "Sitar"}));
  QCOMPARE(Column(Library(), kTagsColumn), QStringList(3, QString()));
  SelectName(Library(), QStringLiteral("Strings"));
  for (const QString& entry : {QStringLiteral("Add to Favourites"), QStringLiteral("Tags...")}) {
    win_->dialogs.tagAnswers = {QStringLiteral("warm")};
    QVERIFY(ContextMenuAction(Library()->table->viewport(), entry));
    QCOMPARE(win_->dialogs.messages.size(), std::size_t{1});
    QVERIFY2(win_->dialogs.messages[0].text.startsWith("The tags were not changed: "),
             qPrintable(win_->dialogs.messages[0].text));
    win_->dialogs.messages.clear();
  }
  QCOMPARE(Column(Library(), kStarColumn), QStringList(3, QString()));
}

// The tags before the comma stay; the part typed after it is completed without case.
void LibraryTagsTest::theEditorCompletesTheTagTypedAfterTheLastComma() {
  TagsDialog dialog(nullptr, QStringLiteral("favourite"), {"favourite", "Live set", "oriental"});
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  dialog.tagsBox->setFocus();
  dialog.tagsBox->end(false);
  QTest::keyClicks(dialog.tagsBox, QStringLiteral(", LI"));
  QTRY_VERIFY(dialog.completer->popup()->isVisible());
  QCOMPARE(dialog.completer->completionCount(), 1);
  QTest::keyClick(dialog.completer->popup(), Qt::Key_Down);
  QTest::keyClick(dialog.completer->popup(), Qt::Key_Return);
  QCOMPARE(dialog.tagsBox->text(), QStringLiteral("favourite, Live set"));
  QVERIFY(dialog.buttons->button(QDialogButtonBox::Ok) && dialog.buttons->button(QDialogButtonBox::Cancel));
}

QTEST_MAIN(LibraryTagsTest)
#include "LibraryTagsTest.moc"
