// The row sizes and the status line: after open, selection, copy, delete and undo, on files
// whose figures are known; the red state at the other pane's limit; a refused copy.
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "ElidedLabel.h"
#include "RowSizeDelegate.h"
#include "SizesView.h"
#include "WindowFixture.h"
#include "Controls.h"
#include "app/SelectionStatus.h"
#include "SizeTexts.h"

using namespace quorvan;
using namespace quorvan::ui;
using namespace quorvan::ui::test;

namespace {

// "One" and "Two" share an entry that plays a wave of one header and a 16-byte block;
// "Own" has its own entry playing a wave with an 8-byte block. `unplayed`: one more wave,
// with a 12-byte block, that no entry plays.
quorvan::test::TestFile SharedEntryFile(bool unplayed = false) {
  quorvan::test::TestFile f;
  const auto a = quorvan::test::AddBlock(f, 16, 1);
  const auto b = quorvan::test::AddBlock(f, 8, 2);
  f.waves = {{{{{a}}}}, {{{{b}}}}};
  if (unplayed) f.waves.push_back({{{{quorvan::test::AddBlock(f, 12, 3)}}}});
  f.voices = {{"One", 0, 112, 5}, {"Two", 0, 112, 5}, {"Own", 0, 112, 6}};
  f.entries = {{0, 112, 5, {0}}, {0, 112, 6, {1}}};
  return f;
}

QStringList RowSizes(QListWidget* list) {
  QStringList sizes;
  for (int i = 0; i < list->count(); ++i) sizes << list->item(i)->data(kSizeRole).toString();
  return sizes;
}

// Pane 0 holds the shared-entry file with unplayed waves, pane 1 a file of 1000 voices that
// refuses every copy: the status line's longest text.
void OpenRefusedCopy(Window& win) {
  quorvan::test::TestFile full;
  full.voices.assign(1000, {"T", 9, 9, 9});
  win.open(1, quorvan::test::BuildFile(full), QStringLiteral("full.yep"));
  win.open(0, quorvan::test::BuildFile(SharedEntryFile(true)));
}

QString Bytes(std::size_t n) { return QStringLiteral("%1 B").arg(n); }

std::vector<Byte> BytesOf(const Document& doc) {
  const auto bytes = doc.image.Bytes();
  return {bytes.begin(), bytes.end()};
}

// The row sizes and the status line as a window shows them that opened both documents of
// `win` afresh, with the same rows selected in the same list.
std::pair<std::array<QStringList, 2>, QString> ShownAfresh(const Window& win) {
  Window fresh;
  const int active = win.w->ActivePane();
  for (const int p : {1 - active, active}) fresh.open(p, BytesOf(win.w->PaneDocument(p)));
  const std::vector<int> rows = win.list(active)->SelectedRows();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    QTest::mouseClick(fresh.list(active)->viewport(), Qt::LeftButton, i == 0 ? Qt::NoModifier : Qt::ControlModifier,
                      RowCentre(fresh.list(active), rows[i]));
  }
  return {{RowSizes(fresh.list(0)), RowSizes(fresh.list(1))}, fresh.w->Sizes().StatusLine->text()};
}

}  // namespace

class SizesViewTest : public QObject {
  Q_OBJECT
 private slots:
  void rowSizesAndStatusFollowEveryEdit();
  void statusTurnsRedAtTheOtherPanesLimit();
  void aRefusedCopySaysWhyAndUnplayedWavesAreNamed();
  void aStatusTooLongForTheLineIsCutWithAnEllipsis();
  void tooltipsSayWhatEachFigureCounts();
  void severalSelectedVoicesCountTheirSharedPartsOnce();
  void aLargeSelectionsCopyFigureArrivesWithoutHoldingTheClick();
  void theFiguresFollowAnyRunOfEditsUndosAndRedos();
};

void SizesViewTest::rowSizesAndStatusFollowEveryEdit() {
  Window win;
  const Document source = quorvan::test::BuildDocument(SharedEntryFile());
  const std::size_t e1 = source.index.VprmEntrySize[0], e2 = source.index.VprmEntrySize[1];
  const std::size_t wave = 4 + 80;  // wave record, header and its slot
  const std::size_t own = 104 + e2 + 4 + wave + 8;
  win.open(0, quorvan::test::BuildFile(SharedEntryFile()));
  QLabel* status = win.w->Sizes().StatusLine;
  QCOMPARE(RowSizes(win.list(0)), QStringList({Bytes(104), Bytes(104), Bytes(own)}));
  // The open selects the first voice: copying it into the blank right pane brings everything.
  const std::size_t first = 104 + e1 + 4 + wave + 16;
  QCOMPARE(status->text(), QStringLiteral("1 voice selected: Delete frees 104 B. Copy adds %1 B, right file then %2 B.")
                               .arg(first)
                               .arg(200 + first));

  Click(win.list(0), 2);
  QCOMPARE(status->text(), QStringLiteral("1 voice selected: Delete frees %1 B. Copy adds %2 B, right file then %3 B.")
                               .arg(own)
                               .arg(own)
                               .arg(200 + own));
  QTest::mouseClick(win.w->copyButton, Qt::LeftButton);
  QCOMPARE(win.list(1)->count(), 1);
  const std::size_t right = 200 + own;
  QCOMPARE(win.w->PaneDocument(1).image.Length(), right);
  QCOMPARE(RowSizes(win.list(1)), QStringList({Bytes(own)}));  // the copy alone in its file frees what it brought
  // The right pane holds the 8-byte block now: a second copy brings all but it.
  QCOMPARE(status->text(), QStringLiteral("1 voice selected: Delete frees %1 B. Copy adds %2 B, right file then %3 B.")
                               .arg(own)
                               .arg(own - 8)
                               .arg(right + own - 8));

  Click(win.list(0), 0);
  QTest::mouseClick(win.w->deleteButton, Qt::LeftButton);
  // "Two" keeps the shared entry alone now.
  QCOMPARE(RowSizes(win.list(0)), QStringList({Bytes(first), Bytes(own)}));
  QVERIFY(status->text().startsWith(QStringLiteral("1 voice selected: Delete frees %1 B. ").arg(first)));
  QTest::keyClick(win.w.get(), Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(RowSizes(win.list(0)), QStringList({Bytes(104), Bytes(104), Bytes(own)}));
  QCOMPARE(status->text(), QStringLiteral("1 voice selected: Delete frees 104 B. Copy adds %1 B, right file then %2 B.")
                               .arg(first)
                               .arg(right + first));

  // Focus on the right list: its own selection is spoken of, copying into the left pane.
  Click(win.list(1), 0);
  QVERIFY(status->text().startsWith(QStringLiteral("1 voice selected: Delete frees %1 B. Copy adds ").arg(own)));
  QVERIFY(status->text().contains(QStringLiteral("left file then")));
}

void SizesViewTest::statusTurnsRedAtTheOtherPanesLimit() {
  const Document source = quorvan::test::BuildDocument(SharedEntryFile());
  const std::size_t first = 104 + source.index.VprmEntrySize[0] + 4 + 4 + 80 + 16;
  // The right file ends exactly at the PSR-S650 limit after the copy, then one byte below it.
  for (const std::size_t length : {std::size_t{16777216} - first, std::size_t{16777215} - first}) {
    Window win;
    win.open(1, FileOfLength(length), QStringLiteral("big.yep"));
    win.open(0, quorvan::test::BuildFile(SharedEntryFile()));
    QLabel* status = win.w->Sizes().StatusLine;
    const bool atLimit = length + first == 16777216;
    QCOMPARE(status->text().endsWith(QStringLiteral(", too big to save.")), atLimit);
    QCOMPARE(status->palette().color(QPalette::WindowText) == QColor(255, 0, 0), atLimit);
  }
}

void SizesViewTest::aRefusedCopySaysWhyAndUnplayedWavesAreNamed() {
  Window win;
  OpenRefusedCopy(win);
  QVERIFY(
      win.w->Sizes().StatusLine->toolTip().contains(QStringLiteral("\nUnplayed waves: waves that no voice plays.")));
  QCOMPARE(
      win.w->Sizes().StatusLine->text(),
      QStringLiteral("1 voice selected: Delete frees 104 B. Copy is refused: The target file already holds 1000 voices."
                     " Unplayed waves: %1 B.")
          .arg(4 + 80 + 12));
}

// The whole text stays in the tooltip, and shows again once the window is wide enough.
void SizesViewTest::aStatusTooLongForTheLineIsCutWithAnEllipsis() {
  Window win;
  OpenRefusedCopy(win);
  ElidedLabel* status = win.w->Sizes().StatusLine;
  const QString whole = status->text();
  QVERIFY(whole.endsWith(QStringLiteral("Unplayed waves: 96 B.")));
  QFont large = status->font();
  large.setPointSizeF(large.pointSizeF() * 2);
  status->setFont(large);
  const QString cut = status->text();
  QVERIFY2(cut.endsWith(QChar(0x2026)) && cut.size() < whole.size(), qPrintable(cut));
  QVERIFY(whole.startsWith(cut.chopped(1)));
  QVERIFY(status->fontMetrics().horizontalAdvance(cut) <= status->contentsRect().width());
  QVERIFY(status->toolTip().startsWith(whole + QLatin1Char('\n')));
  // A click that changes the selection keeps the line cut to its width.
  QTest::keyClick(win.list(0), Qt::Key_Down);
  QVERIFY(status->text().endsWith(QChar(0x2026)));
  QTest::keyClick(win.list(0), Qt::Key_Up);
  QCOMPARE(status->text(), cut);
  win.w->resize(win.w->width() + status->fontMetrics().horizontalAdvance(whole), win.w->height());
  QTRY_COMPARE(status->text(), whole);
}

// A row's tooltip gives the exact figure, and where it holds the unplayed waves (the voice's
// delete takes its entry) says so; the status line's tooltip says how the figure of the file
// after a copy stands to that file's gauge.
void SizesViewTest::tooltipsSayWhatEachFigureCounts() {
  Window win;
  win.open(0, quorvan::test::BuildFile(SharedEntryFile(true)));
  const Document doc = win.w->PaneDocument(0);
  const std::vector<std::size_t> freed = FreedPerVoice(doc);
  const std::size_t unplayed = FreedSizes(doc).Unplayed();
  QCOMPARE(unplayed, std::size_t{4 + 80 + 12});
  const QString own = QStringLiteral("Deleting this voice alone frees %1 bytes.").arg(freed[2]);
  const QStringList tips = {QStringLiteral("Deleting this voice alone frees 104 bytes."),
                            QStringLiteral("Deleting this voice alone frees 104 bytes."),
                            own + QStringLiteral("\nOf them, 96 bytes are waves that no voice plays")};
  for (int row = 0; row < 3; ++row) {
    const QString tip = win.list(0)->item(row)->toolTip();
    QVERIFY2(row < 2 ? tip == tips[row] : tip.startsWith(tips[row]), qPrintable(tip));
  }
  const QString status = win.w->Sizes().StatusLine->toolTip();
  QVERIFY2(status.contains(QStringLiteral("right file then")) &&
               status.contains(QStringLiteral("\nSizes count KB of 1,024 and MB of 1,048,576 bytes.")),
           qPrintable(status));
  QCOMPARE(
      win.w->View(1).sizeGauge->toolTip(),
      QStringLiteral("200 of 16,777,215 bytes\nThe gauge shows the length in MB of 1,048,576 bytes, plus 0.05 MB."));
}

// Ctrl+click and Ctrl+A: the two voices of the shared entry free it with its wave; copying
// all three into a file with room for one more entry names the voice that does not fit.
void SizesViewTest::severalSelectedVoicesCountTheirSharedPartsOnce() {
  Window win;
  const Document source = quorvan::test::BuildDocument(SharedEntryFile());
  const std::size_t e1 = source.index.VprmEntrySize[0];
  quorvan::test::TestFile nearly;
  for (int i = 0; i < 998; ++i) nearly.entries.push_back({9, static_cast<Byte>(i / 128), static_cast<Byte>(i % 128)});
  win.open(1, quorvan::test::BuildFile(nearly), QStringLiteral("nearly.yep"));
  win.open(0, quorvan::test::BuildFile(SharedEntryFile()));
  QListWidget* list = win.list(0);
  Click(list, 0);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, RowCentre(list, 1));
  QLabel* status = win.w->Sizes().StatusLine;
  const std::size_t both = 2 * 104 + e1 + 4 + 4 + 80 + 16;
  QVERIFY2(
      status->text().startsWith(QStringLiteral("2 voices selected: Delete frees %1 B. Copy is refused: Voice 2 (Two): "
                                               "The target file already holds 999 parameter entries.")
                                    .arg(both)),
      qPrintable(status->text()));
  QTest::keyClick(list, Qt::Key_A, Qt::ControlModifier);
  QVERIFY2(status->text().startsWith(QStringLiteral("3 voices selected: ")), qPrintable(status->text()));
}

// More voices than are worked out at once: the status line says "Copy adds ..." at once and
// the figure follows; a delete meanwhile drops the figure of the selection that is gone.
void SizesViewTest::aLargeSelectionsCopyFigureArrivesWithoutHoldingTheClick() {
  quorvan::test::TestFile f;
  for (std::size_t v = 0; v <= kVoicesWorkedOutAtOnce; ++v) {
    const Byte pc = static_cast<Byte>(v);
    f.waves.push_back({{{{quorvan::test::AddBlock(f, 64 + 2 * v, pc)}}}});
    f.voices.push_back({"V" + std::to_string(v), 0, 0, pc});
    f.entries.push_back({0, 0, pc, {static_cast<std::uint16_t>(v)}});
  }
  Window win;
  win.open(0, quorvan::test::BuildFile(f));
  QListWidget* list = win.list(0);
  QLabel* status = win.w->Sizes().StatusLine;
  QTest::keyClick(list, Qt::Key_A, Qt::ControlModifier);
  // No event has run since the click: the figure cannot have arrived yet.
  QVERIFY2(status->text().endsWith(QStringLiteral("Copy adds ...")), qPrintable(status->text()));
  const Document source = quorvan::test::BuildDocument(f);
  std::vector<std::size_t> all;
  for (std::size_t n = 1; n <= source.index.VoiceCount(); ++n) all.push_back(n);
  const std::size_t added = *AddedBySelection(source, all, quorvan::test::BlankDocument()).bytes;
  QTRY_COMPARE(status->text(), QStringLiteral("%1 voices selected: Delete frees %2. Copy adds %3, right file then %4.")
                                   .arg(all.size())
                                   .arg(SizeTexts::Short(FreedSizes(source).Selection(all)))
                                   .arg(SizeTexts::Short(added))
                                   .arg(SizeTexts::Short(200 + added)));

  QTest::keyClick(list, Qt::Key_A, Qt::ControlModifier);
  QTest::mouseClick(win.w->deleteButton, Qt::LeftButton);
  QCOMPARE(list->count(), 0);
  QCOMPARE(status->text(), QStringLiteral("No voice selected."));
  QTest::qWait(100);  // a figure of the deleted selection, had it been let through, would land by now
  QCOMPARE(status->text(), QStringLiteral("No voice selected."));
}

// The window keeps the figures of earlier states for undo and redo, and those of a rename or
// a conversion for the state after it: after every step they are those of a window that
// opened the two documents afresh.
void SizesViewTest::theFiguresFollowAnyRunOfEditsUndosAndRedos() {
  Window win;
  win.open(1, quorvan::test::BuildFile(SharedEntryFile()), QStringLiteral("b.yep"));
  win.open(0, quorvan::test::BuildFile(SharedEntryFile(true)), QStringLiteral("a.yep"));
  const auto undo = [&win] { QTest::keyClick(win.w.get(), Qt::Key_Z, Qt::ControlModifier); };
  const auto redo = [&win] { QTest::keyClick(win.w.get(), Qt::Key_Y, Qt::ControlModifier); };
  const auto deleteRow = [&win](int p, int row) {
    return [&win, p, row] {
      Click(win.list(p), row);
      QTest::mouseClick(win.w->deleteButton, Qt::LeftButton);
    };
  };
  const struct {
    const char* name;
    std::function<void()> step;
  } steps[] = {
      {"delete the first voice", deleteRow(0, 0)},
      {"delete the second", deleteRow(0, 1)},
      {"undo", undo},
      {"undo again", undo},
      {"redo", redo},
      {"rename",
       [&] {
         win.dialogs.inputAnswers.push_back(QStringLiteral("Renamed"));
         QTest::mouseClick(win.w->renameButton, Qt::LeftButton);
       }},
      {"copy it across", [&] { QTest::mouseClick(win.w->copyButton, Qt::LeftButton); }},
      {"undo the copy", undo},
      {"undo the rename", undo},
      {"redo the rename", redo},
      {"delete in the right pane", deleteRow(1, 2)},
      {"undo it", undo},
      {"undo the rename again", undo},
      {"undo the first delete", undo},
      {"a third state: delete the last voice", deleteRow(0, 2)},
      {"convert the right file", [&] { QTest::mouseClick(win.w->View(1).changeButton, Qt::LeftButton); }},
      {"copy into it",
       [&] {
         Click(win.list(0), 0);
         QTest::mouseClick(win.w->copyButton, Qt::LeftButton);
       }},
      {"undo the copy into it", undo},
      {"undo the conversion", undo},
      {"redo it", redo},
  };
  for (const auto& s : steps) {
    s.step();
    QVERIFY2(win.dialogs.messages.empty(),
             qPrintable(QString::fromLatin1(s.name) + QStringLiteral(": ") +
                        (win.dialogs.messages.empty() ? QString() : win.dialogs.messages[0].text)));
    const auto [rowSizes, status] = ShownAfresh(win);
    QVERIFY(Activate(win.w.get()));  // back from the fresh window
    QVERIFY2(RowSizes(win.list(0)) == rowSizes[0] && RowSizes(win.list(1)) == rowSizes[1], s.name);
    QVERIFY2(win.w->Sizes().StatusLine->text() == status,
             qPrintable(QString::fromLatin1(s.name) + QStringLiteral(": ") + win.w->Sizes().StatusLine->text() + " / " +
                        status));
  }
}

QTEST_MAIN(SizesViewTest)
#include "SizesViewTest.moc"
