/*
 * Shows a text in a read-only, fixed-width box and copies selections from it with their original
 * line ends. The editor counts a line break as one position while the kept text may have CR LF, so
 * the box shows an LF form and maps selections back to the kept text. Both Ctrl+C and Qt's own
 * copying go through SelectedText, which makes them give the same characters.
 */
#include "VoiceListDialog.h"

#include <QClipboard>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

namespace quorvan::ui {
namespace {

QString ShownLines(const QString& text) {
  QString shown = text;
  return shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// The position in `text` (CR LF line ends) of position `shown` in its LF form.
qsizetype TextPosition(const QString& text, qsizetype shown) {
  qsizetype pos = 0;
  for (qsizetype seen = 0; seen < shown && pos < text.size(); ++seen) {
    // In "a\r\nb" the shown position 2, before the b, takes steps of 1 and 2 and gives 3. A lone
    // LF counts as one, and a position past the end stops at the text's size.
    pos += text.mid(pos, 2) == QStringLiteral("\r\n") ? 2 : 1;
  }
  return pos;
}

}  // namespace

VoiceListBox::VoiceListBox(const QString& text, QWidget* parent) : QPlainTextEdit(parent), text_(text) {
  setReadOnly(true);
  // Must follow setReadOnly, which resets these flags; without the keyboard flag the text could
  // not be selected with the keys.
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
  // Selection start and end are ordered whichever way the user dragged, so the length below is
  // never negative.
  const qsizetype from = TextPosition(text_, cursor.selectionStart());
  const qsizetype to = TextPosition(text_, cursor.selectionEnd());
  return text_.mid(from, to - from);
}

void VoiceListBox::keyPressEvent(QKeyEvent* event) {
  // Modifiers are not looked at: A alone selects everything just as Ctrl+A does, since nothing can
  // be typed here.
  if (event->key() == Qt::Key_A) {
    selectAll();
    return;
  }
  // The keypad flag is dropped before the exact comparison, so Ctrl+C counts with it too, but
  // Ctrl+Shift+C goes to the base class.
  const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
  if (event->key() == Qt::Key_C && mods == Qt::ControlModifier) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    // With nothing selected this is an empty text, and what the clipboard held before is gone.
    clipboard->setText(SelectedText());
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
}

// What the box's own copying (Ctrl+Insert, the context menu, a drag, the X11 selection) puts
// on the clipboard.
QMimeData* VoiceListBox::createMimeDataFromSelection() const {
  // Ownership passes to the caller, as Qt expects of this override. Only plain text is offered,
  // with the CR LF ends the editor itself has lost.
  auto* mime = new QMimeData;
  mime->setText(SelectedText());
  return mime;
}

VoiceListDialog::VoiceListDialog(const QString& text, QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Voice List"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
  listBox = new VoiceListBox(text, this);
  listBox->setObjectName(QStringLiteral("listBox"));
  listBox->setAccessibleName(tr("Voice list"));
  // A line of codes and a name, and some lines; the rest scrolls.
  listBox->setMinimumSize(listBox->fontMetrics().horizontalAdvance(QStringLiteral("000-000-000  Grand Piano 12")) + 24,
                          listBox->fontMetrics().lineSpacing() * 6);
  okButton = new QPushButton(tr("OK"), this);
  okButton->setObjectName(QStringLiteral("okButton"));
  connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(listBox, 1);
  layout->addWidget(okButton, 0, Qt::AlignHCenter);
  // Large fonts can make the minimum exceed 304 by 382, and then the larger value wins in each
  // direction.
  resize(QSize(304, 382).expandedTo(minimumSizeHint()));
  listBox->setFocus();
}

}  // namespace quorvan::ui
