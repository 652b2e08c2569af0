// Undo and redo in the main window for every kind of edit, the history's budget, and the
// questions before unsaved edits are lost.
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <stdexcept>
#include <thread>

#include "Controls.h"
#include "QtDialogs.h"
#include "RowSizeDelegate.h"
#include "SizesView.h"
#include "StepProgress.h"
#include "VoiceCodesDialog.h"
#include "VoiceSetDialog.h"
#include "ElidedLabel.h"
#include "WindowFixture.h"
#include "SizeTexts.h"
#include "ops/VoiceSizes.h"

using namespace quorvan;
using namespace quorvan::ui;
using namespace quorvan::ui::test;

namespace {

// What the user sees of both panes (the sizes and the status line included), and the
// documents.
struct Shown {
  std::array<QStringList, 2> rows, rowSizes;
  QString status;
  std::array<int, 2> selected{};
  std::array<QString, 2> model, gauge;
  std::array<Document, 2> doc;
  bool operator==(const Shown&) const = default;
};

Shown Look(const Window& win) {
  Shown s;
  s.status = win.w->Sizes().StatusLine->text();
  for (int p = 0; p < 2; ++p) {
    s.rows[p] = Rows(win.list(p));
    for (int row = 0; row < win.list(p)->count(); ++row)
      s.rowSizes[p] << win.list(p)->item(row)->data(kSizeRole).toString();
    s.selected[p] = win.list(p)->SelectedIndex();
    s.model[p] = win.w->View(p).modelBox->text();
    s.gauge[p] = win.w->View(p).sizeGauge->text();
    s.doc[p] = win.w->PaneDocument(p);
  }
  return s;
}

// Counts the events of one type that reach a widget.
class EventCounter final : public QObject {
 public:
  EventCounter(QWidget* widget, QEvent::Type type, int& count) : type_(type), count_(count) {
    widget->installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == type_) ++count_;
    return false;
  }

 private:
  QEvent::Type type_;
  int& count_;
};

// The row sizes the documents shown give, worked out afresh.
bool RowSizesAreTheDocuments(const Shown& s) {
  for (int p = 0; p < 2; ++p) {
    QStringList sizes;
    for (const std::size_t freed : FreedPerVoice(s.doc[p])) sizes << SizeTexts::Short(freed);
    if (sizes != s.rowSizes[p]) return false;
  }
  return true;
}

// The keys go to whatever has the focus in the window, which a closed dialog has handed back
// the activation.
void Keys(Window& win, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  if (!Activate(win.w.get())) qFatal("main window not active");
  QWidget* focus = QApplication::focusWidget();
  QTest::keyClick(focus != nullptr ? focus : win.w.get(), key, modifiers);
}
void UndoKey(Window& win) { Keys(win, Qt::Key_Z, Qt::ControlModifier); }
void RedoKey(Window& win) { Keys(win, Qt::Key_Y, Qt::ControlModifier); }
void ShiftRedoKey(Window& win) { Keys(win, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }

// Drives the next modal window with `inside` once it is active.
template <typename Frm>
void OnModal(const std::function<void(Frm*)>& inside) {
  QTimer::singleShot(0, [inside] {
    auto* frm = qobject_cast<Frm*>(QApplication::activeModalWidget());
    if (frm != nullptr && Activate(frm)) inside(frm);
  });
}

struct EditCase {
  const char* name;
  int changed;  // the pane the edit changes
  std::function<void(Window&)> edit;
  // The rows a redo selects in each pane where they are not those the edit left selected.
  std::optional<std::array<int, 2>> redoSelects = std::nullopt;
};

// What the window shows after a redo of `c`, the edit having shown `after`: the same, with
// the rows the step changed selected (the status line then speaks of them).
Shown Redone(const EditCase& c, Shown after, const Shown& now) {
  if (c.redoSelects) {
    after.selected = *c.redoSelects;
    after.status = now.status;
  }
  return after;
}

const std::vector<EditCase>& EditCases() {
  static const std::vector<EditCase> cases = {
      {"delete", 0, [](Window& win) { QTest::keyRelease(win.list(0), Qt::Key_Delete); }},
      {"copy", 1, [](Window& win) { QTest::keyRelease(win.list(0), Qt::Key_F5); }, std::array{-1, 1}},
      {"rename", 0,
       [](Window& win) {
         win.dialogs.inputAnswers.push_back(QStringLiteral("Renamed"));
         QTest::keyRelease(win.list(0), Qt::Key_F2);
       }},
      {"move", 0, [](Window& win) { PressDragRelease(win.list(0), 1, 2); }},
      {"codes", 0,
       [](Window& win) {
         OnModal<VoiceCodesDialog>([](VoiceCodesDialog* frm) {
           frm->pcBox->setFocus(Qt::TabFocusReason);
           frm->pcBox->selectAll();
           QTest::keyClicks(frm->pcBox, "009");
           QTest::keyClick(frm->pcBox, Qt::Key_Return);
           QTest::keyClick(frm->okButton, Qt::Key_Space);
         });
         QTest::mouseClick(win.w->voiceCodesButton, Qt::LeftButton);
       }},
      {"voice set", 0,
       [](Window& win) {
         OnModal<VoiceSetDialog>([](VoiceSetDialog* frm) {
           frm->sliders[0]->setFocus();
           QTest::keyClick(frm->sliders[0], Qt::Key_Left);
           QTest::mouseClick(frm->okButton, Qt::LeftButton);
         });
         QTest::keyRelease(win.list(0), Qt::Key_F4);
       }},
      {"model conversion", 0, [](Window& win) { QTest::mouseClick(win.w->View(0).changeButton, Qt::LeftButton); }},
  };
  return cases;
}

// Pane 0 holds three voices with the second selected; pane 1 one voice.
void TwoFiles(Window& win) {
  win.open(0, VoicesFile(kThree), QStringLiteral("a.yep"));
  win.open(1, VoicesFile({{"Solo", 5, 5, 5}}), QStringLiteral("b.yep"));
  Click(win.list(0), 1);
}

}  // namespace

class UndoTest : public QObject {
  Q_OBJECT
 private slots:
  void everyEditIsUndoneAndRedoneExactly();
  void undoWorksFromAButtonAndStopsAtTheFirstStep();
  void undoAndRedoSelectTheRowsTheyChanged();
  void theBudgetDropsTheOldestStep();
  void openingAFileEndsThatPanesSteps();
  void closingWithUnsavedEditsAsks();
  void closingAfterSaveOrUndoToTheSavedStateDoesNotAsk();
  void openingOverUnsavedEditsAsks();
  void enterAndEscapeOnTheQuestionKeepTheEdits();
  void aLongStepPaintsBehindADialogWithoutCancel();
};

void UndoTest::everyEditIsUndoneAndRedoneExactly() {
  for (const EditCase& c : EditCases()) {
    qInfo("%s", c.name);
    Window win;
    TwoFiles(win);
    const Shown before = Look(win);
    c.edit(win);
    QVERIFY(win.dialogs.messages.empty());
    const Shown after = Look(win);
    QVERIFY2(!(after.doc[c.changed] == before.doc[c.changed]), c.name);
    QVERIFY2(RowSizesAreTheDocuments(before) && RowSizesAreTheDocuments(after), c.name);
    QCOMPARE(after.doc[1 - c.changed], before.doc[1 - c.changed]);  // a copy leaves its source alone
    QVERIFY(win.w->History().Unsaved(c.changed));
    QVERIFY(!win.w->History().Unsaved(1 - c.changed));

    UndoKey(win);
    QVERIFY2(Look(win) == before, c.name);
    QVERIFY(!win.w->History().Unsaved(c.changed));
    RedoKey(win);
    QVERIFY2(Look(win) == Redone(c, after, Look(win)), c.name);
    UndoKey(win);
    ShiftRedoKey(win);
    QVERIFY2(Look(win) == Redone(c, after, Look(win)), c.name);
    QVERIFY(win.w->History().Unsaved(c.changed));
  }
}

void UndoTest::undoWorksFromAButtonAndStopsAtTheFirstStep() {
  Window win;
  TwoFiles(win);
  const Shown start = Look(win);
  QTest::keyRelease(win.list(0), Qt::Key_Delete);  // "Two" goes, "Three" is selected
  QTest::keyRelease(win.list(0), Qt::Key_F5);      // "Three" to the right
  const Shown edited = Look(win);
  win.w->helpButton->setFocus();
  UndoKey(win);
  QCOMPARE(Rows(win.list(1)), QStringList({"Solo"}));
  win.w->View(1).saveButton->setFocus();  // a control other than a list leaves the keys to the window
  QVERIFY(win.w->View(1).saveButton->hasFocus());
  UndoKey(win);
  QVERIFY(Look(win) == start);
  QVERIFY(win.list(0)->hasFocus());  // the deleted voice is selected again in its list
  UndoKey(win);                      // nothing more to undo
  QVERIFY(Look(win) == start);
  RedoKey(win);
  RedoKey(win);
  RedoKey(win);
  // The copy, done again last, selects the voice it copied.
  QCOMPARE(win.w->ActivePane(), 1);
  QVERIFY(Look(win) == Redone({"copy", 1, {}, std::array{-1, 1}}, edited, Look(win)));
}

// Steps of several rows: an undo selects the rows as they were before, a redo the rows the
// step left selected or added, in the pane it changed, which becomes the active one; an undo
// that takes rows out of the active list leaves one selected.
void UndoTest::undoAndRedoSelectTheRowsTheyChanged() {
  using Rows = std::vector<int>;
  struct Case {
    const char* name;
    std::function<void(Window&)> edit;
    int undoPane;
    Rows undoRows;
    int redoPane;
    Rows redoRows;
  };
  const auto pick = [](Window& win, int first, int second) {
    Click(win.list(0), first);
    QTest::mouseClick(win.list(0)->viewport(), Qt::LeftButton, Qt::ControlModifier, RowCentre(win.list(0), second));
  };
  const Case cases[] = {
      {"delete",
       [&](Window& win) {
         pick(win, 1, 3);
         QTest::keyRelease(win.list(0), Qt::Key_Delete);
       },
       0,
       {1, 3},
       0,
       {1}},
      {"copy",
       [&](Window& win) {
         pick(win, 0, 2);
         QTest::keyRelease(win.list(0), Qt::Key_F5);
       },
       0,
       {0, 2},
       1,
       {1, 2}},
      {"move",
       [&](Window& win) {
         pick(win, 0, 1);
         PressDragRelease(win.list(0), 1, 4);
       },
       0,
       {0, 1},
       0,
       {3, 4}},
      {"copy, then a click into its target",
       [&](Window& win) {
         pick(win, 0, 2);
         QTest::keyRelease(win.list(0), Qt::Key_F5);
         Click(win.list(1), 2);
       },
       1,
       {0},
       1,
       {1, 2}},
  };
  for (const Case& c : cases) {
    Window win;
    win.open(0, VoicesFile({{"A", 0, 0, 0}, {"B", 0, 0, 1}, {"C", 0, 0, 2}, {"D", 0, 0, 3}, {"E", 0, 0, 4}}));
    win.open(1, VoicesFile({{"Solo", 5, 5, 5}}));
    c.edit(win);
    QVERIFY(win.dialogs.messages.empty());
    for (const bool undo : {true, false}) {
      if (undo) {
        UndoKey(win);
      } else {
        RedoKey(win);
      }
      const int p = undo ? c.undoPane : c.redoPane;
      const QString what = QStringLiteral("%1, %2").arg(c.name, undo ? "undo" : "redo");
      QVERIFY2(win.w->ActivePane() == p, qPrintable(what));
      QVERIFY2(win.list(p)->SelectedRows() == (undo ? c.undoRows : c.redoRows), qPrintable(what));
      QVERIFY2(win.list(1 - p)->SelectedRows().empty(), qPrintable(what));
    }
  }
}

void UndoTest::theBudgetDropsTheOldestStep() {
  std::size_t step = 0;
  {
    Window probe;
    TwoFiles(probe);
    probe.dialogs.inputAnswers.push_back(QStringLiteral("AAAA"));
    QTest::keyRelease(probe.list(0), Qt::Key_F2);
    step = probe.w->History().Bytes();
  }
  QVERIFY(step > 0);
  Window win(std::nullopt, step + step / 2);  // room for one step
  TwoFiles(win);
  for (const char* name : {"AAAA", "BBBB"}) {
    win.dialogs.inputAnswers.push_back(QString::fromLatin1(name));
    QTest::keyRelease(win.list(0), Qt::Key_F2);
  }
  QCOMPARE(win.w->History().UndoSteps(), std::size_t{1});
  UndoKey(win);
  QCOMPARE(Rows(win.list(0)), QStringList({"One", "AAAA", "Three"}));
  UndoKey(win);  // the first rename went
  QCOMPARE(Rows(win.list(0)), QStringList({"One", "AAAA", "Three"}));
  QVERIFY(win.dialogs.messages.empty());
  QVERIFY(win.w->History().Unsaved(0));
}

void UndoTest::openingAFileEndsThatPanesSteps() {
  Window win;
  TwoFiles(win);
  QTest::keyRelease(win.list(0), Qt::Key_F5);  // a step of the right pane
  QTest::keyRelease(win.list(0), Qt::Key_Delete);
  win.dialogs.yesNo.push_back(true);
  win.open(0, VoicesFile({{"New", 0, 0, 0}}), QStringLiteral("new.yep"));
  QCOMPARE(win.dialogs.questions.size(), std::size_t{1});
  QVERIFY(!win.w->History().Unsaved(0));
  const Shown opened = Look(win);
  UndoKey(win);  // takes back the copy, not the delete
  QCOMPARE(Rows(win.list(1)), QStringList({"Solo"}));
  QCOMPARE(Rows(win.list(0)), opened.rows[0]);
  QCOMPARE(win.w->PaneDocument(0), opened.doc[0]);
  QCOMPARE(win.w->History().UndoSteps(), std::size_t{0});
}

void UndoTest::closingWithUnsavedEditsAsks() {
  Window win;
  TwoFiles(win);
  QTest::keyRelease(win.list(0), Qt::Key_F5);
  QTest::keyRelease(win.list(0), Qt::Key_Delete);
  QVERIFY(!win.w->close());  // Cancel (the script's default): no further question
  QVERIFY(win.w->isVisible());
  QCOMPARE(win.dialogs.saveQuestions.size(), std::size_t{1});
  const ShownMessage& q = win.dialogs.saveQuestions[0];
  QCOMPARE(q.text, QStringLiteral("a.yep (left)"));
  QCOMPARE(q.title, QStringLiteral("Quorvan"));
  QCOMPARE(q.icon, MessageIcon::Warning);
  // Discard the left, cancel at the right: still open, nothing written.
  win.dialogs.saveChoices = {SaveChoice::Discard, SaveChoice::Cancel};
  const QByteArray left = ReadAll(win.dir.filePath(QStringLiteral("a.yep")));
  QVERIFY(!win.w->close());
  QCOMPARE(win.dialogs.saveQuestions.size(), std::size_t{3});
  QCOMPARE(win.dialogs.saveQuestions[2].text, QStringLiteral("b.yep (right)"));
  QCOMPARE(ReadAll(win.dir.filePath(QStringLiteral("a.yep"))), left);
  UndoKey(win);  // the delete is taken back: only the right pane is edited
  win.dialogs.saveChoices = {SaveChoice::Save};
  QVERIFY(win.w->close());
  QCOMPARE(win.dialogs.saveQuestions.size(), std::size_t{4});
  QVERIFY(!win.w->isVisible());
  const Document& right = win.w->PaneDocument(1);
  QCOMPARE(ReadAll(win.dir.filePath(QStringLiteral("b.yep"))),
           QByteArray(reinterpret_cast<const char*>(right.image.Bytes().data()),
                      static_cast<qsizetype>(right.image.Length())));
  QVERIFY(win.dialogs.questions.empty());
}

void UndoTest::closingAfterSaveOrUndoToTheSavedStateDoesNotAsk() {
  Window win;
  TwoFiles(win);
  QTest::keyRelease(win.list(0), Qt::Key_Delete);
  const QString target = win.dir.filePath(QStringLiteral("saved.yep"));
  win.dialogs.saveNames.push_back(target);
  QTest::mouseClick(win.w->View(0).saveButton, Qt::LeftButton);
  QVERIFY(win.SavedNote());
  QVERIFY(!win.w->History().Unsaved(0));
  win.list(0)->setFocus();
  UndoKey(win);  // away from the saved state, and back
  QVERIFY(win.w->History().Unsaved(0));
  RedoKey(win);
  QVERIFY(win.w->close());
  QVERIFY(win.dialogs.questions.empty());

  Window other;
  TwoFiles(other);
  QTest::keyRelease(other.list(0), Qt::Key_Delete);
  UndoKey(other);
  QVERIFY(other.w->close());
  QVERIFY(other.dialogs.questions.empty());
}

void UndoTest::openingOverUnsavedEditsAsks() {
  Window win;
  TwoFiles(win);
  QTest::keyRelease(win.list(0), Qt::Key_Delete);
  const Shown edited = Look(win);
  // The open button: No keeps the pane and shows no open dialog.
  QTest::mouseClick(win.w->View(0).openButton, Qt::LeftButton);
  QCOMPARE(win.dialogs.questions.size(), std::size_t{1});
  QCOMPARE(win.dialogs.questions[0].text,
           QStringLiteral("The changes to a.yep are not saved.\r\nDo you want to discard them?"));
  QVERIFY(win.dialogs.openFolders.empty());
  // A dropped file (or one named to OpenFile) asks too.
  const QString other = WriteFixture(win.dir, QStringLiteral("other.yep"), VoicesFile({{"X", 0, 0, 0}}));
  win.w->OpenFile(0, other);
  QCOMPARE(win.dialogs.questions.size(), std::size_t{2});
  QVERIFY(Look(win) == edited);
  // The other pane holds no edits: no question.
  win.w->OpenFile(1, other);
  QCOMPARE(win.dialogs.questions.size(), std::size_t{2});
  QCOMPARE(Rows(win.list(1)), QStringList({"X"}));
  // Yes opens the dialog.
  win.dialogs.yesNo.push_back(true);
  win.dialogs.openNames.push_back(other);
  QTest::mouseClick(win.w->View(0).openButton, Qt::LeftButton);
  QCOMPARE(win.dialogs.openFolders.size(), std::size_t{1});
  QCOMPARE(Rows(win.list(0)), QStringList({"X"}));
  QVERIFY(!win.w->History().Unsaved(0));
}

// The questions as Qt shows them, answered from the keyboard: before opening another file the
// default button and Escape keep the edits; before closing, Save is the default and Escape
// cancels the closing.
void UndoTest::enterAndEscapeOnTheQuestionKeepTheEdits() {
  QtDialogs dialogs;
  QTemporaryDir dir;
  Quorvan w(dialogs, std::filesystem::path(dir.path().toStdU16String()));
  w.show();
  QVERIFY(QTest::qWaitForWindowExposed(&w));
  w.OpenFile(0, WriteFixture(dir, QStringLiteral("a.yep"), VoicesFile(kThree)));
  const QString other = WriteFixture(dir, QStringLiteral("b.yep"), VoicesFile({{"Other", 0, 0, 0}}));
  Click(w.View(0).voiceList, 1);
  QTest::keyRelease(w.View(0).voiceList, Qt::Key_Delete);
  const Document edited = w.PaneDocument(0);
  // Answers the next question with `key`; tells which button was the default.
  const auto answer = [](Qt::Key key) {
    auto shown = std::make_shared<QString>(QStringLiteral("no question"));
    QTimer::singleShot(0, [shown, key] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr || !Activate(box)) return;
      const QMessageBox::StandardButton standard = box->standardButton(box->defaultButton());
      *shown = standard == QMessageBox::No     ? QStringLiteral("No")
               : standard == QMessageBox::Save ? QStringLiteral("Save")
                                               : QStringLiteral("other");
      QTest::keyClick(box, key);
    });
    return shown;
  };
  auto shown = answer(Qt::Key_Escape);
  QVERIFY(!w.close());
  QCOMPARE(*shown, QStringLiteral("Save"));
  QVERIFY(w.isVisible());
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
    shown = answer(key);
    w.OpenFile(0, other);
    QCOMPARE(*shown, QStringLiteral("No"));
    QCOMPARE(w.PaneDocument(0), edited);
    QCOMPARE(Rows(w.View(0).voiceList), QStringList({"One", "Three"}));
  }
  QTimer::singleShot(0, [] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box != nullptr) QTest::mouseClick(box->button(QMessageBox::Discard), Qt::LeftButton);
  });
  QVERIFY(w.close());
  QCOMPARE(ReadAll(dir.filePath(QStringLiteral("a.yep"))).size(), qsizetype(VoicesFile(kThree).size()));
}

QTEST_MAIN(UndoTest)
// A step that runs long (here one that sleeps) runs while the window paints, behind the
// progress dialog, which has no Cancel; a quick one shows nothing. What the step throws
// comes back.
void UndoTest::aLongStepPaintsBehindADialogWithoutCancel() {
  struct Case {
    int sleepMs;
    bool dialog;
  };
  for (const Case c : {Case{0, false}, Case{300, true}}) {
    Window win;
    QWidget* window = win.w.get();
    int paints = 0;
    bool dialogSeen = false, cancelSeen = false;
    EventCounter counter(window->findChild<QListWidget*>()->viewport(), QEvent::Paint, paints);
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
      for (QProgressDialog* d : window->findChildren<QProgressDialog*>()) {
        dialogSeen = dialogSeen || d->isVisible();
        cancelSeen = cancelSeen || !d->findChildren<QPushButton*>().isEmpty();
      }
      window->findChild<QListWidget*>()->viewport()->update();
    });
    look.start(20);
    int got = 0;
    RunStep(window, QStringLiteral("Undoing..."), 100, [&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(c.sleepMs));
      got = 7;
    });
    look.stop();
    QCOMPARE(got, 7);
    QCOMPARE(dialogSeen, c.dialog);
    QVERIFY(!cancelSeen);
    QVERIFY(c.dialog ? paints > 0 : paints == 0);
  }
  Window win;
  QVERIFY_THROWS_EXCEPTION(std::runtime_error, RunStep(win.w.get(), QStringLiteral("Undoing..."), 0,
                                                       [] { throw std::runtime_error("failed"); }));
}

#include "UndoTest.moc"
