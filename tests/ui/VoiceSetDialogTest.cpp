// The voice set editor through its real controls, and its command in the main window.
#include <cstring>

#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QTest>

#include "VoiceSetDialog.h"
#include "WindowFixture.h"
#include "editors/DspTypeTable.h"

using namespace quorvan;
using namespace quorvan::ui;
using namespace quorvan::ui::test;

namespace {

// Checks the voice set editor at two levels. Editor shows the dialog over a state of its own, for
// checks on single controls and on the bytes that closing the state gives; EditInWindow runs the
// F4 command on a one-voice file and reads the voice's bytes back, for checks on what reaches the
// file and the undo history. Both start from a 96-byte block, usually the one made by Block(). The
// constants here are row indexes into the dialog's arrays of controls, whereas those of the same
// name in vsb are byte offsets in the block, so the two must not be mixed.
constexpr std::size_t kMainVolume = 0, kDspDepth = 3, kVibratoDepth = 14;

// Bytes not set here stay 0. The vibrato bytes are stored with an offset of 64, so 70, 60 and 64
// show as 6, -4 and 0.
VoiceSetBlock Block() {
  VoiceSetBlock block{};
  const char name[] = "Grand Piano";
  // The -1 leaves out the literal's terminating zero: 11 characters are copied.
  std::copy(name, name + sizeof name - 1, block.begin());
  block[vsb::kMainVolume] = 100;
  block[vsb::kReverbDepth] = 127;
  block[vsb::kDspDepth] = 64;
  block[vsb::kVibratoSpeed] = 70;
  block[vsb::kVibratoDepth] = 60;
  block[vsb::kVibratoDelay] = 64;
  block[vsb::kDspSwitch] = 1;
  block[vsb::kDspTypeMsb] = 0x40;  // THRU
  return block;
}

// The dialog works on `state`, so a test can pass that to CloseVoiceSet after using the controls.
// `state` must stay declared before `frm`: members are built in that order, and the dialog is
// built from it.
struct Editor {
  VoiceSetState state;
  VoiceSetDialog frm;
  explicit Editor(const VoiceSetBlock& block = Block()) : state(OpenVoiceSet(block)), frm(state) {
    frm.show();
    // QVERIFY would only return from this constructor and let the test go on; qFatal ends the run.
    // Without an active window the focus and key checks mean nothing.
    if (!Activate(&frm)) qFatal("editor not active");
  }
  // Gives row i's text box the focus (its text then is all selected) and types `keys`.
  void type(std::size_t i, const char* keys) {
    // A box that already has the focus gets no focus event, so a second call does not select its
    // text again; the keys then go in at the caret or over whatever is still selected.
    frm.valueBoxes[i]->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(frm.valueBoxes[i], keys);
  }
  QString text(std::size_t i) const { return frm.valueBoxes[i]->text(); }
  int slider(std::size_t i) const { return frm.sliders[i]->value(); }
  // A scroll bar's value falls when its upper arrow is clicked, so it holds the row's value
  // negated: a row at 100 has its bar at -100.
  int spin(std::size_t i) const { return -frm.spinButtons[i]->value(); }
};

// How the editor is left.
enum class Leave { Ok, CancelButton, Escape, CloseBox };

// Runs F4 in the window on voice 1 of a file holding `block`, with `inside` acting on the
// open editor before it is left by `leave`; returns the voice's 96 bytes afterwards.
VoiceSetBlock EditInWindow(const VoiceSetBlock& block, const std::function<void(VoiceSetDialog*)>& inside,
                           QString* title = nullptr, Leave leave = Leave::Ok, std::size_t* steps = nullptr) {
  Window win;
  quorvan::test::TestFile file;
  quorvan::test::TestVoice voice{"", 0, 0, 0, {}};
  for (std::size_t i = 0; i < block.size(); ++i) voice.bytes[i] = block[i];
  file.voices.push_back(voice);
  file.entries.push_back({0, 0, 0, {}, 4, 0});
  win.open(0, quorvan::test::BuildFile(file));
  win.list(0)->setFocus(Qt::TabFocusReason);
  // Taken before the editor opens, to compare with the length afterwards: the block is rewritten
  // in place.
  const std::size_t length = win.w->PaneDocument(0).image.Length();
  // WhileModal runs the second function, which opens the dialog, and hands the open dialog to the
  // first; its result is the dialog's title.
  const QString shown = WhileModal(
      [&](QWidget* modal) {
        auto* frm = qobject_cast<VoiceSetDialog*>(modal);
        // Returning here leaves the bytes as they were, so a test that expects a change will fail.
        if (frm == nullptr || !Activate(frm)) return;
        if (inside) inside(frm);
        switch (leave) {
          case Leave::Ok:
            QTest::mouseClick(frm->okButton, Qt::LeftButton);
            break;
          case Leave::CancelButton:
            QTest::mouseClick(frm->cancelButton, Qt::LeftButton);
            break;
          case Leave::Escape:
            // The key goes to the control with the focus, as a real one would, so a control that
            // swallowed Escape would be noticed.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            break;
          case Leave::CloseBox:
            break;  // WhileModal closes it
        }
      },
      [&] { QTest::keyRelease(win.list(0), Qt::Key_F4); });
  if (title != nullptr) *title = shown;
  if (steps != nullptr) *steps = win.w->History().UndoSteps();
  // QVERIFY contains a plain `return;`, which does not compile in a function that returns a value.
  if (win.w->PaneDocument(0).image.Length() != length) qFatal("the editor changed the file length");
  return ReadVoiceSetBlock(win.w->PaneDocument(0), 1);
}

}  // namespace

// Each slot makes its own editor or window, so none relies on edits made by another.
class VoiceSetDialogTest : public QObject {
  Q_OBJECT
 private slots:
  void opensWithEveryRowInStep();
  void closingUntouchedWritesTheSameBytes();
  void cancelEscapeAndTheCloseBoxWriteNothing();
  void fitsALowScreenWithItsControlsWhole();
  void outOfRangeBytesShowClampedAndStayUnlessTouched();
  void vibratoBoxTakesALoneMinus();
  void mainVolumeBoxRefusesWhatCannotBeAValue();
  void emptiedBoxFollowsTheRowRange();
  void valueBoxesShowTheirTextWhole();
  void pastedTextFollowsTheTypingRules();
  void dspTypeListShowsTwentyRowsAndScrolls();
  void arrowKeysStepInsideTheRange();
  void spinButtonAndSliderKeepTheRowInStep();
  void pickedDspTypeAndOptionsAreWrittenOnClose();
  void unknownDspTypeIsKept();
};

void VoiceSetDialogTest::opensWithEveryRowInStep() {
  Editor e;
  QCOMPARE(e.frm.windowTitle(), QStringLiteral("Voice Set - Grand Piano"));
  // Slider, spin button and text box are three views of one value and must agree from the start,
  // before any signal from an edit has linked them.
  for (std::size_t i = 0; i < kVoiceSetRowCount; ++i) {
    const VoiceSetRow& row = VoiceSetRows()[i];
    QCOMPARE(e.frm.sliders[i]->minimum(), row.min);
    QCOMPARE(e.frm.sliders[i]->maximum(), row.max);
    QCOMPARE(e.frm.sliders[i]->singleStep(), 1);
    QCOMPARE(e.frm.sliders[i]->pageStep(), 5);
    QCOMPARE(e.spin(i), e.slider(i));
    QCOMPARE(e.text(i), QString::number(e.slider(i)));
  }
  QCOMPARE(e.slider(kMainVolume), 100);
  QCOMPARE(e.slider(1), 127);
  // 60 - 64 = -4. In the block the speed byte comes before the depth byte, but the depth row comes
  // first in the dialog.
  QCOMPARE(e.slider(kVibratoDepth), -4);     // byte 37
  QCOMPARE(e.slider(kVibratoDepth + 1), 6);  // speed, byte 36
  QCOMPARE(e.slider(kVibratoDepth + 2), 0);  // delay, byte 38
  QCOMPARE(e.frm.dspTypeBox->count(), 239);
  QCOMPARE(e.frm.dspTypeBox->currentText(), QStringLiteral("THRU"));
  QVERIFY(!e.frm.dspTypeBox->isEditable());
  // Index 0 of this pair is On, which stands for byte 1. For the mono/poly pair index 0 stands for
  // byte 0, so the two pairs map the opposite way.
  QVERIFY(e.frm.dspSwitch[0]->isChecked());
  QVERIFY(e.frm.monoPoly[0]->isChecked());
  QCOMPARE(e.frm.dspSwitch[0]->text(), QStringLiteral("On"));
  QCOMPARE(e.frm.monoPoly[1]->text(), QStringLiteral("Poly"));
}

// Shows that bytes without a control survive the round trip, and that the two switch bytes are the
// only ones an untouched close may change.
void VoiceSetDialogTest::closingUntouchedWritesTheSameBytes() {
  VoiceSetBlock block = Block();
  for (std::size_t i = 0; i < block.size(); ++i) {
    // Leaves the 16 name bytes alone and gives every zero byte after them a value that is not
    // zero, so that a byte lost on the way shows up. Byte 20, if zero, becomes 140 % 128 = 12.
    // Bytes already set by Block() keep their values.
    if (i >= 16) block[i] = static_cast<Byte>(block[i] == 0 ? i * 7 % 128 : block[i]);
  }
  block[vsb::kDspSwitch] = 5;
  block[vsb::kMonoPolyFlag] = 5;
  QString title;
  const VoiceSetBlock after = EditInWindow(block, {}, &title);
  QVERIFY(title.startsWith(QStringLiteral("Voice Set - Grand Piano")));
  VoiceSetBlock expected = block;
  // Any switch byte other than 0 reads as set and is written back as 1, so both 5s become 1.
  expected[vsb::kDspSwitch] = 1;
  expected[vsb::kMonoPolyFlag] = 1;
  QCOMPARE(after, expected);
}

// Left without OK, the editor writes nothing: not the rows moved, not the close step's 0 or 1
// for a switch byte of 5; no step to undo.
void VoiceSetDialogTest::cancelEscapeAndTheCloseBoxWriteNothing() {
  VoiceSetBlock block = Block();
  block[vsb::kDspSwitch] = 5;
  for (const Leave leave : {Leave::CancelButton, Leave::Escape, Leave::CloseBox}) {
    // Starts at 1 so that the 0 checked below must come from the run itself.
    std::size_t steps = 1;
    const VoiceSetBlock after = EditInWindow(
        block,
        [](VoiceSetDialog* frm) {
          frm->sliders[kMainVolume]->setValue(20);
          frm->monoPoly[1]->click();
        },
        nullptr, leave, &steps);
    QVERIFY2(after == block, qPrintable(QString::number(static_cast<int>(leave))));
    QCOMPARE(steps, std::size_t{0});
  }
  // The counterpart: the same slider move left by OK does write its byte, and as a single undo
  // step. Without it the checks above would also pass if the edits had no effect at all.
  std::size_t steps = 0;
  const VoiceSetBlock after = EditInWindow(
      block, [](VoiceSetDialog* frm) { frm->sliders[kMainVolume]->setValue(20); }, nullptr, Leave::Ok, &steps);
  QCOMPARE(after[vsb::kMainVolume], Byte{20});
  QCOMPARE(steps, std::size_t{1});
}

// Laid out by its fonts: every control whole inside the window, which leaves room for its
// frame on a screen of 800 x 500 (1600 x 1000 at scale 2).
void VoiceSetDialogTest::fitsALowScreenWithItsControlsWhole() {
  Editor e;
  QCOMPARE(e.frm.size(), e.frm.sizeHint());
  // Leaves 20 pixels across and 40 down for the window frame.
  QVERIFY2(e.frm.width() <= 780 && e.frm.height() <= 460,
           qPrintable(QStringLiteral("%1 x %2").arg(e.frm.width()).arg(e.frm.height())));
  QList<QRect> taken;
  for (QWidget* child : e.frm.findChildren<QWidget*>()) {
    // Group boxes enclose other controls, and names starting with "qt_" belong to parts that Qt
    // makes inside its own widgets.
    if (!child->isVisible() || qobject_cast<QGroupBox*>(child) != nullptr ||
        child->objectName().startsWith(QStringLiteral("qt_")))
      continue;
    // A child's position is relative to its parent, so it is mapped to the dialog before the
    // comparison.
    const QRect place(child->mapTo(&e.frm, QPoint()), child->size());
    QVERIFY2(e.frm.rect().contains(place), qPrintable(child->objectName()));
  }
  for (std::size_t i = 0; i < kVoiceSetRowCount; ++i) {
    for (const QWidget* control :
         {static_cast<QWidget*>(e.frm.valueBoxes[i]), static_cast<QWidget*>(e.frm.spinButtons[i]),
          static_cast<QWidget*>(e.frm.sliders[i])}) {
      const QRect place(control->mapTo(&e.frm, QPoint()), control->size());
      // Each control is compared with those placed before it, which covers every pair once.
      for (const QRect& other : taken) QVERIFY2(!place.intersects(other), qPrintable(control->objectName()));
      taken << place;
    }
  }
}

// The limits apply to what is shown, not to what is stored: 200 shows as 127, 130 - 64 = 66 shows
// as 63, and 0 in a row that starts at 1 shows as 1. A row's byte is rewritten only once that row
// is edited.
void VoiceSetDialogTest::outOfRangeBytesShowClampedAndStayUnlessTouched() {
  VoiceSetBlock block = Block();
  block[vsb::kMainVolume] = 200;
  block[vsb::kVibratoDepth] = 130;
  block[vsb::kDspDepth] = 0;
  {
    Editor e(block);
    QCOMPARE(e.slider(kMainVolume), 127);
    QCOMPARE(e.text(kMainVolume), QStringLiteral("127"));
    QCOMPARE(e.slider(kVibratoDepth), 63);
    QCOMPARE(e.slider(kDspDepth), 1);
  }
  const VoiceSetBlock after = EditInWindow(block, [](VoiceSetDialog* frm) {
    frm->sliders[kDspDepth]->setFocus();
    // The step starts from the shown 1, not from the stored 0, so the byte becomes 2.
    QTest::keyClick(frm->sliders[kDspDepth], Qt::Key_Right);  // touches DSP Depth only
  });
  QCOMPARE(after[vsb::kMainVolume], Byte{200});
  QCOMPARE(after[vsb::kVibratoDepth], Byte{130});
  QCOMPARE(after[vsb::kDspDepth], Byte{2});
}

// A minus sign alone is not a number yet, but it must be accepted or no negative value could be
// typed. Until a digit follows, the slider keeps its last value.
void VoiceSetDialogTest::vibratoBoxTakesALoneMinus() {
  Editor e;
  e.type(kVibratoDepth, "-");
  QCOMPARE(e.text(kVibratoDepth), QStringLiteral("-"));
  QCOMPARE(e.slider(kVibratoDepth), -4);
  QTest::keyClicks(e.frm.valueBoxes[kVibratoDepth], "0");  // "-0" is refused
  QCOMPARE(e.text(kVibratoDepth), QStringLiteral("-"));
  QTest::keyClicks(e.frm.valueBoxes[kVibratoDepth], "5");
  QCOMPARE(e.text(kVibratoDepth), QStringLiteral("-5"));
  QCOMPARE(e.slider(kVibratoDepth), -5);
  QCOMPARE(e.spin(kVibratoDepth), -5);
  QTest::keyClicks(e.frm.valueBoxes[kVibratoDepth], "9");  // -59 fits, then -590 does not
  QTest::keyClicks(e.frm.valueBoxes[kVibratoDepth], "0");
  QCOMPARE(e.text(kVibratoDepth), QStringLiteral("-59"));
  // -59 + 64 = 5. The refused last digit left no trace in the state.
  QCOMPARE(CloseVoiceSet(e.state)[vsb::kVibratoDepth], Byte{5});
}

void VoiceSetDialogTest::mainVolumeBoxRefusesWhatCannotBeAValue() {
  Editor e;
  e.type(kMainVolume, "-");
  QCOMPARE(e.text(kMainVolume), QStringLiteral("100"));  // refused: the selection stays
  // The text is still selected, so "1" replaces it and "2" gives 12; the "8" would make 128, above
  // the row's 127, and is refused.
  e.type(kMainVolume, "128");
  QCOMPARE(e.text(kMainVolume), QStringLiteral("12"));
  QCOMPARE(e.slider(kMainVolume), 12);
  // The caret now stands after "12" with nothing selected, and each of the three characters is
  // refused in turn.
  e.type(kMainVolume, "a+ ");
  QCOMPARE(e.text(kMainVolume), QStringLiteral("12"));
  e.frm.valueBoxes[kMainVolume]->selectAll();
  QTest::keyClick(e.frm.valueBoxes[kMainVolume], Qt::Key_Backspace);
  // Leading zeros are accepted and stay in the box as typed; only the value counts against the
  // range.
  QTest::keyClicks(e.frm.valueBoxes[kMainVolume], "0000");
  QCOMPARE(e.text(kMainVolume), QStringLiteral("0000"));
  QCOMPARE(e.slider(kMainVolume), 0);
}

// An empty box counts as 0 where the row's range includes 0. DSP Depth starts at 1, so there the
// slider keeps its 64 while the box stays empty.
void VoiceSetDialogTest::emptiedBoxFollowsTheRowRange() {
  Editor e;
  e.frm.valueBoxes[kMainVolume]->setFocus();
  QTest::keyClick(e.frm.valueBoxes[kMainVolume], Qt::Key_Delete);  // the whole text was selected
  QCOMPARE(e.slider(kMainVolume), 0);
  e.frm.valueBoxes[kDspDepth]->setFocus();
  QTest::keyClick(e.frm.valueBoxes[kDspDepth], Qt::Key_Delete);
  QCOMPARE(e.text(kDspDepth), QString());
  QCOMPARE(e.slider(kDspDepth), 64);
}

// Qt scrolls a box's text to keep the caret in sight: the text shows whole when the box
// looks the same with the caret at either end, and it is clear of the frame when its dark
// pixels keep away from the box's edges.
void VoiceSetDialogTest::valueBoxesShowTheirTextWhole() {
  Editor e;
  // The longest run of digits a box takes, a plain maximum and a negative value with its sign.
  for (const char* text : {"0000", "127", "-64"}) {
    for (std::size_t i = 0; i < kVoiceSetRowCount; ++i) {
      QLineEdit* box = e.frm.valueBoxes[i];
      // Without the focus no caret is painted, so the two pictures can differ only if the text has
      // scrolled.
      box->clearFocus();
      box->setText(QString());
      const QImage empty = box->grab().toImage();
      box->setText(QString::fromLatin1(text));
      box->setCursorPosition(0);
      const QImage atStart = box->grab().toImage();
      box->setCursorPosition(static_cast<int>(std::strlen(text)));
      const QImage atEnd = box->grab().toImage();
      // Two blank pictures would also be equal, so the text must first be seen to change the box.
      QVERIFY(atStart != empty);
      QVERIFY2(atEnd == atStart, qPrintable(QStringLiteral("row %1 scrolls \"%2\"").arg(i).arg(text)));
      // Both start beyond the opposite edge, so that the first dark pixel sets them both.
      int left = atEnd.width(), right = -1;
      for (int y = 0; y < atEnd.height(); ++y) {
        for (int x = 0; x < atEnd.width(); ++x) {
          if (qGray(atEnd.pixel(x, y)) >= 96) continue;  // the frame is lighter than the digits
          left = std::min(left, x);
          right = std::max(right, x);
        }
      }
      // Keeps four pixel columns free on either side: 0 to 3 on the left, and the last four on the
      // right, hence width - 5.
      QVERIFY2(left >= 4 && right <= atEnd.width() - 5, qPrintable(QStringLiteral("row %1, \"%2\": ink %3..%4 of %5")
                                                                       .arg(i)
                                                                       .arg(text)
                                                                       .arg(left)
                                                                       .arg(right)
                                                                       .arg(atEnd.width())));
    }
  }
}

// A paste lets through what typing its characters one by one would, and moves the slider.
void VoiceSetDialogTest::pastedTextFollowsTheTypingRules() {
  // `row` picks the text box. `slider` is the value expected afterwards in both the slider and the
  // spin button.
  struct Case {
    std::size_t row;
    const char* pasted;
    const char* text;  // after the paste over the selected text
    int slider;
  };
  // Characters are taken one by one and the refused ones dropped: "12abc" leaves "12", and "128"
  // loses its 8 because 128 exceeds 127. The selection is replaced only if something is taken,
  // which is why "abc" leaves "100" in place.
  const Case cases[] = {
      {kVibratoDepth, "12abc", "12", 12},
      {kVibratoDepth, "-0", "-", -4},  // "-" stands, the slider keeps its value
      {kMainVolume, "128", "12", 12},
      {kMainVolume, "abc", "100", 100},  // nothing taken: the text and the slider stay
  };
  for (const PasteWay way : kPasteWays) {
    for (const Case& c : cases) {
      // A new editor for each case, since the expected values assume the ones from Block().
      Editor e;
      QLineEdit* box = e.frm.valueBoxes[c.row];
      box->setFocus(Qt::TabFocusReason);
      // The paste has to replace the old text; without a selection it would be inserted beside it
      // and the expected texts would not hold.
      QVERIFY(box->hasSelectedText());
      QVERIFY2(Paste(box, way, QString::fromLatin1(c.pasted)), Name(way));
      QVERIFY2(box->text() == QString::fromLatin1(c.text),
               qPrintable(QStringLiteral("%1, %2: %3").arg(Name(way), c.pasted, box->text())));
      QCOMPARE(e.slider(c.row), c.slider);
      QCOMPARE(e.spin(c.row), c.slider);
    }
  }
}

void VoiceSetDialogTest::dspTypeListShowsTwentyRowsAndScrolls() {
  Editor e;
  e.frm.dspTypeBox->setFocus();
  QTest::keyClick(e.frm.dspTypeBox, Qt::Key_F4);  // opens the list
  QAbstractItemView* view = e.frm.dspTypeBox->view();
  QVERIFY(view->isVisible());
  // Whole rows only, as the integer division drops a part of one. The check allows 18 to 20,
  // because the popup's height also depends on the style's margins.
  const int rows = view->viewport()->height() / view->sizeHintForRow(0);
  QVERIFY2(rows >= 18 && rows <= 20, qPrintable(QString::number(rows)));
  QVERIFY(view->verticalScrollBar()->isVisible());
  QVERIFY(view->window()->height() < e.frm.height());
  // The selected type, the last of the list, is in sight.
  QVERIFY(view->viewport()->rect().contains(view->visualRect(view->currentIndex())));
  QCOMPARE(view->currentIndex().data().toString(), QStringLiteral("THRU"));
  // The list is a popup window of its own, so it is closed before the editor goes away.
  e.frm.dspTypeBox->hidePopup();
}

void VoiceSetDialogTest::arrowKeysStepInsideTheRange() {
  Editor e;
  QLineEdit* reverb = e.frm.valueBoxes[1];  // at its maximum, 127
  reverb->setFocus();
  // At the limit the key does nothing: the value neither passes 127 nor wraps round to the
  // minimum.
  QTest::keyClick(reverb, Qt::Key_Up);
  QCOMPARE(e.slider(1), 127);
  QTest::keyClick(reverb, Qt::Key_Down);
  QCOMPARE(e.slider(1), 126);
  QCOMPARE(reverb->text(), QStringLiteral("126"));
  QCOMPARE(reverb->selectedText(), QStringLiteral("126"));  // after the key's release
  QLineEdit* chorus = e.frm.valueBoxes[2];                  // at its minimum, 0
  chorus->setFocus();
  QTest::keyClick(chorus, Qt::Key_Down);
  QCOMPARE(e.slider(2), 0);
  QTest::keyClick(chorus, Qt::Key_Up);
  QCOMPARE(e.slider(2), 1);
}

void VoiceSetDialogTest::spinButtonAndSliderKeepTheRowInStep() {
  Editor e;
  QScrollBar* spin = e.frm.spinButtons[kMainVolume];
  // Two pixels below the top edge lies within the upper arrow. The click takes the bar from -100
  // to -101, which is 101 for the row.
  QTest::mouseClick(spin, Qt::LeftButton, {}, QPoint(spin->width() / 2, 2));  // upper arrow
  QCOMPARE(e.slider(kMainVolume), 101);
  QCOMPARE(e.text(kMainVolume), QStringLiteral("101"));
  // Two clicks on the lower arrow: 101, 100, 99.
  QTest::mouseClick(spin, Qt::LeftButton, {}, QPoint(spin->width() / 2, spin->height() - 2));
  QTest::mouseClick(spin, Qt::LeftButton, {}, QPoint(spin->width() / 2, spin->height() - 2));
  QCOMPARE(e.slider(kMainVolume), 99);
  QSlider* slider = e.frm.sliders[kVibratoDepth];
  slider->setFocus();
  // One page is 5 steps, so -4 becomes 1, crossing zero.
  QTest::keyClick(slider, Qt::Key_PageUp);
  QCOMPARE(e.text(kVibratoDepth), QStringLiteral("1"));
  QCOMPARE(e.spin(kVibratoDepth), 1);
  // Dragging the thumb reports every value on the way.
  slider->setSliderDown(true);
  slider->setSliderPosition(-30);
  QCOMPARE(e.text(kVibratoDepth), QStringLiteral("-30"));
  slider->setSliderDown(false);
  const VoiceSetBlock closed = CloseVoiceSet(e.state);
  // Both rows arrive in their bytes: 99 as it is, and -30 as -30 + 64 = 34.
  QCOMPARE(closed[vsb::kMainVolume], Byte{99});
  QCOMPARE(closed[vsb::kVibratoDepth], Byte{34});
}

void VoiceSetDialogTest::pickedDspTypeAndOptionsAreWrittenOnClose() {
  VoiceSetBlock block = Block();
  // Block() starts at THRU, the type picked below, so another code is set first; otherwise the
  // check on the type bytes would pass without any pick.
  block[vsb::kDspTypeMsb] = 0x41;
  block[vsb::kDspTypeLsb] = 0x02;
  const VoiceSetBlock after = EditInWindow(block, [](VoiceSetDialog* frm) {
    frm->dspTypeBox->setFocus();
    QTest::keyClick(frm->dspTypeBox, Qt::Key_End);  // THRU is the last type of the list
    QCOMPARE(frm->dspTypeBox->currentText(), QStringLiteral("THRU"));
    // The second button of this pair is Off and gives byte 0, while the second of the next pair is
    // Poly and gives byte 1.
    QTest::mouseClick(frm->dspSwitch[1], Qt::LeftButton);
    QTest::mouseClick(frm->monoPoly[1], Qt::LeftButton);
  });
  // The list holds names only; the picked row is turned back into its two code bytes, 0x40 and
  // 0x00 for THRU.
  QCOMPARE(after[vsb::kDspTypeMsb], Byte{0x40});
  QCOMPARE(after[vsb::kDspTypeLsb], Byte{0x00});
  QCOMPARE(after[vsb::kDspSwitch], Byte{0});
  QCOMPARE(after[vsb::kMonoPolyFlag], Byte{1});
}

void VoiceSetDialogTest::unknownDspTypeIsKept() {
  VoiceSetBlock block = Block();
  block[vsb::kDspTypeMsb] = 0xEE;
  block[vsb::kDspTypeLsb] = 0x77;
  // Makes sure the pair is absent from the type table; if it were ever added there, the rest would
  // no longer test an unknown type.
  QVERIFY(!DspIndexByCode(0xEE, 0x77));
  {
    Editor e(block);
    // Index -1 means no entry is selected: an unknown code must not be shown as some listed type.
    QCOMPARE(e.frm.dspTypeBox->currentIndex(), -1);
    QCOMPARE(e.frm.dspTypeBox->currentText(), QString());
  }
  // With no entry picked, closing leaves both code bytes as they were, even though OK writes the
  // block.
  const VoiceSetBlock after = EditInWindow(block, {});
  QCOMPARE(after[vsb::kDspTypeMsb], Byte{0xEE});
  QCOMPARE(after[vsb::kDspTypeLsb], Byte{0x77});
}

QTEST_MAIN(VoiceSetDialogTest)
#include "VoiceSetDialogTest.moc"
