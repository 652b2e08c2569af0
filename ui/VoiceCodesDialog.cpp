#include "VoiceCodesDialog.h"

#include <QDialogButtonBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "MessageText.h"
#include "PasteRule.h"

namespace quorvan::ui {
namespace {

bool WindowSwitch(Qt::FocusReason reason) {
  return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

}  // namespace

CodeBoxEdit::CodeBoxEdit(CodeBox box, Dialogs& dialogs, QWidget* parent)
    : QLineEdit(parent), box_(box), dialogs_(dialogs) {
  setMaxLength(3);
  setAlignment(Qt::AlignCenter);
  RoutePastes(this, [](const QString& pasted) { return QString::fromStdString(CodeBoxPasted(pasted.toStdString())); });
}

void CodeBoxEdit::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  // After a mouse press has placed the caret.
  QTimer::singleShot(0, this, [this] {
    if (hasFocus()) selectAll();
  });
  selectAll();
}

bool CodeBoxEdit::Leave() {
  const CodeBoxLeft left = LeaveCodeBox(box_, text().toStdString());
  setText(QString::fromStdString(left.text));
  if (left.message.empty()) return true;
  dialogs_.Message(window(), MessageText::Of(RangeMessage(box_)), MessageIcon::None);
  setFocus(Qt::OtherFocusReason);
  return false;
}

void CodeBoxEdit::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  if (!closing && !WindowSwitch(event->reason())) Leave();
}

void CodeBoxEdit::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    if (Leave()) emit Entered();
    return;
  }
  const QString typed = event->text();
  if (typed.size() == 1 && typed[0].isPrint() && !CodeBoxAcceptsChar(typed[0].toLatin1())) return;
  QLineEdit::keyPressEvent(event);
}

VoiceCodesDialog::VoiceCodesDialog(const CodeTexts& texts, Dialogs& dialogs, QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("MSB LSB PC"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  const QString captions[3] = {tr("Bank MSB"), tr("Bank LSB"), tr("Program Change No.")};
  const char* names[3] = {"msbBox", "lsbBox", "pcBox"};
  const CodeBox boxes[3] = {CodeBox::Msb, CodeBox::Lsb, CodeBox::Pc};
  const std::string* values[3] = {&texts.msb, &texts.lsb, &texts.pc};
  std::array<CodeBoxEdit*, 3> edits{};
  auto* grid = new QGridLayout;
  for (int i = 0; i < 3; ++i) {
    auto* label = new QLabel(captions[i], this);
    label->setAlignment(Qt::AlignCenter);
    edits[i] = new CodeBoxEdit(boxes[i], dialogs, this);
    edits[i]->setObjectName(QString::fromLatin1(names[i]));
    edits[i]->setText(QString::fromStdString(*values[i]));
    edits[i]->setAccessibleName(captions[i]);
    // Three digits with room for the frame and the caret.
    edits[i]->setFixedWidth(edits[i]->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 24);
    label->setBuddy(edits[i]);
    grid->addWidget(label, 0, i);
    grid->addWidget(edits[i], 1, i, Qt::AlignHCenter);
    grid->setColumnStretch(i, 1);
  }
  msbBox = edits[0];
  lsbBox = edits[1];
  pcBox = edits[2];
  buttons = new QDialogButtonBox(this);
  okButton = buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
  okButton->setObjectName(QStringLiteral("okButton"));
  cancelButton = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
  cancelButton->setObjectName(QStringLiteral("cancelButton"));
  // No default button: one would be drawn as such all the time, and the focus could not be
  // told from it. Enter on a button presses it (keyPressEvent); Enter in a box accepts.
  for (QPushButton* b : {cancelButton, okButton}) {
    b->setAutoDefault(false);
    b->setDefault(false);
  }
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addSpacing(layout->spacing());
  layout->addWidget(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);  // the size its fonts and scale need
  // Tab goes as the controls stand: the boxes from the left, then the buttons, which the button
  // box orders as it shows them.
  setTabOrder(msbBox, lsbBox);
  setTabOrder(lsbBox, pcBox);
  // A box whose range test failed took the focus back before the click: the click is void.
  const auto boxHasFocus = [this] { return msbBox->hasFocus() || lsbBox->hasFocus() || pcBox->hasFocus(); };
  const auto ok = [this] {
    cancelled_ = false;
    accept();
  };
  connect(okButton, &QPushButton::clicked, this, [ok, boxHasFocus] {
    if (!boxHasFocus()) ok();
  });
  connect(cancelButton, &QPushButton::clicked, this, [this, boxHasFocus] {
    if (!boxHasFocus()) reject();
  });
  for (CodeBoxEdit* edit : edits) connect(edit, &CodeBoxEdit::Entered, this, ok);
  msbBox->setFocus(Qt::OtherFocusReason);
}

CodeTexts VoiceCodesDialog::Texts() const {
  return {msbBox->text().toStdString(), lsbBox->text().toStdString(), pcBox->text().toStdString()};
}

void VoiceCodesDialog::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (auto* button = qobject_cast<QPushButton*>(focusWidget()); enter && button != nullptr) {
    button->click();
    return;
  }
  QDialog::keyPressEvent(event);
}

void VoiceCodesDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  okButton->setDefault(false);
}

void VoiceCodesDialog::done(int result) {
  for (CodeBoxEdit* edit : {msbBox, lsbBox, pcBox}) edit->closing = true;
  QDialog::done(result);
}

}  // namespace quorvan::ui
