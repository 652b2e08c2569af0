// Voices of the same sound in the windows: the library's "Same sound" column after its sound
// pass, "One of each sound" and what a copy with it takes, "Show the same sound", and the main
// window's "Select Repeats" before a Delete.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include "ElidedLabel.h"
#include "LibraryModel.h"
#include "SizesView.h"
#include "LibraryWindow.h"
#include "WindowFixture.h"
#include "ops/RenameMove.h"
#include "support/SoundFixture.h"

using namespace quorvan;
using namespace quorvan::ui;
using namespace quorvan::ui::test;

namespace {

// Follows voices of equal sound from files on disk to the library table, and from a pane's
// selection to a Delete. The first test writes two files that share sounds, waits for the scan and
// the sound pass, then reads whole table columns through Column() after each filter. The second
// works in the left pane, where repeats are found within one file. The last feeds a LibraryModel
// by hand, files first and sounds after, to see what it shows when the two disagree.
QStringList Column(const LibraryWindow* lib, LibraryColumn column) {
  QStringList texts;
  for (int row = 0; row < lib->Model().rowCount(); ++row) {
    texts << lib->Model().index(row, static_cast<int>(column)).data().toString();
  }
  return texts;
}

// Base() without its voice that has no entry: every voice can be copied.
quorvan::test::TestFile Playable() {
  quorvan::test::TestFile f = Base();
  // The voice without an entry has to be the last one in Base(); what stays is Sitar, Sitar copy
  // and Koto, the numbers 1 to 3 used in the copies below.
  f.voices.pop_back();
  return f;
}

}  // namespace

class SameSoundTest : public QObject {
  Q_OBJECT
 private:
  QTemporaryDir config_;

 private slots:
  // Qt Test calls this before the first test, so the variable is set before any Window exists; the
  // directory lives as long as the test object.
  void initTestCase() { qputenv("XDG_CONFIG_HOME", config_.path().toUtf8()); }

  void libraryCountsTheSameSoundsAndOneOfEachHidesAndCopiesNoRepeat();
  void selectRepeatsSelectsTheLaterVoicesOfEachSoundForOneDelete();
  void soundsOfAFileChangedSinceTheScanShowItAsThePassReadIt();
};

void SameSoundTest::libraryCountsTheSameSoundsAndOneOfEachHidesAndCopiesNoRepeat() {
  Window win;
  QDir(win.dir.path()).mkpath(QStringLiteral("lib/sub"));
  const Document base = quorvan::test::BuildDocument(Playable());
  WriteFixture(win.dir, QStringLiteral("lib/a.yep"), quorvan::test::BytesOf(base.image));
  Document other = CopiedInto(base, 3, "PSR-A2000");  // Koto, then Sitar under another name
  QVERIFY(CopyVoice(base, 1, other).ok());
  bool changed = false;
  // Voice numbers count from one here: 1 was Sitar in the source, and 2 is its copy, behind Koto.
  // The rows of the library table count from zero.
  QVERIFY(RenameVoice(other, 2, "Renamed", changed).ok());
  WriteFixture(win.dir, QStringLiteral("lib/sub/c.yep"), quorvan::test::BytesOf(other.image));

  win.w->ShowLibrary();
  LibraryWindow* lib = win.w->Library();
  QVERIFY(QTest::qWaitForWindowExposed(lib));
  lib->ScanFolder(win.dir.filePath(QStringLiteral("lib")));
  // Both conditions are needed, since the sound counts are read just below and the names alone
  // would be there after the scan.
  QTRY_VERIFY(!lib->Scanning() && !lib->ComparingSounds());
  QCOMPARE(Column(lib, LibraryColumn::Name), (QStringList{"Sitar", "Sitar copy", "Koto", "Koto", "Renamed"}));
  // The number is how many other voices share the sound, across files: Sitar, Sitar copy and
  // Renamed are three, so each shows 2, and the two Kotos show 1.
  QCOMPARE(Column(lib, LibraryColumn::SameSound), (QStringList{"2", "2", "1", "1", "2"}));
  QCOMPARE(
      lib->Model().headerData(static_cast<int>(LibraryColumn::SameSound), Qt::Horizontal, Qt::DisplayRole).toString(),
      QStringLiteral("Same sound"));

  lib->oneOfEachBox->setChecked(true);
  QCOMPARE(Column(lib, LibraryColumn::Name), (QStringList{"Sitar", "Koto"}));
  lib->table->setFocus();
  // Select All reaches just the rows the filter left, so the copy takes two voices and not five.
  QTest::keyClick(lib->table, Qt::Key_A, Qt::ControlModifier);
  lib->CopySelected(1);
  QCOMPARE(Rows(win.list(1)), (QStringList{"Sitar", "Koto"}));

  lib->ShowSameSound(0);  // Sitar: its group, the switch notwithstanding
  QCOMPARE(Column(lib, LibraryColumn::Name), (QStringList{"Sitar", "Sitar copy", "Renamed"}));
  lib->searchBox->setText(QStringLiteral("o"));  // a search shows the table as searched again
  // Sitar copy matches "o" too but stays hidden as a repeat, although the Sitar it repeats does
  // not match the search. With the switch off, below, it comes back along with the second Koto.
  QCOMPARE(Column(lib, LibraryColumn::Name), (QStringList{"Koto"}));
  lib->oneOfEachBox->setChecked(false);
  QCOMPARE(Column(lib, LibraryColumn::Name), (QStringList{"Sitar copy", "Koto", "Koto"}));
}

void SameSoundTest::selectRepeatsSelectsTheLaterVoicesOfEachSoundForOneDelete() {
  Window win;
  quorvan::test::TestFile f = Base();
  f.voices.push_back(f.voices[0]);
  f.voices.back().name = "Sitar again";
  win.open(0, quorvan::test::BuildFile(f));
  win.list(0)->setFocus();
  QTest::keyClick(win.list(0), Qt::Key_R, Qt::ControlModifier);
  // Rows 1 and 4 are Sitar copy and Sitar again; row 0, the first of that sound, stays out of the
  // selection and so survives the Delete.
  QCOMPARE(win.list(0)->SelectedRows(), (std::vector<int>{1, 4}));
  QVERIFY2(win.w->Sizes().StatusLine->text().startsWith(QStringLiteral("2 voices selected: Delete frees ")),
           qPrintable(win.w->Sizes().StatusLine->text()));
  QTest::keyClick(win.list(0), Qt::Key_Delete);
  QCOMPARE(Rows(win.list(0)), (QStringList{"Sitar", "Koto", "Lone"}));

  // Lone is selected first to show that a search without a result leaves the selection as it was.
  win.list(0)->SelectIndex(2);
  win.w->SelectRepeats();
  QCOMPARE(win.dialogs.TakeMessage(), QStringLiteral("No voice of this file sounds like an earlier one."));
  QCOMPARE(win.list(0)->SelectedRows(), (std::vector<int>{2}));
}

void SameSoundTest::soundsOfAFileChangedSinceTheScanShowItAsThePassReadIt() {
  LibraryModel model;
  std::vector<LibraryFile> scanned(2);
  scanned[0].relative = "a.yep";
  scanned[0].voices = {{1, "000-000-001", "Oboe"}, {2, "000-000-002", "Oboe copy"}};
  scanned[1].relative = "b.yep";
  scanned[1].voices = {{1, "000-000-001", "Flute"}};
  model.AddFiles(scanned);
  std::vector<SoundedFile> sounded(2);
  sounded[0].file = scanned[0];
  sounded[0].file.voices[0].sound = sounded[0].file.voices[1].sound = 0;
  // Starts from the scanned entry to keep its path, then gets a longer voice list, as if the file
  // had grown between the scan and the sound pass.
  sounded[1].file = scanned[1];
  sounded[1].file.voices = {{1, "000-000-001", "Flute"}, {2, "000-000-002", "Oboe again"}};  // a voice added since
  sounded[1].file.voices[0].sound = 1;
  sounded[1].file.voices[1].sound = 0;
  model.SetSounds(sounded);
  QCOMPARE(model.VoiceCount(), std::size_t{4});
  QStringList rows;
  for (int row = 0; row < model.rowCount(); ++row) {
    rows << model.index(row, static_cast<int>(LibraryColumn::Name)).data().toString() + " " +
                model.index(row, static_cast<int>(LibraryColumn::SameSound)).data().toString();
  }
  // Oboe again joins the group of sound 0, which makes three voices and a 2 for each. Flute is
  // alone in sound 1 and its cell is empty, hence the trailing blank from the joined text.
  QCOMPARE(rows, (QStringList{"Oboe 2", "Oboe copy 2", "Flute ", "Oboe again 2"}));
}

QTEST_MAIN(SameSoundTest)
#include "SameSoundTest.moc"
