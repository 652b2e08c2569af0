// The commands that change a pane's voices, started from the main window: rename, move by
// dragging, delete and copy. The list, the file and the size gauge must agree afterwards.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "WindowFixture.h"
#include "Controls.h"
#include "RowAfterDelete.h"
#include "format/ParseFile.h"
#include "RowSizeDelegate.h"
#include "VoiceCodesDialog.h"
#include "ops/ManyVoices.h"
#include "ops/RenameMove.h"

using namespace quorvan;
using namespace quorvan::ui;
using namespace quorvan::ui::test;

namespace {

// Drives the main window with clicks, keys and scripted dialog answers, then compares what the
// list shows with what the document holds. FileNames reads the names back through the document's
// image and index, so a list that changed without its file, or the reverse, shows up as a
// difference. IndexInStep parses the image again to catch an index that a command left stale.
// Answers for the rename box are queued before the key or click that opens it, and messages are
// taken out as they are checked, so an empty queue at the end means that nothing else was
// reported.
QStringList FileNames(const Document& doc) {
  QStringList names;
  for (const std::string& name : VoiceNames(doc.image, doc.index)) names << QString::fromLatin1(name);
  return names;
}

// The pane's index is what a fresh parse of its bytes gives.
bool IndexInStep(const Document& doc) {
  const ParseResult parsed = ParseFile(doc.image);
  return parsed.index && *parsed.index == doc.index;
}

}  // namespace

class PaneOpsTest : public QObject {
  Q_OBJECT
 private slots:
  void renameTrimsAndCuts();
  void renameCancelledChangesNothing();
  void controlCharactersShowAsSymbolsAndARenameRefusesThem();
  void dragMovesTheVoiceInListAndFile();
  void clickWithoutMoveChangesNothing();
  void deleteKeyAndButtonDeleteTheSelectedVoice();
  void deleteSelectsTheRowThatTookItsPlace();
  void deletingTheOnlyVoiceLeavesNoSelection();
  void rowAfterDeleteIsTheNextElseTheLast();
  void copyKeyAndButtonCopyToTheOtherPane();
  void copyPastTheLimitTurnsTheGaugeRed();
  void dropOntoARowOfTheOtherListInsertsThere();
  void rowsShowTheVoicesCodes();
};

void PaneOpsTest::renameTrimsAndCuts() {
  Window win;
  win.open(0, VoicesFile(kThree));
  const std::size_t length = win.w->PaneDocument(0).image.Length();
  struct Case {
    QString answer;
    QString listed;
    Byte lastNameByte;  // VVST data+15
    Byte fourthByte;    // VVST data+3: one byte per character
  };
  const Case cases[] = {{"  Grand Piano  ", "Grand Piano", 0, 'n'},
                        {"ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOP", 'P', 'D'},
                        {QString::fromUtf8("Caf\u00e9 Organ"), QString::fromUtf8("Caf\u00e9 Organ"), 0, 0xE9}};
  for (const Case& c : cases) {
    Click(win.list(0), 1);
    const QString shown = Rows(win.list(0))[1];
    win.dialogs.inputAnswers.push_back(c.answer);
    QTest::keyRelease(win.list(0), Qt::Key_F2);
    QCOMPARE(win.dialogs.inputs.back().proposed, shown);
    QCOMPARE(Rows(win.list(0))[1], c.listed);
    QCOMPARE(FileNames(win.w->PaneDocument(0))[1], c.listed);
    QVERIFY(win.list(0)->hasFocus());
    QCOMPARE(win.list(0)->SelectedIndex(), 1);
    const Document& doc = win.w->PaneDocument(0);
    QCOMPARE(doc.image.At(doc.index.VoiceData(2) + 15), c.lastNameByte);
    QCOMPARE(doc.image.At(doc.index.VoiceData(2) + 3), c.fourthByte);
  }
  QCOMPARE(win.w->PaneDocument(0).image.Length(), length);
  QCOMPARE(win.w->View(0).sizeGauge->text(), QStringLiteral("0.05 MB"));
  QVERIFY(win.dialogs.messages.empty());
}

void PaneOpsTest::renameCancelledChangesNothing() {
  Window win;
  win.open(0, VoicesFile(kThree));
  const Document before = win.w->PaneDocument(0);
  Click(win.list(0), 0);
  for (const QString& answer : {QString(), QStringLiteral("   ")}) {
    win.dialogs.inputAnswers.push_back(answer);
    QTest::mouseClick(win.w->renameButton, Qt::LeftButton);
  }
  QCOMPARE(win.dialogs.inputs.size(), std::size_t{2});
  QVERIFY(win.w->PaneDocument(0) == before);
  QCOMPARE(Rows(win.list(0)), QStringList({"One", "Two", "Three"}));
  QVERIFY(win.dialogs.messages.empty());
}

// A name patched to hold a tab and an escape shows them as symbols, in the list and in the
// voice list window's text; the rename box proposes that text, and keeping a control
// character in the answer (or typing one) is refused with a message, the file unchanged.
void PaneOpsTest::controlCharactersShowAsSymbolsAndARenameRefusesThem() {
  Window win;
  win.open(0, VoicesFile({{"a\tb\x1B", 0, 0, 0}, {"Caf\xE9", 0, 0, 1}}));
  const QString shown = QString::fromUtf8("a\u2409b\u241B");
  QCOMPARE(Rows(win.list(0)), QStringList({shown, QString::fromUtf8("Caf\u00e9")}));
  const Document before = win.w->PaneDocument(0);
  Click(win.list(0), 0);
  for (const QString& answer : {shown, QStringLiteral("Line\nbreak")}) {
    win.dialogs.inputAnswers.push_back(answer);
    QTest::keyRelease(win.list(0), Qt::Key_F2);
    QCOMPARE(win.dialogs.inputs.back().proposed, shown);
    QCOMPARE(win.dialogs.TakeMessage(),
             QStringLiteral("A voice name cannot hold control characters such as a tab, a line end or an escape."));
    QVERIFY(win.w->PaneDocument(0) == before);
    QCOMPARE(Rows(win.list(0))[0], shown);
  }
  win.dialogs.inputAnswers.push_back(QStringLiteral("a b"));
  QTest::keyRelease(win.list(0), Qt::Key_F2);
  QCOMPARE(FileNames(win.w->PaneDocument(0))[0], QStringLiteral("a b"));
  QVERIFY(win.dialogs.messages.empty());
}

void PaneOpsTest::dragMovesTheVoiceInListAndFile() {
  Window win;
  win.open(0, VoicesFile(kThree));
  const std::size_t length = win.w->PaneDocument(0).image.Length();
  PressDragRelease(win.list(0), 0, 2);
  QCOMPARE(Rows(win.list(0)), QStringList({"Two", "Three", "One"}));
  QCOMPARE(FileNames(win.w->PaneDocument(0)), Rows(win.list(0)));
  QCOMPARE(win.list(0)->SelectedIndex(), 2);
  // Two drags from the last row to the first: Two, Three, One becomes One, Two, Three and then
  // Three, One, Two. Three is left selected at row 0, which the rename below relies on.
  PressDragRelease(win.list(0), 2, 0);
  PressDragRelease(win.list(0), 2, 0);
  QCOMPARE(Rows(win.list(0)), QStringList({"Three", "One", "Two"}));
  QCOMPARE(FileNames(win.w->PaneDocument(0)), Rows(win.list(0)));
  QCOMPARE(win.w->PaneDocument(0).image.Length(), length);
  QVERIFY(IndexInStep(win.w->PaneDocument(0)));
  // Renaming the moved voice renames the right chunk.
  win.dialogs.inputAnswers.push_back(QStringLiteral("First"));
  QTest::keyRelease(win.list(0), Qt::Key_F2);
  QCOMPARE(FileNames(win.w->PaneDocument(0)), QStringList({"First", "One", "Two"}));
  QVERIFY(win.dialogs.messages.empty());
}

void PaneOpsTest::clickWithoutMoveChangesNothing() {
  Window win;
  win.open(0, VoicesFile(kThree));
  const Document before = win.w->PaneDocument(0);
  Click(win.list(0), 1);
  // The press has noted row 1 as the start of a drag; releasing on the same row must not turn that
  // into a move.
  QCOMPARE(win.w->View(0).DragSource(), 1);
  QVERIFY(win.w->PaneDocument(0) == before);
  // A release in an empty list.
  QTest::mouseClick(win.list(1)->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
  QCOMPARE(win.list(1)->count(), 0);
  // A pane with no file opened still has a document, whose image is 200 bytes long.
  QVERIFY(win.w->PaneDocument(1).image.Length() == 200);
  QVERIFY(win.dialogs.messages.empty());
}

void PaneOpsTest::deleteKeyAndButtonDeleteTheSelectedVoice() {
  Window win;
  win.open(0, VoicesFile(kThree), QStringLiteral("a.yep"));
  win.open(1, VoicesFile(kThree), QStringLiteral("b.yep"));
  const Document left = win.w->PaneDocument(0);
  Click(win.list(1), 0);
  QTest::keyRelease(win.list(1), Qt::Key_Delete);
  QCOMPARE(Rows(win.list(1)), QStringList({"Two", "Three"}));
  QCOMPARE(FileNames(win.w->PaneDocument(1)), Rows(win.list(1)));
  QVERIFY(IndexInStep(win.w->PaneDocument(1)));
  QVERIFY(win.w->PaneDocument(1).image.Length() < left.image.Length());
  QTest::mouseClick(win.w->deleteButton, Qt::LeftButton);  // still the right pane's selected voice
  QCOMPARE(Rows(win.list(1)), QStringList({"Three"}));
  QVERIFY(IndexInStep(win.w->PaneDocument(1)));
  QVERIFY(win.w->PaneDocument(0) == left);
  QCOMPARE(win.w->View(1).sizeGauge->text(), QStringLiteral("0.05 MB"));
  QVERIFY(win.dialogs.messages.empty());
}

void PaneOpsTest::deleteSelectsTheRowThatTookItsPlace() {
  Window win;
  win.open(0, VoicesFile({{"A", 0, 0, 0}, {"B", 0, 0, 1}, {"C", 0, 0, 2}, {"D", 0, 0, 3}}));
  Click(win.list(0), 1);
  QTest::keyRelease(win.list(0), Qt::Key_Delete);
  QCOMPARE(Rows(win.list(0)), QStringList({"A", "C", "D"}));
  QCOMPARE(win.list(0)->SelectedIndex(), 1);
  // The last row: the new last row is selected. The button took the focus, so the list
  // remembered row 2; when the delete gives it the focus back, that row no longer exists
  // and the list keeps the selection the delete made.
  Click(win.list(0), 2);
  QTest::mouseClick(win.w->deleteButton, Qt::LeftButton);
  QCOMPARE(Rows(win.list(0)), QStringList({"A", "C"}));
  QCOMPARE(win.list(0)->SelectedIndex(), 1);
  QVERIFY(win.list(0)->hasFocus());
  QVERIFY(IndexInStep(win.w->PaneDocument(0)));
}

void PaneOpsTest::rowAfterDeleteIsTheNextElseTheLast() {
  struct Case {
    std::size_t deleted, left;
    int selected;
  };
  for (const Case c : {Case{0, 0, -1}, Case{0, 2, 0}, Case{1, 2, 1}, Case{2, 2, 1}, Case{5, 5, 4}}) {
    QCOMPARE(SelectedRowAfterDelete(c.deleted, c.left), c.selected);
  }
}

void PaneOpsTest::deletingTheOnlyVoiceLeavesNoSelection() {
  Window win;
  win.open(0, VoicesFile({{"Solo", 0, 0, 0}}));
  Click(win.list(0), 0);
  QTest::keyRelease(win.list(0), Qt::Key_Delete);
  QCOMPARE(win.list(0)->count(), 0);
  QCOMPARE(win.list(0)->SelectedIndex(), -1);
  const Document& doc = win.w->PaneDocument(0);
  QCOMPARE(doc.index.VoiceCount(), std::size_t{0});
  QCOMPARE(doc.index.VprmEntriesEnd, std::uint32_t{24});
  // A file whose last voice is gone must still parse, and to the same index.
  QVERIFY(IndexInStep(doc));
  // With no voice left, the command answers with a message instead of doing nothing silently.
  QTest::keyRelease(win.list(0), Qt::Key_Delete);
  QCOMPARE(win.dialogs.TakeMessage(), QStringLiteral("Nothing to delete."));
}

void PaneOpsTest::copyKeyAndButtonCopyToTheOtherPane() {
  Window win;
  win.open(0, VoicesFile(kThree), QStringLiteral("a.yep"));
  win.open(1, VoicesFile({{"Solo", 5, 5, 5}}), QStringLiteral("b.yep"));
  const Document source = win.w->PaneDocument(0);
  Click(win.list(1), 0);
  Click(win.list(0), 2);  // the right list's selection is cleared; it remembers row 0
  QTest::keyRelease(win.list(0), Qt::Key_F5);
  QCOMPARE(Rows(win.list(1)), QStringList({"Solo", "Three"}));
  QCOMPARE(win.list(1)->SelectedIndex(), -1);
  Click(win.list(0), 0);
  QTest::mouseClick(win.w->copyButton, Qt::LeftButton);
  QCOMPARE(Rows(win.list(1)), QStringList({"Solo", "Three", "One"}));
  QCOMPARE(win.list(1)->SelectedIndex(), -1);
  QCOMPARE(win.w->View(1).RememberedIndex(), 0);
  QVERIFY(win.w->PaneDocument(0) == source);
  QCOMPARE(FileNames(win.w->PaneDocument(1)), Rows(win.list(1)));
  QVERIFY(IndexInStep(win.w->PaneDocument(1)));
  QCOMPARE(win.list(0)->SelectedIndex(), 0);
  QVERIFY(win.dialogs.messages.empty());
}

void PaneOpsTest::copyPastTheLimitTurnsTheGaugeRed() {
  quorvan::test::TestFile big;
  big.model = "PSR-A2000";
  big.voices.push_back({"Huge", 0, 0, 0, {}});
  big.entries.push_back({0, 0, 0, {0}, 4, 0});
  big.waves.push_back({{{{quorvan::test::AddBlock(big, 16777216, 1)}}}});
  Window win;
  win.open(0, quorvan::test::BuildFile(big), QStringLiteral("big.yep"));
  QCOMPARE(win.w->View(0).sizeGauge->palette().color(QPalette::Window), QColor(0, 255, 0));
  Click(win.list(0), 0);
  QTest::keyRelease(win.list(0), Qt::Key_F5);
  QCOMPARE(Rows(win.list(1)), QStringList({"Huge"}));
  QVERIFY(win.w->PaneDocument(1).image.Length() > 16777216);
  QCOMPARE(win.w->View(1).modelBox->text(), QStringLiteral("PSR-S650"));
  QCOMPARE(win.w->View(1).sizeGauge->text(), QStringLiteral("16.05 MB"));
  QCOMPARE(win.w->View(1).sizeGauge->palette().color(QPalette::Window), QColor(255, 0, 0));
  QTest::mouseClick(win.w->View(1).saveButton, Qt::LeftButton);
  QVERIFY(win.dialogs.TakeMessage().startsWith(QStringLiteral("File is too big.\nIt is ")));
  QVERIFY(win.dialogs.savesProposed.empty());
}

namespace {

// Four voices, each with a parameter entry playing a wave of its own: a copy carries waves.
std::vector<Byte> FourWithWaves() {
  quorvan::test::TestFile file;
  const char* names[] = {"A1", "A2", "A3", "A4"};
  for (int v = 0; v < 4; ++v) {
    const auto pc = static_cast<Byte>(10 + v);
    file.voices.push_back({names[v], 1, 2, pc, {}});
    file.entries.push_back({1, 2, pc, {static_cast<std::uint16_t>(v)}, 4, 0});
    file.waves.push_back(
        {{{{quorvan::test::AddBlock(file, 64 + 16 * static_cast<std::size_t>(v), static_cast<Byte>(v + 1))}}}});
  }
  return quorvan::test::BuildFile(file);
}

// Drags the selected voices of `from` from its row `row` and drops them at `to`'s viewport
// point `at`.
void DragAcross(QListWidget* from, int row, QListWidget* to, const QPoint& at) {
  QWidget* viewport = from->viewport();
  const QPoint global = to->viewport()->mapToGlobal(at);
  const QPoint there = viewport->mapFromGlobal(global);
  QTest::mousePress(viewport, Qt::LeftButton, {}, RowCentre(from, row));
  QMouseEvent move(QEvent::MouseMove, there, global, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(viewport, &move);
  QTest::mouseRelease(viewport, Qt::LeftButton, {}, there);
}

}  // namespace

// Voices dragged onto a row of the other list go in front of that row, in one undo step, and
// the file is exactly what copying them and then moving the copies there gives; below the
// last row they are appended, as a copy is.
void PaneOpsTest::dropOntoARowOfTheOtherListInsertsThere() {
  struct Case {
    std::vector<int> selected;  // rows of the left list, the drag starting on the first
    int onto;                   // row of the right list; -1 below its last row
    QStringList rows;
  };
  const Case cases[] = {
      {{1}, 0, {"A2", "B1", "B2", "B3"}},
      {{0, 2}, 2, {"B1", "B2", "A1", "A3", "B3"}},
      {{1, 3}, 1, {"B1", "A2", "A4", "B2", "B3"}},
      {{3}, -1, {"B1", "B2", "B3", "A4"}},
  };
  for (const Case& c : cases) {
    Window win;
    win.open(0, FourWithWaves(), QStringLiteral("a.yep"));
    win.open(1, VoicesFile({{"B1", 0, 0, 0}, {"B2", 0, 0, 1}, {"B3", 0, 0, 2}}), QStringLiteral("b.yep"));
    const Document source = win.w->PaneDocument(0);
    const Document target = win.w->PaneDocument(1);
    Click(win.list(0), c.selected.front());
    for (std::size_t i = 1; i < c.selected.size(); ++i) {
      QTest::mouseClick(win.list(0)->viewport(), Qt::LeftButton, Qt::ControlModifier,
                        RowCentre(win.list(0), c.selected[i]));
    }
    QCOMPARE(win.list(0)->SelectedRows(), c.selected);
    const QPoint at = c.onto >= 0 ? RowCentre(win.list(1), c.onto)
                                  : QPoint(10, win.list(1)->visualItemRect(win.list(1)->item(2)).bottom() + 20);
    DragAcross(win.list(0), c.selected.front(), win.list(1), at);
    QCOMPARE(Rows(win.list(1)), c.rows);
    // What the core's copy and then its move of the copies give.
    Document expected = target;
    std::vector<std::size_t> numbers;
    for (const int row : c.selected) numbers.push_back(static_cast<std::size_t>(row) + 1);
    QVERIFY(CopyVoices(source, numbers, expected).ok());
    if (c.onto >= 0) {
      std::vector<std::size_t> copies;
      for (std::size_t n = 4; n <= expected.index.VoiceCount(); ++n) copies.push_back(n);
      QVERIFY(MoveVoices(expected, copies, static_cast<std::size_t>(c.onto) + 1).ok());
    }
    QVERIFY(win.w->PaneDocument(1).image.Bytes() == expected.image.Bytes());
    QVERIFY(IndexInStep(win.w->PaneDocument(1)));
    QCOMPARE(FileNames(win.w->PaneDocument(1)), c.rows);
    QVERIFY(win.w->PaneDocument(0) == source);
    // One step: one undo gives the file before, one redo the inserted voices, selected.
    QCOMPARE(win.w->History().UndoSteps(), std::size_t{1});
    QTest::keyClick(win.list(1), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(win.w->PaneDocument(1) == target);
    QCOMPARE(Rows(win.list(1)), QStringList({"B1", "B2", "B3"}));
    QTest::keyClick(win.list(1), Qt::Key_Y, Qt::ControlModifier);
    QVERIFY(win.w->PaneDocument(1).image.Bytes() == expected.image.Bytes());
    const int first = c.onto >= 0 ? c.onto : 3;
    std::vector<int> inserted;
    for (int i = 0; i < static_cast<int>(c.selected.size()); ++i) inserted.push_back(first + i);
    QCOMPARE(win.list(1)->SelectedRows(), inserted);
    QVERIFY(win.dialogs.messages.empty());
  }
}

// Beside each name the codes, MSB-LSB-PC as the voice list writes them, also after a copy, a
// codes edit and its undo.
void PaneOpsTest::rowsShowTheVoicesCodes() {
  const auto codes = [](QListWidget* list) {
    QStringList shown;
    for (int row = 0; row < list->count(); ++row) shown << list->item(row)->data(kCodesRole).toString();
    return shown;
  };
  Window win;
  win.open(0, VoicesFile({{"Piano", 63, 0, 0}, {"Piano", 63, 1, 127}, {"Organ", 0, 112, 16}}));
  QCOMPARE(codes(win.list(0)), QStringList({"063-000-001", "063-001-128", "000-112-017"}));
  Click(win.list(0), 1);
  QTest::keyRelease(win.list(0), Qt::Key_F5);
  QCOMPARE(codes(win.list(1)), QStringList({"063-001-128"}));
  win.dialogs.messages.clear();
  QTimer::singleShot(0, [] {
    auto* frm = qobject_cast<VoiceCodesDialog*>(QApplication::activeModalWidget());
    if (frm == nullptr || !Activate(frm)) return;
    frm->pcBox->setFocus(Qt::TabFocusReason);
    frm->pcBox->selectAll();
    QTest::keyClicks(frm->pcBox, "005");
    QTest::keyClick(frm->pcBox, Qt::Key_Return);
    QTest::keyClick(frm->okButton, Qt::Key_Space);
  });
  Click(win.list(0), 2);
  QTest::mouseClick(win.w->voiceCodesButton, Qt::LeftButton);
  QCOMPARE(codes(win.list(0)), QStringList({"063-000-001", "063-001-128", "000-112-005"}));
  win.w->Actions().undo->trigger();
  QCOMPARE(codes(win.list(0)), QStringList({"063-000-001", "063-001-128", "000-112-017"}));
  // Rows removed, put back, moved and taken back: each row shows its own voice's codes.
  const auto ofDocument = [&win] {
    QStringList texts;
    const Document& doc = win.w->PaneDocument(0);
    for (std::size_t n = 1; n <= doc.index.VoiceCount(); ++n) {
      const CodeTexts c = VoiceCodeTexts(doc, n);
      texts << QString::fromStdString(c.msb + "-" + c.lsb + "-" + c.pc);
    }
    return texts;
  };
  const std::function<void()> steps[] = {
      [&] { win.w->Actions().redo->trigger(); },  // the codes edit again
      [&] {
        Click(win.list(0), 0);
        QTest::keyRelease(win.list(0), Qt::Key_Delete);
      },
      [&] { win.w->Actions().undo->trigger(); },
      [&] { PressDragRelease(win.list(0), 0, 2); },  // the first voice dragged onto the last row: behind it
      [&] { win.w->Actions().undo->trigger(); },
      [&] { win.w->Actions().redo->trigger(); },
      [&] { win.w->Actions().undo->trigger(); },
      [&] { win.w->Actions().undo->trigger(); },  // the codes edit taken back
  };
  QStringList seen;
  for (const auto& step : steps) {
    step();
    seen << codes(win.list(0)).join(QLatin1Char(' '));
    QCOMPARE(codes(win.list(0)), ofDocument());
  }
  // The steps did what they say: the rows changed on the way, and came back.
  QCOMPARE(seen.front(), QStringLiteral("063-000-001 063-001-128 000-112-005"));
  QCOMPARE(seen[1], QStringLiteral("063-001-128 000-112-005"));
  QCOMPARE(seen[3], QStringLiteral("063-001-128 000-112-005 063-000-001"));
  QCOMPARE(seen.back(), QStringLiteral("063-000-001 063-001-128 000-112-017"));
}

QTEST_MAIN(PaneOpsTest)
#include "PaneOpsTest.moc"
