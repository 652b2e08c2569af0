/*
 * Shows a text with CR LF line ends in a fixed-size dialog and hands selections back with those
 * line ends intact. The box keeps the original text beside the LF form it displays, so the two
 * differ in length. Copying maps the selection's display positions onto the original and cuts the
 * result from there.
 */
#include "VoiceListFrm.h"

#include <QClipboard>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QPushButton>
#include <QTextCursor>

namespace quorvan::ui {
namespace {

QString ShownLines(const QString& text) {
  QString shown = text;
  return shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// The position in `text` (CR LF line ends) of position `shown` in its LF form.
qsizetype TextPosition(const QString& text, qsizetype shown) {
  qsizetype pos = 0;
  // Counts a CR LF pair as one shown position: in "a\r\nb", shown position 2 gives 1 after "a",
  // then 3, the index of "b". A position past the end stops at the text's size.
  for (qsizetype seen = 0; seen < shown && pos < text.size(); ++seen) {
    pos += text.mid(pos, 2) == QStringLiteral("\r\n") ? 2 : 1;
  }
  return pos;
}

}  // namespace

VoiceListBox::VoiceListBox(const QString& text, QWidget* parent) : QPlainTextEdit(parent), text_(text) {
  setReadOnly(true);
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setLineWrapMode(QPlainTextEdit::NoWrap);
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font.setPointSize(9);
  setFont(font);
  setPlainText(ShownLines(text));
}

QString VoiceListBox::SelectedText() const {
  const QTextCursor cursor = textCursor();
  // Start never exceeds end, whichever way the selection was dragged; with nothing selected both
  // are equal and the result is empty.
  const qsizetype from = TextPosition(text_, cursor.selectionStart());
  const qsizetype to = TextPosition(text_, cursor.selectionEnd());
  return text_.mid(from, to - from);
}

void VoiceListBox::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_A) {
    selectAll();
    return;
  }
  // The keypad flag is dropped so that it can't spoil the exact match with Ctrl; Ctrl+Shift+C
  // still goes to the base class.
  const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
  if (event->key() == Qt::Key_C && mods == Qt::ControlModifier) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(SelectedText());
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
}

// What the box's own copying (Ctrl+Insert, the context menu, a drag, the X11 selection) puts
// on the clipboard.
QMimeData* VoiceListBox::createMimeDataFromSelection() const {
  // The caller takes ownership of the returned object.
  auto* data = new QMimeData;
  data->setText(SelectedText());
  return data;
}

VoiceListFrm::VoiceListFrm(const QString& text, QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Voice List"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(304, 382);
  vl = new VoiceListBox(text, this);
  vl->setObjectName(QStringLiteral("vl"));
  vl->setGeometry(8, 8, 289, 313);
  OKBut = new QPushButton(QStringLiteral("OK"), this);
  OKBut->setObjectName(QStringLiteral("OKBut"));
  OKBut->setGeometry(104, 336, 81, 25);
  connect(OKBut, &QPushButton::clicked, this, &QDialog::accept);
  vl->setFocus();
}

}  // namespace quorvan::ui
