// The voices of one pane whose sound the other pane holds: their marks in both lists, Select
// Missing and the copy after it, and the exports of the selected voices and of the voice list.
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTextBrowser>
#include <QTest>

#include "ElidedLabel.h"
#include "HelpWindow.h"
#include "RowSizeDelegate.h"
#include "SizesView.h"
#include "SoundMarks.h"
#include "WindowFixture.h"
#include "app/SizeText.h"
#include "app/Startup.h"
#include "library/VoiceTable.h"
#include "library/VoiceTableCsv.h"
#include "ops/ManyVoices.h"
#include "support/SoundFixture.h"

using namespace quorvan;
using namespace quorvan::ui;
using namespace quorvan::ui::test;

namespace {

// The mark's line of each row of pane p, as its tooltip adds it.
QStringList Marks(Window& win, int p) {
  QStringList marks;
  for (int row = 0; row < win.list(p)->count(); ++row) marks << win.w->Marks().Line(p, row);
  return marks;
}

QString Tip(QListWidget* list, int row) {
  return static_cast<RowSizeDelegate*>(list->itemDelegate())->Tip(list->model()->index(row, 0));
}

QString Has(int voice, const char* name) {
  return QStringLiteral("The other file has this sound as voice %1 %2").arg(voice).arg(QLatin1String(name));
}

// Base: 1 Sitar, 2 Sitar copy (one sound), 3 Koto, 4 Lone (no entry). Koto and Sitar copied
// into a PSR-A2000 file, in that order.
Document KotoAndSitar(const Document& base) {
  Document other = CopiedInto(base, 3, "PSR-A2000");
  Require(CopyVoice(base, 1, other));
  return other;
}

bool MarksShown(Window& win) { return win.w->Marks().Of(0) && !win.w->Marks().Working(); }

// The marks shown, if any, are those of the documents as they stand.
bool MarksOfTheDocuments(Window& win) {
  const ui::SoundMarks& marks = win.w->Marks();
  if (marks.Of(0) == nullptr) return marks.Of(1) == nullptr;
  const SameSoundsBothWays now = SameSoundsOfBoth(win.w->PaneDocument(0), win.w->PaneDocument(1));
  return marks.Of(1) != nullptr && *marks.Of(0) == now.ofA && *marks.Of(1) == now.ofB;
}

}  // namespace

class SoundMarksTest : public QObject {
  Q_OBJECT
 private:
  QTemporaryDir config_;

 private slots:
  void initTestCase() { qputenv("XDG_CONFIG_HOME", config_.path().toUtf8()); }

  void marksShowInBothPanesAndFollowEveryEditOfEither();
  void aQuickRunOfEditsShowsNoMarksOfEarlierDocuments();
  void selectMissingSelectsWhatTheOtherPaneLacksForOneCopy();
  void exportSelectionWritesTheVoicesAsANewFileOfThePanesModel();
  void exportVoiceListWritesCsvOrAPageByTheNameItEndsIn();
  void helpExplainsEach();
};

void SoundMarksTest::marksShowInBothPanesAndFollowEveryEditOfEither() {
  Window win;
  const Document base = quorvan::test::BuildDocument(Base());
  win.open(0, quorvan::test::BytesOf(base.image), QStringLiteral("a.yep"));
  win.open(1, quorvan::test::BytesOf(KotoAndSitar(base).image), QStringLiteral("b.yep"));
  QTRY_VERIFY(MarksShown(win));
  QCOMPARE(Marks(win, 0), (QStringList{Has(2, "Sitar"), Has(2, "Sitar"), Has(1, "Koto"), QString()}));
  QCOMPARE(Marks(win, 1), (QStringList{Has(3, "Koto"), Has(1, "Sitar")}));
  // The tooltip: the row's own (what deleting it frees), then the mark's line.
  const QModelIndex first = win.list(0)->model()->index(0, 0);
  const QString own = first.data(Qt::ToolTipRole).toString();
  QVERIFY(!own.isEmpty());
  QCOMPARE(Tip(win.list(0), 0), own + QStringLiteral("\n") + Has(2, "Sitar"));
  QCOMPARE(Tip(win.list(0), 3), win.list(0)->model()->index(3, 0).data(Qt::ToolTipRole).toString());

  // A rename in the left pane: the right pane's tooltip names the voice anew.
  win.list(0)->setFocus();
  win.list(0)->SelectIndex(2);
  win.dialogs.inputAnswers.push_back(QStringLiteral("Zither"));
  win.w->Rename();
  QTRY_COMPARE(Marks(win, 1), (QStringList{Has(3, "Zither"), Has(1, "Sitar")}));
  // A delete in the right pane: the left pane's Sitars lose their marks.
  win.list(1)->setFocus();
  win.list(1)->SelectIndex(1);
  QTest::keyClick(win.list(1), Qt::Key_Delete);
  QCOMPARE(Rows(win.list(1)), (QStringList{"Koto"}));
  QTRY_COMPARE(Marks(win, 0), (QStringList{QString(), QString(), Has(1, "Koto"), QString()}));
  QCOMPARE(Marks(win, 1), (QStringList{Has(3, "Zither")}));
  // Undone: marked again.
  win.w->Undo();
  QTRY_COMPARE(Marks(win, 0), (QStringList{Has(2, "Sitar"), Has(2, "Sitar"), Has(1, "Koto"), QString()}));
}

// Edits of both panes, undone and redone, one on the heels of another: between two edits the
// marks are begun, worked out and handed back at every moment the event loop allows (the
// pause over and the thread started, its result waiting in the queue), and an edit comes
// before they are shown. At every moment the marks shown are those of the documents as they
// stand, or none; at the end those of the last documents are shown.
void SoundMarksTest::aQuickRunOfEditsShowsNoMarksOfEarlierDocuments() {
  Window win;
  const Document base = quorvan::test::BuildDocument(Base());
  win.open(0, quorvan::test::BytesOf(base.image), QStringLiteral("a.yep"));
  win.open(1, quorvan::test::BytesOf(KotoAndSitar(base).image), QStringLiteral("b.yep"));
  QTRY_VERIFY(MarksShown(win));
  const auto inPane = [&win](int p, int row, const std::function<void()>& edit) {
    return [&win, p, row, edit] {
      win.list(p)->setFocus();
      win.list(p)->SelectIndex(row);
      edit();
    };
  };
  const std::function<void()> edits[] = {
      inPane(1, 1, [&] { win.w->Delete(); }),  // the right Sitar: the left Sitars lose their marks
      [&] { win.w->Undo(); },
      inPane(0, 2, [&] { win.w->Copy(); }),  // a second Koto on the right
      inPane(0, 0, [&] { win.w->Delete(); }),
      [&] { win.w->Undo(); },
      [&] { win.w->Redo(); },
      inPane(1, 0, [&] { win.w->Delete(); }),  // the right Koto: the left one loses its mark, the copy keeps it
      [&] { win.w->Undo(); },
      [&] { win.w->Undo(); },
  };
  // What the event loop gets before the next edit.
  const std::function<void()> gaps[] = {
      [] {},
      [] { QCoreApplication::processEvents(); },
      [] {  // the pause over: the thread starts, and its result is queued while nothing runs
        QTest::qSleep(kMarksPauseMs + 40);
        QCoreApplication::processEvents();
        QTest::qSleep(40);
      },
      [] { QTest::qWait(kMarksPauseMs / 2); },
  };
  const std::size_t steps = std::size(edits);
  for (std::size_t round = 0; round < std::size(gaps); ++round) {
    for (std::size_t i = 0; i < steps; ++i) {
      edits[i]();
      QVERIFY2(MarksOfTheDocuments(win), qPrintable(QStringLiteral("round %1, edit %2").arg(round).arg(i)));
      gaps[(round + i) % std::size(gaps)]();
      QVERIFY2(MarksOfTheDocuments(win), qPrintable(QStringLiteral("round %1, after edit %2").arg(round).arg(i)));
    }
    QTRY_VERIFY(MarksShown(win));
    QVERIFY(MarksOfTheDocuments(win));
    QCOMPARE(Marks(win, 1), (QStringList{Has(3, "Koto"), Has(1, "Sitar"), Has(3, "Koto")}));
    // The next round begins with the files as opened.
    while (win.w->History().UndoSteps() > 0) win.w->Undo();
    QCOMPARE(Rows(win.list(1)), (QStringList{"Koto", "Sitar"}));
  }
}

void SoundMarksTest::selectMissingSelectsWhatTheOtherPaneLacksForOneCopy() {
  Window win;
  const Document base = quorvan::test::BuildDocument(Base());  // Lone, without an entry, has no sound to miss
  win.open(0, quorvan::test::BytesOf(base.image), QStringLiteral("a.yep"));
  win.open(1, quorvan::test::BytesOf(CopiedInto(base, 3, "PSR-A2000").image), QStringLiteral("b.yep"));
  const WindowActions& a = win.w->Actions();
  QCOMPARE(a.selectMissing->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_M));
  QVERIFY(win.w->menuBar()->findChild<QMenu*>(QStringLiteral("editMenu"))->actions().contains(a.selectMissing));

  // Whether or not the marks are worked out yet, the same voices: Sitar and Sitar copy.
  for (const bool marksFirst : {false, true}) {
    if (marksFirst) QTRY_VERIFY(MarksShown(win));
    win.list(0)->SelectIndex(2);
    win.list(0)->setFocus();
    QTest::keyClick(win.list(0), Qt::Key_M, Qt::ControlModifier);
    QCOMPARE(win.list(0)->SelectedRows(), (std::vector<int>{0, 1}));
    const QString status = win.w->Sizes().StatusLine->FullText();
    QVERIFY2(status.startsWith(QStringLiteral("2 voices selected: ")) && status.contains(QStringLiteral("Copy adds ")),
             qPrintable(status));
  }
  QTest::keyClick(win.list(0), Qt::Key_F5);
  QCOMPARE(Rows(win.list(1)), (QStringList{"Koto", "Sitar", "Sitar copy"}));
  win.list(0)->setFocus();
  win.w->SelectMissing();
  QCOMPARE(win.dialogs.TakeMessage(), QStringLiteral("The other file has every sound of this file."));
  win.w->Undo();  // the copy was one step
  QCOMPARE(Rows(win.list(1)), (QStringList{"Koto"}));
  win.list(1)->setFocus();
  win.w->SelectMissing();  // from the right pane: its Koto is on the left
  QCOMPARE(win.dialogs.TakeMessage(), QStringLiteral("The other file has every sound of this file."));
}

void SoundMarksTest::exportSelectionWritesTheVoicesAsANewFileOfThePanesModel() {
  Window win;
  const Document base = quorvan::test::BuildDocument(Base());
  const Document other = KotoAndSitar(base);
  win.open(0, quorvan::test::BytesOf(base.image), QStringLiteral("a.yep"));
  win.open(1, quorvan::test::BytesOf(other.image), QStringLiteral("Mine.YEP"));
  QVERIFY(win.w->menuBar()
              ->findChild<QMenu*>(QStringLiteral("fileMenu"))
              ->actions()
              .contains(win.w->Actions().exportSelection));
  const struct {
    int pane;
    std::vector<int> rows;            // selected
    std::vector<std::size_t> voices;  // in list order
    const Document& from;
    QString proposed, chosen, written;
  } cases[] = {
      {0,
       {2, 0},
       {1, 3},
       base,
       QStringLiteral("a-selection.yep"),
       QStringLiteral("first"),
       QStringLiteral("first.yep")},
      {1,
       {1},
       {2},
       other,
       QStringLiteral("Mine-selection.yep"),
       QStringLiteral("second.yep"),
       QStringLiteral("second.yep")},
  };
  for (const auto& c : cases) {
    win.list(c.pane)->setFocus();
    win.list(c.pane)->SelectRows(c.rows, c.rows.front());
    win.dialogs.saveNames.push_back(win.dir.filePath(c.chosen));
    QVERIFY(win.w->ExportSelection());
    QCOMPARE(win.dialogs.savesProposed.back(), win.dir.filePath(c.proposed));
    Document expected = BlankPane(ModelOf(c.from)).doc;
    QVERIFY(CopyVoices(c.from, c.voices, expected).ok());
    const std::vector<Byte> bytes = quorvan::test::BytesOf(expected.image);
    QCOMPARE(ReadAll(win.dir.filePath(c.written)),
             QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())));
  }
  // An existing file is kept unless the user says Yes; a refused copy writes nothing.
  const QByteArray first = ReadAll(win.dir.filePath(QStringLiteral("first.yep")));
  win.list(1)->SelectRows({0}, 0);
  win.dialogs.saveNames.push_back(win.dir.filePath(QStringLiteral("first.yep")));
  win.dialogs.yesNo.push_back(false);
  QVERIFY(!win.w->ExportSelection());
  QCOMPARE(ReadAll(win.dir.filePath(QStringLiteral("first.yep"))), first);
  win.list(0)->setFocus();
  win.list(0)->SelectRows({3}, 3);  // Lone, which has no parameter entry to copy
  win.dialogs.saveNames.push_back(win.dir.filePath(QStringLiteral("lone.yep")));
  QVERIFY(!win.w->ExportSelection());
  QVERIFY(
      win.dialogs.TakeMessage().startsWith(QStringLiteral("lone.yep was not saved.\n\n")));  // the file named, then why
  QVERIFY(!QFile::exists(win.dir.filePath(QStringLiteral("lone.yep"))));
}

void SoundMarksTest::exportVoiceListWritesCsvOrAPageByTheNameItEndsIn() {
  Window win;
  quorvan::test::TestFile f = Base();
  f.voices[1].name = "Sitar, \"bright\"";
  const Document doc = quorvan::test::BuildDocument(f);
  const QString path = win.open(0, quorvan::test::BytesOf(doc.image), QStringLiteral("list me.yep"));
  QVERIFY(win.w->menuBar()
              ->findChild<QMenu*>(QStringLiteral("fileMenu"))
              ->actions()
              .contains(win.w->Actions().exportVoiceList));
  const std::string csv = VoiceTableCsv(VoiceTable(doc));
  const QString date = QFileInfo(path).lastModified().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
  const struct {
    QString chosen, written;
    bool html;
  } cases[] = {
      {QStringLiteral("table.csv"), QStringLiteral("table.csv"), false},
      {QStringLiteral("plain"), QStringLiteral("plain.csv"), false},
      {QStringLiteral("page.HTML"), QStringLiteral("page.HTML"), true},
      {QStringLiteral("page.htm"), QStringLiteral("page.htm"), true},
  };
  for (const auto& c : cases) {
    win.dialogs.saveNames.push_back(win.dir.filePath(c.chosen));
    QVERIFY(win.w->ExportVoiceList());
    QCOMPARE(win.dialogs.savesProposed.back(), win.dir.filePath(QStringLiteral("list me.csv")));
    const QByteArray written = ReadAll(win.dir.filePath(c.written));
    if (!c.html) {
      QCOMPARE(written, QByteArray::fromStdString(csv));
      continue;
    }
    QVERIFY(written.startsWith("<!DOCTYPE html>"));
    for (const QByteArray& part : {QByteArray("<h1>list me.yep</h1>"),
                                   ("PSR-S650 &middot; " + QString::fromStdString(GroupedBytes(doc.image.Length())) +
                                    " bytes &middot; " + date + " &middot; 4 voices")
                                       .toUtf8(),
                                   QByteArray("<td class=\"name\">Sitar, &quot;bright&quot;</td>")}) {
      QVERIFY2(written.contains(part), part.constData());
    }
  }
}

// Each command and the mark by the caption and key the window gives them.
void SoundMarksTest::helpExplainsEach() {
  Window win;
  HelpWindow help;
  const QString text = help.helpText->toPlainText();
  const WindowActions& a = win.w->Actions();
  for (const QAction* action : {a.selectMissing, a.exportSelection, a.exportVoiceList}) {
    QString caption = action->text();
    if (!action->shortcut().isEmpty()) caption += QStringLiteral(" [%1]").arg(action->shortcut().toString());
    QVERIFY2(text.contains(caption), qPrintable(caption));
  }
  QVERIFY(text.contains(QStringLiteral("The other file has this sound as voice")));
}

QTEST_MAIN(SoundMarksTest)
#include "SoundMarksTest.moc"
