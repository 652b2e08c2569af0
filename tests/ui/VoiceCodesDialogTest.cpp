// The voice codes dialog through its real controls, and its command in the main window.
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTest>

#include "TabOrder.h"
#include "VoiceCodesDialog.h"
#include "WindowFixture.h"
#include "editors/VoiceSetBlock.h"

using namespace quorvan;
using namespace quorvan::ui;
using namespace quorvan::ui::test;

namespace {

// Each test builds its own instance, so no typed text or message carries over from one to the
// next. The scripted dialogs come before the form because members are initialised in declaration
// order and the form's constructor is handed them.
struct Dialog {
  ScriptedDialogs dialogs;
  VoiceCodesDialog frm;
  explicit Dialog(const CodeTexts& texts = {"063", "000", "001"}) : frm(texts, dialogs) {
    frm.show();
    // The run is aborted here because a QVERIFY in a constructor would return from the constructor
    // alone, and the test body would go on with a dialog that has no focus.
    if (!QTest::qWaitForWindowExposed(&frm)) qFatal("dialog not exposed");
    // The focus checks need an active window, and the activation has to be processed before the
    // test body sends its first key.
    frm.activateWindow();
    QApplication::processEvents();
  }
};

// Reads three consecutive bytes of the voice data. n counts from 1, and the last byte is one less
// than the program change shown in the dialog: the text 001 is stored as 0.
std::array<Byte, 3> VoiceCodes(const Document& doc, std::size_t n) {
  const Pos at = doc.index.VoiceData(n) + vsb::kBankMsb;
  return {doc.image.At(at), doc.image.At(at + 1), doc.image.At(at + 2)};
}

}  // namespace

// Qt Test runs each private slot as a test of its own. The class has no fields, so the tests do
// not depend on their order.
class VoiceCodesDialogTest : public QObject {
  Q_OBJECT
 private slots:
  void opensWithTheTextsAndTheFocusInMsb();
  void enterInABoxAcceptsTheDialogInThreeDigitForm();
  void onlyDigitsAreTyped();
  void pastedTextKeepsItsDigits();
  void enterPressesTheFocusedButtonAndTheFocusShows();
  void leavingABoxOutOfRangeShowsItsMessage();
  void okCancelAndCloseBox();
  void alreadyUsedReopensWithTheTextsJustEntered();
  void acceptedCodesReachVoiceAndEntry();
  void brokenFileIsRefusedWithoutReopening();
};

// Uses 128 for the program change because that is the highest value its box accepts, one more than
// the 127 of the two bank boxes.
void VoiceCodesDialogTest::opensWithTheTextsAndTheFocusInMsb() {
  Dialog d({"063", "001", "128"});
  QCOMPARE(d.frm.windowTitle(), QStringLiteral("MSB LSB PC"));
  QCOMPARE(d.frm.msbBox->text(), QStringLiteral("063"));
  QCOMPARE(d.frm.lsbBox->text(), QStringLiteral("001"));
  QCOMPARE(d.frm.pcBox->text(), QStringLiteral("128"));
  QVERIFY(d.frm.msbBox->hasFocus());
  // The text must be selected as well as focused: the boxes hold at most three characters, so a
  // first digit typed into a full, unselected box would be dropped. Later tests type straight into
  // this box and rely on it.
  QCOMPARE(d.frm.msbBox->selectedText(), QStringLiteral("063"));
  QStringList labels;
  // findChildren goes through the children in order, so this comparison fixes the order of the
  // labels too, and fails on any extra label.
  for (const QLabel* l : d.frm.findChildren<QLabel*>()) labels << l->text();
  QCOMPARE(labels, QStringList({"Bank MSB", "Bank LSB", "Program Change No."}));
  for (QLineEdit* box : {static_cast<QLineEdit*>(d.frm.msbBox), static_cast<QLineEdit*>(d.frm.lsbBox),
                         static_cast<QLineEdit*>(d.frm.pcBox)}) {
    QCOMPARE(box->maxLength(), 3);
    QCOMPARE(box->alignment(), Qt::AlignCenter);
  }
  // The buttons as the platform's style orders them: OK first on Windows and KDE, last on macOS
  // and GNOME.
  QCOMPARE(d.frm.cancelButton->text(), QStringLiteral("Cancel"));
  QCOMPARE(d.frm.okButton->text(), QStringLiteral("OK"));
  const int layout = d.frm.style()->styleHint(QStyle::SH_DialogButtonLayout, nullptr, &d.frm);
  const bool okFirst = layout == QDialogButtonBox::WinLayout || layout == QDialogButtonBox::KdeLayout;
  // Both positions are mapped to the dialog first, since x() alone is relative to whatever parent
  // widget holds the button.
  QCOMPARE(d.frm.okButton->mapTo(&d.frm, QPoint()).x() < d.frm.cancelButton->mapTo(&d.frm, QPoint()).x(), okFirst);
  // Every control whole inside the dialog, which is as large as its layout needs.
  QCOMPARE(d.frm.size(), d.frm.sizeHint());
  for (const QWidget* child : d.frm.findChildren<QWidget*>()) {
    if (child->isVisible())
      QVERIFY2(d.frm.rect().contains(QRect(child->mapTo(&d.frm, QPoint()), child->size())),
               qPrintable(child->objectName()));
  }
  // Tab: MSB, LSB, PC, then the buttons from the left.
  const QList<QWidget*> chain = TabChain(d.frm.msbBox);
  QList<QWidget*> expected{d.frm.msbBox, d.frm.lsbBox, d.frm.pcBox};
  expected << (okFirst ? QList<QWidget*>{d.frm.okButton, d.frm.cancelButton}
                       : QList<QWidget*>{d.frm.cancelButton, d.frm.okButton});
  QCOMPARE(chain, expected);
  // An empty answer passes; otherwise the returned text serves as the failure message.
  QVERIFY2(AgainstReading(chain).isEmpty(), qPrintable(AgainstReading(chain)));
}

// Enter in any box tests its range and accepts the dialog, as OK does.
void VoiceCodesDialogTest::enterInABoxAcceptsTheDialogInThreeDigitForm() {
  struct Case {
    // An index rather than a pointer, because the table is filled before the loop creates the
    // dialog that owns the boxes.
    int box;  // 0 MSB, 1 LSB, 2 PC
    Qt::Key key;
    const char* typed;
    CodeTexts texts;  // accepted; none typed in range: the dialog stays open
    const char* message;
  };
  // Both the main Return key and the keypad's Enter are covered. The refused values lie just
  // outside the ranges: 128 is one above the MSB's 127, and 0 is one below the PC's 1.
  const Case cases[] = {
      {0, Qt::Key_Return, "7", {"007", "000", "001"}, ""},
      {1, Qt::Key_Enter, "12", {"063", "012", "001"}, ""},
      {2, Qt::Key_Return, "128", {"063", "000", "128"}, ""},
      {0, Qt::Key_Return, "128", {}, "MSB must be in range 0 to 127"},
      {2, Qt::Key_Enter, "0", {}, "PC must be in range 1 to 128"},
  };
  for (const Case& c : cases) {
    Dialog d;
    CodeBoxEdit* box = std::array{d.frm.msbBox, d.frm.lsbBox, d.frm.pcBox}[static_cast<std::size_t>(c.box)];
    box->setFocus(Qt::TabFocusReason);
    // With the old text selected the typed digits replace it. Appended to a full "063" they would
    // be lost to the length limit.
    box->selectAll();
    QTest::keyClicks(box, c.typed);
    QTest::keyClick(box, c.key);
    // An empty message in the table marks a case that must be accepted.
    const bool accepted = c.message[0] == '\0';
    QCOMPARE(d.frm.isVisible(), !accepted);
    if (accepted) {
      QVERIFY(!d.frm.CodesCancelled());
      QCOMPARE(d.frm.Texts(), c.texts);
      QVERIFY(d.dialogs.messages.empty());
    } else {
      // TakeMessage also removes the message from the list, so a later check for an empty list
      // sees only newer ones.
      QCOMPARE(d.dialogs.TakeMessage(), QString::fromLatin1(c.message));
      QVERIFY(box->hasFocus());
    }
  }
}

void VoiceCodesDialogTest::onlyDigitsAreTyped() {
  Dialog d;
  // The first digit replaces the selected "063"; then the letters, signs and space are dropped one
  // by one, leaving 1, 2 and 3.
  QTest::keyClicks(d.frm.msbBox, "1a-2 .x3");
  QCOMPARE(d.frm.msbBox->text(), QStringLiteral("123"));
  QTest::keyClick(d.frm.msbBox, Qt::Key_Backspace);
  QCOMPARE(d.frm.msbBox->text(), QStringLiteral("12"));
  QTest::keyClicks(d.frm.msbBox, "45");  // three characters at most
  QCOMPARE(d.frm.msbBox->text(), QStringLiteral("124"));
}

// Runs each text through each way of pasting, with a new dialog every time so that the paste
// always meets a selected "063".
void VoiceCodesDialogTest::pastedTextKeepsItsDigits() {
  struct Case {
    const char* pasted;
    const char* text;  // right after the paste into the selected "063"
    const char* left;  // after leaving the box
  };
  const Case cases[] = {
      {"9x", "9", "009"},
      {"x12345", "123", "123"},  // its digits, then the three-character limit
      {"abc", "063", "063"},     // nothing to take: the box stays as it was
  };
  for (const PasteWay way : kPasteWays) {
    for (const Case& c : cases) {
      Dialog d;
      QVERIFY(d.frm.msbBox->hasFocus());
      QVERIFY2(Paste(d.frm.msbBox, way, QString::fromLatin1(c.pasted)), Name(way));
      QVERIFY2(d.frm.msbBox->text() == QString::fromLatin1(c.text),
               qPrintable(QStringLiteral("%1, %2: %3").arg(Name(way), c.pasted, d.frm.msbBox->text())));
      QVERIFY2(d.frm.msbBox->hasFocus(), Name(way));
      // Leaving the box is what pads the text: "9" stays one digit after the paste and becomes
      // "009" here. The values 9, 123 and 63 are all in range, so no message may follow.
      QTest::keyClick(d.frm.msbBox, Qt::Key_Tab);
      QCOMPARE(d.frm.msbBox->text(), QString::fromLatin1(c.left));
      QVERIFY(d.dialogs.messages.empty());
    }
  }
}

// Enter on a button reached by Tab presses it; the focus is drawn on it.
void VoiceCodesDialogTest::enterPressesTheFocusedButtonAndTheFocusShows() {
  struct Case {
    Qt::Key key;
    bool cancel;  // Tab on to Cancel rather than OK
  };
  const Case cases[] = {{Qt::Key_Return, false}, {Qt::Key_Enter, false}, {Qt::Key_Return, true}, {Qt::Key_Enter, true}};
  for (const Case& c : cases) {
    Dialog d;
    // A changed value lets the check after OK tell the entered text from the opening one; leaving
    // the box by Tab turns it into "005".
    QTest::keyClicks(d.frm.msbBox, "5");
    QPushButton* pressed = c.cancel ? d.frm.cancelButton : d.frm.okButton;
    // Taken while the focus is still in the MSB box, as the picture to compare with once the
    // button has the focus.
    const QImage before = pressed->grab().toImage();
    // The farther button is four steps from the MSB box: LSB, PC, first button, second button. The
    // bound of five ends the loop if the focus never arrives. Each key goes to the widget that has
    // the focus at that moment.
    for (int i = 0; i < 5 && !pressed->hasFocus(); ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(pressed->hasFocus());
    QVERIFY(d.frm.isVisible());
    QVERIFY(pressed->grab().toImage() != before);  // the focus is drawn on the button
    QTest::keyClick(pressed, c.key);
    QVERIFY(!d.frm.isVisible());
    QCOMPARE(d.frm.CodesCancelled(), c.cancel);
    if (!c.cancel) QCOMPARE(d.frm.Texts(), (CodeTexts{"005", "000", "001"}));
  }
}

// One dialog serves all the cases, so each case must end with a valid value in its box; otherwise
// the next box could not take the focus cleanly and the final OK would be refused.
void VoiceCodesDialogTest::leavingABoxOutOfRangeShowsItsMessage() {
  Dialog d;
  struct Case {
    CodeBoxEdit* box;
    const char* typed;
    const char* shown;
    const char* message;
  };
  // The empty PC box is the odd case: it is filled up to "000" on leaving, and that 0 is then
  // below the range that starts at 1.
  const Case cases[] = {
      {d.frm.msbBox, "128", "128", "MSB must be in range 0 to 127"},
      {d.frm.lsbBox, "200", "200", "LSB must be in range 0 to 127"},
      {d.frm.pcBox, "", "000", "PC must be in range 1 to 128"},
      {d.frm.pcBox, "129", "129", "PC must be in range 1 to 128"},
  };
  for (const Case& c : cases) {
    c.box->setFocus(Qt::TabFocusReason);
    c.box->selectAll();
    // Typing an empty string would leave the selected text in place, so the box is emptied by a
    // key of its own.
    QTest::keyClick(c.box, Qt::Key_Delete);
    QTest::keyClicks(c.box, c.typed);
    QTest::keyClick(c.box, Qt::Key_Tab);
    QCOMPARE(c.box->text(), QString::fromLatin1(c.shown));
    // One attempt to leave gives exactly one message, even though the focus goes back to the box.
    QCOMPARE(d.dialogs.messages.size(), std::size_t{1});
    QCOMPARE(d.dialogs.messages[0].icon, MessageIcon::None);
    QCOMPARE(d.dialogs.TakeMessage(), QString::fromLatin1(c.message));
    QVERIFY(c.box->hasFocus());
    // A click on OK while the value is wrong leaves the dialog open.
    QTest::mouseClick(d.frm.okButton, Qt::LeftButton);
    QVERIFY(d.frm.isVisible());
    QCOMPARE(d.dialogs.TakeMessage(), QString::fromLatin1(c.message));
    // 1 is valid in all three boxes, so the same correction works for each case, and the silent
    // Tab shows that the box can be left again.
    c.box->selectAll();
    QTest::keyClicks(c.box, "1");
    QTest::keyClick(c.box, Qt::Key_Tab);
    QCOMPARE(c.box->text(), QStringLiteral("001"));
    QVERIFY(d.dialogs.messages.empty());
  }
  QTest::mouseClick(d.frm.okButton, Qt::LeftButton);
  QVERIFY(!d.frm.isVisible());
  QVERIFY(!d.frm.CodesCancelled());
  QCOMPARE(d.frm.Texts(), (CodeTexts{"001", "001", "001"}));
}

void VoiceCodesDialogTest::okCancelAndCloseBox() {
  {
    Dialog d;  // OK with boxes never entered: the texts pass unchanged
    QTest::mouseClick(d.frm.okButton, Qt::LeftButton);
    QVERIFY(!d.frm.CodesCancelled());
    QCOMPARE(d.frm.Texts(), (CodeTexts{"063", "000", "001"}));
  }
  {
    Dialog d;
    // An entered value must not turn Cancel into an acceptance.
    QTest::keyClicks(d.frm.msbBox, "5");
    QTest::mouseClick(d.frm.cancelButton, Qt::LeftButton);
    QVERIFY(!d.frm.isVisible());
    QVERIFY(d.frm.CodesCancelled());
  }
  {
    Dialog d;
    QTest::keyClicks(d.frm.msbBox, "999");  // out of range, then the close box
    // close() sends the same close event as the window's close box. Closing counts as cancelling
    // and must not insist on a valid value, so 999 brings no message.
    d.frm.close();
    QVERIFY(!d.frm.isVisible());
    QVERIFY(d.frm.CodesCancelled());
    QVERIFY(d.dialogs.messages.empty());
  }
}

// The last number given for a voice is one less than the program change shown, so B with 0, 0, 1
// opens as 000, 000, 002.
void VoiceCodesDialogTest::alreadyUsedReopensWithTheTextsJustEntered() {
  Window win;
  win.open(0, VoicesFile({{"A", 0, 0, 0}, {"B", 0, 0, 1}}), QStringLiteral("a.yep"));
  win.open(1, VoicesFile({{"C", 0, 1, 0}}), QStringLiteral("c.yep"));
  // A copy of the document, not a reference, so that it still holds the old state when compared at
  // the end.
  const Document before = win.w->PaneDocument(0);
  Click(win.list(0), 1);
  std::vector<QString> opened;
  int round = 0;
  // Round 1: B to 0, 0, 1 (A's codes), Enter in the box. Round 2: the dialog shows those texts; Cancel.
  std::function<void()> drive = [&] {
    // The click on the button does not return while the modal dialog is open, so this function has
    // to run from the dialog's own event loop, queued by a timer before the click.
    auto* frm = qobject_cast<VoiceCodesDialog*>(QApplication::activeModalWidget());
    if (frm == nullptr || !Activate(frm)) return;
    const CodeTexts texts = frm->Texts();
    opened.push_back(QString::fromStdString(texts.msb + texts.lsb + texts.pc));
    if (round++ == 0) {
      // A QLineEdit selects its text when the focus comes with the Tab reason, so the "1" typed
      // next replaces "002".
      frm->pcBox->setFocus(Qt::TabFocusReason);
      QTest::keyClicks(frm->pcBox, "1");
      QTimer::singleShot(0, drive);
      QTest::keyClick(frm->pcBox, Qt::Key_Return);
    } else {
      QTest::mouseClick(frm->cancelButton, Qt::LeftButton);
    }
  };
  QTimer::singleShot(0, drive);
  QTest::mouseClick(win.w->voiceCodesButton, Qt::LeftButton);
  // Each string is the three texts joined: 000, 000, 002 at the first opening, and 000, 000, 001
  // after the refusal, which shows that the entered texts were kept rather than the voice's own.
  QCOMPARE(opened, (std::vector<QString>{"000000002", "000000001"}));
  QCOMPARE(win.dialogs.messages.size(), std::size_t{1});
  QCOMPARE(win.dialogs.messages[0].icon, MessageIcon::Warning);
  QCOMPARE(win.dialogs.TakeMessage(), QStringLiteral("Already Used."));
  QVERIFY(win.w->PaneDocument(0) == before);
}

void VoiceCodesDialogTest::acceptedCodesReachVoiceAndEntry() {
  Window win;
  win.open(0, VoicesFile({{"A", 0, 0, 0}, {"B", 0, 0, 1}}));
  win.open(1, VoicesFile({{"C", 0, 1, 0}}), QStringLiteral("c.yep"));
  Click(win.list(0), 1);
  // B to 0, 1, 1: free in its own file, although the other pane's voice carries it.
  QTimer::singleShot(0, [&] {
    auto* frm = qobject_cast<VoiceCodesDialog*>(QApplication::activeModalWidget());
    if (frm == nullptr || !Activate(frm)) return;
    frm->lsbBox->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(frm->lsbBox, "1");
    QTest::keyClick(frm->lsbBox, Qt::Key_Tab);
    // The Tab before this moved the focus to the PC box with its text selected, so these digits
    // replace 002.
    QTest::keyClicks(frm->pcBox, "001");
    frm->okButton->setFocus(Qt::TabFocusReason);
    QTest::keyClick(frm->okButton, Qt::Key_Space);
  });
  QTest::mouseClick(win.w->voiceCodesButton, Qt::LeftButton);
  QVERIFY(win.dialogs.messages.empty());
  const Document& doc = win.w->PaneDocument(0);
  // The program change entered as 001 is stored as 0. Voice 1 is checked next to show that the
  // edit reached B alone.
  QCOMPARE(VoiceCodes(doc, 2), (std::array<Byte, 3>{0, 1, 0}));
  QCOMPARE(VoiceCodes(doc, 1), (std::array<Byte, 3>{0, 0, 0}));
  // B went from 0, 0, 1 to 0, 1, 0, so the two bytes checked here both had to change. The MSB was
  // 0 before and after and would prove nothing.
  const Pos entry = doc.index.EntryPos(2) + 33;
  QCOMPARE(doc.image.At(entry + 1), Byte{1});
  QCOMPARE(doc.image.At(entry + 2), Byte{0});
}

// The new MSB 9 clashes with no other voice, so the refusal must come from the state of the file.
// Unlike a clash of codes, it must not open the dialog again, since other codes would not help.
void VoiceCodesDialogTest::brokenFileIsRefusedWithoutReopening() {
  quorvan::test::TestFile file;
  file.voices.push_back({"A", 0, 0, 0, {}});
  file.entries.push_back({0, 0, 0, {7}, 4, 0});  // plays wave 7 of a file without waves
  Window win;
  win.open(0, quorvan::test::BuildFile(file));
  const Document before = win.w->PaneDocument(0);
  Click(win.list(0), 0);
  int opened = 0;
  std::function<void()> drive = [&] {
    auto* frm = qobject_cast<VoiceCodesDialog*>(QApplication::activeModalWidget());
    if (frm == nullptr || !Activate(frm)) return;
    ++opened;
    frm->msbBox->selectAll();
    QTest::keyClicks(frm->msbBox, "9");
    QTimer::singleShot(0, drive);  // closes a second opening, should one come
    QTest::keyClick(frm->msbBox, Qt::Key_Return);
  };
  QTimer::singleShot(0, drive);
  QTest::mouseClick(win.w->voiceCodesButton, Qt::LeftButton);
  // Runs the second call still waiting in the queue. With no dialog open it returns before
  // counting. It must run before the test ends, because it refers to local variables of this
  // function.
  QCoreApplication::processEvents();
  QCOMPARE(opened, 1);
  QCOMPARE(win.dialogs.messages.size(), std::size_t{1});
  QCOMPARE(win.dialogs.messages[0].icon, MessageIcon::Warning);
  QVERIFY(!win.dialogs.messages[0].text.isEmpty());
  QVERIFY(win.dialogs.messages[0].text != QStringLiteral("Already Used."));
  QVERIFY(win.w->PaneDocument(0) == before);
}

// Creates the application object and runs the slots. The moc include that follows is needed
// because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(VoiceCodesDialogTest)
#include "VoiceCodesDialogTest.moc"
