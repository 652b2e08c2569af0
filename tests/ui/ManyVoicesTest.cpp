// Commands on several voices in the main window, driven by mouse and keys: the extended
// selection, copy and delete of a selection, the block move by drag, the drag onto the other
// list, one undo step per command, refusals, Cancel on the progress dialog; and a list with
// voices keeping a selection.
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "WindowFixture.h"
#include "format/ParseFile.h"
#include "ops/CopyVoice.h"
#include "ops/DeleteVoice.h"

using namespace quorvan;
using namespace quorvan::ui;
using namespace quorvan::ui::test;

namespace {

// Five voices: Gamma shares Alpha's codes (so its entry), the entries play waves that share
// wave data blocks. Orphan (when asked for) has codes that no entry carries.
std::vector<Byte> FiveVoices(bool orphan = false) {
  quorvan::test::TestFile f;
  f.voices = {
      {"Alpha", 0, 112, 0}, {"Beta", 0, 112, 1}, {"Gamma", 0, 112, 0}, {"Delta", 0, 112, 2}, {"Epsilon", 0, 112, 3}};
  if (orphan) f.voices[2] = {"Orphan", 0, 112, 9};
  const auto b1 = quorvan::test::AddBlock(f, 12, 1);
  const auto b2 = quorvan::test::AddBlock(f, 8, 2);
  f.waves = {{{{{b1}}, {{b2}}}}, {{{{b1, b2}}}}, {{{{b2}}}}};
  f.entries = {{0, 112, 0, {0, 1}}, {0, 112, 1, {1, 2}}, {0, 112, 2, {2}}, {0, 112, 3, {}}};
  return quorvan::test::BuildFile(f);
}

void CtrlClick(QListWidget* list, int row) {
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, RowCentre(list, row));
}
void ShiftClick(QListWidget* list, int row) {
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ShiftModifier, RowCentre(list, row));
}

QList<int> Selected(const PaneList* list) {
  QList<int> rows;
  for (const int row : list->SelectedRows()) rows << row;
  return rows;
}

// A press on `row` of `list`, the pointer moved with the button held to `at` on `onto`, and
// the release there: the source list has the mouse until the release.
void DragTo(QListWidget* list, int row, QWidget* onto, const QPoint& at) {
  QWidget* viewport = list->viewport();
  const QPoint to = viewport->mapFromGlobal(onto->mapToGlobal(at));
  QTest::mousePress(viewport, Qt::LeftButton, {}, RowCentre(list, row));
  QMouseEvent move(QEvent::MouseMove, to, viewport->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(viewport, &move);
  QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
}

void UndoKey(Window& win) {
  if (!Activate(win.w.get())) qFatal("main window not active");
  QTest::keyClick(QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : win.w.get(), Qt::Key_Z,
                  Qt::ControlModifier);
}

std::vector<std::size_t> Numbers(std::initializer_list<std::size_t> n) { return n; }

}  // namespace

class ManyVoicesTest : public QObject {
  Q_OBJECT
 private slots:
  void clicksAndKeysExtendTheSelection();
  void shiftExtendsFromTheLastClickOrKeyMove();
  void restoredSelectionChangesOnce();
  void copyTakesTheSelectionAsOneStep();
  void deleteTakesTheSelectionAsOneStep();
  void dragMovesTheSelectionAsOneBlock();
  void dragOntoTheOtherListCopies();
  void refusalNamesTheVoiceAndChangesNothing();
  void cancelOnTheProgressDialogChangesNothing();
  void aListWithVoicesKeepsASelection();
  void copiedVoicesAreScrolledIntoSight();
};

void ManyVoicesTest::clicksAndKeysExtendTheSelection() {
  Window win;
  win.open(0, FiveVoices());
  PaneList* list = win.list(0);
  struct Step {
    std::function<void()> act;
    QList<int> selected;
    int current;
  };
  const Step steps[] = {
      {[&] { Click(list, 1); }, {1}, 1},
      {[&] { CtrlClick(list, 3); }, {1, 3}, 3},
      {[&] { ShiftClick(list, 4); }, {1, 3, 4}, 4},  // Shift adds the rows from the last click on
      {[&] { CtrlClick(list, 0); }, {0, 1, 3, 4}, 0},
      {[&] { CtrlClick(list, 3); }, {0, 1, 4}, 0},  // Ctrl toggles; then the first selected is current
      {[&] { Click(list, 2); }, {2}, 2},
      {[&] { QTest::keyClick(list, Qt::Key_Down, Qt::ShiftModifier); }, {2, 3}, 3},
      {[&] { QTest::keyClick(list, Qt::Key_Up); }, {2}, 2},
      {[&] { QTest::keyClick(list, Qt::Key_A, Qt::ControlModifier); }, {0, 1, 2, 3, 4}, 2},
      {[&] { Click(list, 4); }, {4}, 4},  // a click on one of several selected selects it alone
  };
  for (const Step& step : steps) {
    step.act();
    QCOMPARE(Selected(list), step.selected);
    QCOMPARE(list->SelectedIndex(), step.current);
  }
  // Rename acts on the current voice alone.
  CtrlClick(list, 1);
  win.dialogs.inputAnswers.push_back(QStringLiteral("Renamed"));
  QTest::keyRelease(list, Qt::Key_F2);
  QCOMPARE(win.dialogs.inputs.at(0).proposed, QStringLiteral("Beta"));
  QCOMPARE(Rows(list), QStringList({"Alpha", "Renamed", "Gamma", "Delta", "Epsilon"}));
}

// The anchor of a Shift range is the row of the last plain or Ctrl click or key move, in
// either list, also when the click picked one row out of a selection.
void ManyVoicesTest::shiftExtendsFromTheLastClickOrKeyMove() {
  struct Case {
    const char* name;
    std::function<void(PaneList*)> act;
    QList<int> selected;
  };
  const auto shiftDown = [](PaneList* list) { QTest::keyClick(list, Qt::Key_Down, Qt::ShiftModifier); };
  const auto selectAll = [](PaneList* list) { QTest::keyClick(list, Qt::Key_A, Qt::ControlModifier); };
  const auto range = [](PaneList* list) {  // rows 0 to 3, from a click on row 0
    Click(list, 0);
    ShiftClick(list, 3);
  };
  const Case cases[] = {
      {"click in a range, Shift+Down",
       [&](PaneList* l) {
         range(l);
         Click(l, 2);
         shiftDown(l);
       },
       {2, 3}},
      {"click in a range, Shift+click",
       [&](PaneList* l) {
         range(l);
         Click(l, 2);
         ShiftClick(l, 4);
       },
       {2, 3, 4}},
      {"Ctrl+A, click, Shift+Down",
       [&](PaneList* l) {
         Click(l, 0);
         selectAll(l);
         Click(l, 3);
         shiftDown(l);
       },
       {3, 4}},
      {"Ctrl+A, click, Shift+click",
       [&](PaneList* l) {
         Click(l, 4);
         selectAll(l);
         Click(l, 2);
         ShiftClick(l, 1);
       },
       {1, 2}},
      {"Ctrl+A, then Shift+click",
       [&](PaneList* l) {
         Click(l, 1);
         selectAll(l);
         ShiftClick(l, 3);
       },
       {1, 2, 3}},
      {"Ctrl+click, Shift+click",
       [&](PaneList* l) {
         Click(l, 0);
         CtrlClick(l, 3);
         ShiftClick(l, 4);
       },
       {0, 3, 4}},
      {"key move, Shift+Down",
       [&](PaneList* l) {
         range(l);
         QTest::keyClick(l, Qt::Key_Up);
         shiftDown(l);
       },
       {2, 3}},
      {"delete, Shift+Up",
       [&](PaneList* l) {
         range(l);
         Click(l, 1);
         CtrlClick(l, 3);
         QTest::keyRelease(l, Qt::Key_Delete);  // Alpha, Gamma, Epsilon left; Gamma selected
         QTest::keyClick(l, Qt::Key_Up, Qt::ShiftModifier);
       },
       {0, 1}},
      {"selection restored, Shift+click",
       [&](PaneList* l) {
         l->SelectRows({0, 2, 3}, 2);
         ShiftClick(l, 4);
       },
       {2, 3, 4}},
  };
  for (int p = 0; p < 2; ++p) {
    for (const Case& c : cases) {
      Window win;
      win.open(p, FiveVoices());
      PaneList* list = win.list(p);
      c.act(list);
      QVERIFY2(Selected(list) == c.selected, qPrintable(QStringLiteral("pane %1, %2").arg(p).arg(c.name)));
    }
  }
}

// An undo or the focus coming back restores rows: the selection changes once, to those rows,
// so the status line works out the figures of those rows alone.
void ManyVoicesTest::restoredSelectionChangesOnce() {
  Window win;
  win.open(0, FiveVoices());
  PaneList* list = win.list(0);
  Click(list, 4);
  QSignalSpy changes(list, &QListWidget::itemSelectionChanged);
  list->SelectRows({3, 0, 2}, 2);
  QCOMPARE(changes.count(), 1);
  QCOMPARE(Selected(list), (QList<int>{0, 2, 3}));
  QCOMPARE(list->currentRow(), 2);
}

void ManyVoicesTest::copyTakesTheSelectionAsOneStep() {
  Window win;
  win.open(0, FiveVoices(), QStringLiteral("a.yep"));
  win.open(1, VoicesFile({{"Solo", 0, 112, 1}}, "PSR-A2000"), QStringLiteral("b.yep"));
  const Document source = win.w->PaneDocument(0);
  const Document target = win.w->PaneDocument(1);
  Document expected = target;
  for (const std::size_t n : Numbers({1, 3, 4})) QVERIFY(CopyVoice(source, n, expected).ok());
  Click(win.list(0), 3);  // selected in any order, copied in list order
  CtrlClick(win.list(0), 0);
  CtrlClick(win.list(0), 2);
  QTest::keyRelease(win.list(0), Qt::Key_F5);
  QVERIFY(win.dialogs.messages.empty());
  QVERIFY(win.w->PaneDocument(1) == expected);
  QVERIFY(win.w->PaneDocument(0) == source);
  QCOMPARE(Rows(win.list(1)), QStringList({"Solo", "Alpha", "Gamma", "Delta"}));
  QVERIFY(Selected(win.list(1)).isEmpty());
  QCOMPARE(Selected(win.list(0)), QList<int>({0, 2, 3}));
  QCOMPARE(win.w->History().UndoSteps(), std::size_t{1});
  UndoKey(win);
  QVERIFY(win.w->PaneDocument(1) == target);
  QCOMPARE(Rows(win.list(1)), QStringList({"Solo"}));
  QCOMPARE(win.w->History().UndoSteps(), std::size_t{0});
  // The button copies the selection as the key does.
  Click(win.list(0), 0);
  CtrlClick(win.list(0), 2);
  CtrlClick(win.list(0), 3);
  QTest::mouseClick(win.w->copyButton, Qt::LeftButton);
  QVERIFY(win.w->PaneDocument(1) == expected);
}

void ManyVoicesTest::deleteTakesTheSelectionAsOneStep() {
  struct Case {
    std::vector<int> rows;
    QStringList left;
    int selectedAfter;  // the row that took the first one's place, else the new last row
    int removals;       // changes of the list's rows: one per run of neighbouring rows
  };
  const Case cases[] = {
      {{1, 3}, {"Alpha", "Gamma", "Epsilon"}, 1, 2},
      {{0, 1, 2}, {"Delta", "Epsilon"}, 0, 1},
      {{2, 4}, {"Alpha", "Beta", "Delta"}, 2, 2},
      {{3, 4}, {"Alpha", "Beta", "Gamma"}, 2, 1},
      {{0, 1, 2, 3, 4}, {}, -1, 1},
  };
  for (const Case& c : cases) {
    Window win;
    win.open(0, FiveVoices());
    const Document original = win.w->PaneDocument(0);
    Document expected = original;
    for (auto row = c.rows.rbegin(); row != c.rows.rend(); ++row) {
      QVERIFY(DeleteVoice(expected, static_cast<std::size_t>(*row) + 1).ok());
    }
    Click(win.list(0), c.rows.front());
    for (std::size_t i = 1; i < c.rows.size(); ++i) CtrlClick(win.list(0), c.rows[i]);
    QSignalSpy removed(win.list(0)->model(), &QAbstractItemModel::rowsRemoved);
    QTest::keyRelease(win.list(0), Qt::Key_Delete);
    QVERIFY(win.dialogs.messages.empty());
    QVERIFY(win.w->PaneDocument(0) == expected);
    QCOMPARE(Rows(win.list(0)), c.left);
    QCOMPARE(removed.count(), c.removals);
    QCOMPARE(Selected(win.list(0)), c.selectedAfter < 0 ? QList<int>() : QList<int>({c.selectedAfter}));
    QCOMPARE(win.w->History().UndoSteps(), std::size_t{1});
    UndoKey(win);
    QVERIFY(win.w->PaneDocument(0) == original);
    QCOMPARE(Rows(win.list(0)).size(), 5);
  }
}

void ManyVoicesTest::dragMovesTheSelectionAsOneBlock() {
  struct Case {
    std::vector<int> selected;  // the last one is the row the drag begins on
    int dropRow;
    QStringList order;
    QList<int> selectedAfter;
  };
  const Case cases[] = {
      {{0, 2}, 4, {"Beta", "Delta", "Epsilon", "Alpha", "Gamma"}, {3, 4}},  // down: behind the row
      {{3, 4}, 1, {"Alpha", "Delta", "Epsilon", "Beta", "Gamma"}, {1, 2}},  // up: in front of it
      {{0, 4}, 2, {"Beta", "Alpha", "Epsilon", "Gamma", "Delta"}, {1, 2}},
      {{1}, 3, {"Alpha", "Gamma", "Delta", "Beta", "Epsilon"}, {3}},  // one voice: as before
  };
  for (const Case& c : cases) {
    Window win;
    win.open(0, FiveVoices());
    const Document original = win.w->PaneDocument(0);
    PaneList* list = win.list(0);
    Click(list, c.selected.front());
    for (std::size_t i = 1; i < c.selected.size(); ++i) CtrlClick(list, c.selected[i]);
    DragTo(list, c.selected.back(), list->viewport(), RowCentre(list, c.dropRow));
    QCOMPARE(Rows(list), c.order);
    QCOMPARE(Selected(list), c.selectedAfter);
    QStringList file;
    for (const std::string& name : VoiceNames(win.w->PaneDocument(0).image, win.w->PaneDocument(0).index)) {
      file << QString::fromLatin1(name);
    }
    QCOMPARE(file, c.order);
    QCOMPARE(win.w->History().UndoSteps(), std::size_t{1});
    UndoKey(win);
    QVERIFY(win.w->PaneDocument(0) == original);
    QCOMPARE(Rows(list), QStringList({"Alpha", "Beta", "Gamma", "Delta", "Epsilon"}));
  }
  // A drag whose press comes as the second press of a double click moves the voice too.
  Window win;
  win.open(0, FiveVoices());
  PaneList* list = win.list(0);
  Click(list, 0);
  const QPoint at = RowCentre(list, 0);
  QMouseEvent twice(QEvent::MouseButtonDblClick, at, list->viewport()->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(list->viewport(), &twice);
  const QPoint to = RowCentre(list, 2);
  QMouseEvent move(QEvent::MouseMove, to, list->viewport()->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                   Qt::NoModifier);
  QApplication::sendEvent(list->viewport(), &move);
  QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, to);
  QCOMPARE(Rows(list), QStringList({"Beta", "Gamma", "Alpha", "Delta", "Epsilon"}));
  QCOMPARE(Selected(list), QList<int>({2}));
}

void ManyVoicesTest::dragOntoTheOtherListCopies() {
  Window win;
  win.open(0, FiveVoices(), QStringLiteral("a.yep"));
  win.open(1, VoicesFile({{"Solo", 0, 112, 1}}), QStringLiteral("b.yep"));
  const Document source = win.w->PaneDocument(0);
  Document expected = win.w->PaneDocument(1);
  for (const std::size_t n : Numbers({2, 5})) QVERIFY(CopyVoice(source, n, expected).ok());
  Click(win.list(0), 1);
  CtrlClick(win.list(0), 4);
  DragTo(win.list(0), 4, win.list(1)->viewport(), QPoint(40, 200));
  QVERIFY(win.w->PaneDocument(1) == expected);
  QVERIFY(win.w->PaneDocument(0) == source);
  QCOMPARE(Rows(win.list(1)), QStringList({"Solo", "Beta", "Epsilon"}));
  QCOMPARE(Selected(win.list(0)), QList<int>({1, 4}));
  QCOMPARE(win.w->ActivePane(), 0);
  QCOMPARE(win.w->History().UndoSteps(), std::size_t{1});
  UndoKey(win);
  QCOMPARE(Rows(win.list(1)), QStringList({"Solo"}));
}

void ManyVoicesTest::refusalNamesTheVoiceAndChangesNothing() {
  Window win;
  win.open(0, FiveVoices(true), QStringLiteral("a.yep"));
  const Document source = win.w->PaneDocument(0);
  const Document target = win.w->PaneDocument(1);
  Document lone = target;
  const QString own = QString::fromStdString(CopyVoice(source, 3, lone).message());
  QVERIFY(!own.isEmpty());
  Click(win.list(0), 1);
  QTest::keyClick(win.list(0), Qt::Key_Down, Qt::ShiftModifier);
  QTest::keyClick(win.list(0), Qt::Key_Down, Qt::ShiftModifier);
  QTest::keyRelease(win.list(0), Qt::Key_F5);
  QCOMPARE(win.dialogs.messages.size(), std::size_t{1});
  QCOMPARE(win.dialogs.messages[0].icon, MessageIcon::Warning);
  QCOMPARE(win.dialogs.TakeMessage(), QStringLiteral("Voice 3 (Orphan): ") + own);
  QVERIFY(win.w->PaneDocument(1) == target);
  QCOMPARE(win.list(1)->count(), 0);
  QCOMPARE(win.w->History().UndoSteps(), std::size_t{0});
  // The voice alone: the message as the copy gives it.
  Click(win.list(0), 2);
  QTest::keyRelease(win.list(0), Qt::Key_F5);
  QCOMPARE(win.dialogs.TakeMessage(), own);
  QVERIFY(win.w->PaneDocument(1) == target);
}

void ManyVoicesTest::cancelOnTheProgressDialogChangesNothing() {
  const struct {
    const char* name;
    Qt::Key key;
  } commands[] = {{"copy", Qt::Key_F5}, {"delete", Qt::Key_Delete}};
  for (const auto& command : commands) {
    Window win;
    win.w->SetProgressDelay(0);
    win.open(0, FiveVoices(), QStringLiteral("a.yep"));
    win.open(1, VoicesFile({{"Solo", 0, 112, 1}}), QStringLiteral("b.yep"));
    const std::array<Document, 2> before = {win.w->PaneDocument(0), win.w->PaneDocument(1)};
    Click(win.list(0), 0);
    QTest::keyClick(win.list(0), Qt::Key_A, Qt::ControlModifier);
    // Cancel is clicked as soon as the progress dialog shows, between two voices.
    bool cancelled = false;
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
      auto* dialog = win.w->findChild<QProgressDialog*>();
      if (dialog == nullptr || !dialog->isVisible()) return;
      QTest::mouseClick(dialog->findChild<QPushButton*>(), Qt::LeftButton);
      cancelled = true;
      poll.stop();
    });
    poll.start();
    QTest::keyRelease(win.list(0), command.key);
    QVERIFY2(cancelled, command.name);
    QVERIFY2(win.w->PaneDocument(0) == before[0], command.name);
    QVERIFY2(win.w->PaneDocument(1) == before[1], command.name);
    QCOMPARE(Rows(win.list(0)).size(), 5);
    QCOMPARE(Rows(win.list(1)), QStringList({"Solo"}));
    QCOMPARE(win.w->History().UndoSteps(), std::size_t{0});
    QVERIFY(win.dialogs.messages.empty());
    QVERIFY(!win.w->Busy());
  }
}

void ManyVoicesTest::aListWithVoicesKeepsASelection() {
  Window win;
  win.open(0, FiveVoices(), QStringLiteral("a.yep"));
  win.open(1, VoicesFile(kThree), QStringLiteral("b.yep"));
  const QPoint blank(40, 400);  // below the last row
  // A click on the blank area keeps the selection, and the commands work on it.
  Click(win.list(0), 2);
  QTest::mouseClick(win.list(0)->viewport(), Qt::LeftButton, {}, blank);
  QCOMPARE(Selected(win.list(0)), QList<int>({2}));
  QTest::keyRelease(win.list(0), Qt::Key_F2);
  QCOMPARE(win.dialogs.inputs.size(), std::size_t{1});
  QCOMPARE(win.dialogs.inputs[0].proposed, QStringLiteral("Gamma"));
  // A click on the other list's blank area makes it active with its first voice.
  QTest::mouseClick(win.list(1)->viewport(), Qt::LeftButton, {}, blank);
  QCOMPARE(win.w->ActivePane(), 1);
  QCOMPARE(Selected(win.list(1)), QList<int>({0}));
  QVERIFY(Selected(win.list(0)).isEmpty());
  // Ctrl+click on the only selected voice keeps it selected.
  CtrlClick(win.list(1), 0);
  QCOMPARE(Selected(win.list(1)), QList<int>({0}));
  // A drag out of the list released elsewhere moves nothing and keeps the selection.
  Click(win.list(1), 1);
  DragTo(win.list(1), 1, win.w->View(0).fileNameBox, QPoint(5, 5));
  QCOMPARE(Rows(win.list(1)), QStringList({"One", "Two", "Three"}));
  QCOMPARE(Selected(win.list(1)), QList<int>({1}));
  QCOMPARE(win.list(0)->count(), 5);
  QCOMPARE(win.w->History().UndoSteps(), std::size_t{0});
}

void ManyVoicesTest::copiedVoicesAreScrolledIntoSight() {
  std::vector<NamedVoice> many;
  for (int i = 0; i < 60; ++i) many.push_back({"Voice " + std::to_string(i), 0, 0, static_cast<Byte>(i)});
  Window win;
  win.open(0, FiveVoices(), QStringLiteral("a.yep"));
  win.open(1, VoicesFile(many), QStringLiteral("b.yep"));
  PaneList* target = win.list(1);
  QCOMPARE(target->verticalScrollBar()->value(), 0);
  Click(win.list(0), 0);
  CtrlClick(win.list(0), 1);
  QTest::keyRelease(win.list(0), Qt::Key_F5);
  QCOMPARE(target->count(), 62);
  for (const int row : {60, 61}) {
    QVERIFY(target->viewport()->rect().contains(target->visualItemRect(target->item(row))));
  }
  QVERIFY(Selected(target).isEmpty());
  QCOMPARE(win.w->ActivePane(), 0);
}

QTEST_MAIN(ManyVoicesTest)
#include "ManyVoicesTest.moc"
