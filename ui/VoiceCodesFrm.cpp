/*
 * Builds the dialog of three code boxes and ties the test of a box to the focus. Leaving a box
 * puts its text in form; if the test has a message, the message is shown and the box takes the
 * focus back. A button click that finds a box focused therefore does nothing. Closing goes through
 * done, which turns the tests off first.
 */
#include "VoiceCodesFrm.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "FitCaptions.h"
#include "PasteRule.h"

namespace quorvan::ui {
namespace {

// Another window or a popup menu taking the focus does not count as leaving a box.
bool WindowSwitch(Qt::FocusReason reason) {
  return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

}  // namespace

CodeBoxEdit::CodeBoxEdit(CodeBox box, Dialogs& dialogs, QWidget* parent)
    : QLineEdit(parent), box_(box), dialogs_(dialogs) {
  setMaxLength(3);
  setAlignment(Qt::AlignCenter);
  // The key filter below sees typed characters, not pasted text, which is therefore reduced here.
  RoutePastes(this, [](const QString& pasted) {
    return QString::fromStdString(CodeBoxPasted(pasted.toStdString()));
  });
}

void CodeBoxEdit::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  // After a mouse press has placed the caret.
  QTimer::singleShot(0, this, [this] {
    if (hasFocus()) selectAll();
  });
  // Selects at once for a focus that comes by key; the timer above selects again after a click,
  // which would have undone this.
  selectAll();
}

void CodeBoxEdit::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  if (closing || WindowSwitch(event->reason())) return;
  const CodeBoxLeft left = LeaveCodeBox(box_, text().toStdString());
  setText(QString::fromStdString(left.text));
  if (left.message.empty()) return;
  dialogs_.Message(window(), QString::fromStdString(left.message), MessageIcon::None);
  // The focus returns after the message is closed, and focusInEvent then selects the text for
  // retyping.
  setFocus(Qt::OtherFocusReason);
}

void CodeBoxEdit::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    // With nowhere to go, Enter ends here instead of reaching the dialog.
    if (next == nullptr) return;
    // A move by key, as Tab makes one: the focus is drawn where it lands.
    window()->setAttribute(Qt::WA_KeyboardFocusChange);
    next->setFocus(Qt::TabFocusReason);
    return;
  }
  const QString typed = event->text();
  // Backspace arrives as one unprintable character and arrow keys with no text, so both pass on to
  // the line edit.
  if (typed.size() == 1 && typed[0].isPrint() && !CodeBoxAcceptsChar(typed[0].toLatin1())) return;
  QLineEdit::keyPressEvent(event);
}

VoiceCodesFrm::VoiceCodesFrm(const CodeTexts& texts, Dialogs& dialogs, QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("MSB LSB PC"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(410, 153);  // 6150 x 2295 twips
  const char* captions[3] = {"Bank MSB", "Bank LSB", "Program Change No."};
  const char* names[3] = {"MSBtxt", "LSBtxt", "PCtxt"};
  const CodeBox boxes[3] = {CodeBox::Msb, CodeBox::Lsb, CodeBox::Pc};
  const std::string* values[3] = {&texts.msb, &texts.lsb, &texts.pc};
  std::array<CodeBoxEdit*, 3> edits{};
  for (int i = 0; i < 3; ++i) {
    // The columns start at 16, 144 and 272. A box 50 wide, set in by 36, stands in the middle of
    // its 122 wide caption.
    const int column = 16 + i * 128;
    auto* label = new QLabel(QString::fromLatin1(captions[i]), this);
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(column, 16, 122, 17);
    edits[i] = new CodeBoxEdit(boxes[i], dialogs, this);
    edits[i]->setObjectName(QString::fromLatin1(names[i]));
    edits[i]->setGeometry(column + 36, 40, 50, 23);
    edits[i]->setText(QString::fromStdString(*values[i]));
  }
  MSBtxt = edits[0];
  LSBtxt = edits[1];
  PCtxt = edits[2];
  STRNbut = new QPushButton(QStringLiteral("Storno"), this);
  STRNbut->setObjectName(QStringLiteral("STRNbut"));
  STRNbut->setGeometry(88, 96, 97, 33);
  OKbut = new QPushButton(QStringLiteral("OK"), this);
  OKbut->setObjectName(QStringLiteral("OKbut"));
  OKbut->setGeometry(224, 96, 97, 33);
  // No default button: one would be drawn as such all the time, and the focus could not be
  // told from it. Enter on a button presses it (keyPressEvent); in a box, Enter moves on.
  for (QPushButton* b : {STRNbut, OKbut}) {
    b->setAutoDefault(false);
    b->setDefault(false);
  }
  MSBtxt->next = LSBtxt;
  LSBtxt->next = PCtxt;
  // Enter and Tab both go from the last box to OK, although Storno stands to its left.
  PCtxt->next = OKbut;
  setTabOrder(MSBtxt, LSBtxt);
  setTabOrder(LSBtxt, PCtxt);
  setTabOrder(PCtxt, OKbut);
  setTabOrder(OKbut, STRNbut);
  // A box whose range test failed took the focus back before the click: the click is void.
  const auto boxHasFocus = [this] { return MSBtxt->hasFocus() || LSBtxt->hasFocus() || PCtxt->hasFocus(); };
  // This is the one place that clears cancelled_: Storno, Escape and the title bar's button leave
  // it set.
  connect(OKbut, &QPushButton::clicked, this, [this, boxHasFocus] {
    if (boxHasFocus()) return;
    cancelled_ = false;
    accept();
  });
  connect(STRNbut, &QPushButton::clicked, this, [this, boxHasFocus] {
    if (!boxHasFocus()) reject();
  });
  FitCaptions(this);
  MSBtxt->setFocus(Qt::OtherFocusReason);
}

CodeTexts VoiceCodesFrm::Texts() const {
  return {MSBtxt->text().toStdString(), LSBtxt->text().toStdString(), PCtxt->text().toStdString()};
}

void VoiceCodesFrm::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  // With no default button QDialog would do nothing on Enter here, so the focused button is
  // clicked, with the same check as for a mouse click.
  if (auto* button = qobject_cast<QPushButton*>(focusWidget()); enter && button != nullptr) {
    button->click();
    return;
  }
  QDialog::keyPressEvent(event);
}

void VoiceCodesFrm::done(int result) {
  // Hiding the dialog takes the focus from a box. Marked first, the box does not put up a message
  // while the dialog closes.
  for (CodeBoxEdit* edit : {MSBtxt, LSBtxt, PCtxt}) edit->closing = true;
  QDialog::done(result);
}

}  // namespace quorvan::ui
