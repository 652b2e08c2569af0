/*
 * Builds the rename box and judges its text again at each change. The constructor lays out the
 * widgets and runs Check() once for the name it was given; after that, textChanged runs it.
 * Check() keeps no state: the count, the refusal and whether OK is enabled all come from the text
 * as it stands.
 */
#include "RenameDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "Controls.h"
#include "format/FileIndex.h"

namespace quorvan::ui {
namespace {

constexpr int kNameWidth = static_cast<int>(kVoiceNameWidth);

// The name as the rename writes it: without the blanks around it.
QStringView Trimmed(const QString& text) {
  // Only U+0020 is trimmed, not tabs or other blanks: "  ab " gives from 2, to 4, a view of 2
  // characters. A text of blanks alone gives an empty view. The view points into `text`, which
  // must outlive it.
  qsizetype from = 0, to = text.size();
  while (from < to && text[from] == u' ') ++from;
  while (to > from && text[to - 1] == u' ') --to;
  return QStringView(text).sliced(from, to - from);
}

}  // namespace

RenameDialog::RenameDialog(const QString& prompt, const QString& title, const QString& name, QWidget* parent)
    : QDialog(parent) {
  setWindowTitle(title);
  auto* promptLabel = new QLabel(prompt, this);
  nameBox = new QLineEdit(name, this);
  nameBox->setObjectName(QStringLiteral("nameBox"));
  nameBox->setAccessibleName(tr("Voice name"));
  // Room for 16 of the widest characters; a longer text scrolls, and is not cut.
  nameBox->setMinimumWidth(nameBox->fontMetrics().horizontalAdvance(QString(kNameWidth, u'W')) + 16);
  promptLabel->setBuddy(nameBox);
  countLabel = new QLabel(this);
  countLabel->setObjectName(QStringLiteral("countLabel"));
  refusalLabel = new QLabel(this);
  refusalLabel->setObjectName(QStringLiteral("refusalLabel"));
  refusalLabel->setTextFormat(Qt::PlainText);
  refusalLabel->setWordWrap(true);
  QPalette red = refusalLabel->palette();
  red.setColor(QPalette::WindowText, QColor(200, 0, 0));
  refusalLabel->setPalette(red);
  buttons = new QDialogButtonBox(this);
  okButton = buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
  okButton->setObjectName(QStringLiteral("okButton"));
  cancelButton = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
  cancelButton->setObjectName(QStringLiteral("cancelButton"));
  okButton->setDefault(true);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(nameBox, &QLineEdit::textChanged, this, &RenameDialog::Check);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(promptLabel);
  layout->addWidget(nameBox);
  layout->addWidget(countLabel);
  layout->addWidget(refusalLabel);
  layout->addWidget(buttons);
  // The box follows its layout's size, growing when the refusal appears and shrinking when it
  // goes.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  // The name was set before textChanged was connected, so the first check is made by hand, once
  // all the widgets it writes to exist.
  Check();
  nameBox->selectAll();
  nameBox->setFocus();
}

void RenameDialog::Check() {
  const QString text = nameBox->text();
  const qsizetype length = Trimmed(text).size();
  // Negative when the name is too long: 17 characters give -1, 16 give 0. Blanks around the name
  // do not count.
  const qsizetype left = kNameWidth - length;
  countLabel->setText(left == 1    ? tr("1 of %1 characters left").arg(kNameWidth)
                      : left >= 0  ? tr("%n of %1 characters left", nullptr, static_cast<int>(left)).arg(kNameWidth)
                      : left == -1 ? tr("1 character too many")
                                   : tr("%n characters too many", nullptr, static_cast<int>(-left)));
  QString refusal;
  const std::optional<qsizetype> at = UnnamableAt(text);
  if (at) {
    // `at` counts in the untrimmed text, so that is what is sliced. toUcs4 joins a surrogate pair,
    // so a character beyond U+FFFF is named whole; U+0101 is padded from "101" to "0101".
    const char32_t c = QStringView(text).sliced(*at).toUcs4().value(0);
    refusal =
        tr("\"%1\" (U+%2) cannot be in a voice name: a name holds the characters of Latin-1 only "
           "(letters such as \u00E9, \u00F6 and \u00DF, digits, and signs such as & and !).")
            .arg(QString::fromUcs4(&c, 1), QString::number(static_cast<uint>(c), 16).toUpper().rightJustified(4, u'0'));
  }
  refusalLabel->setText(refusal);
  refusalLabel->setVisible(!refusal.isEmpty());
  // An empty name passes the length test, with 16 left.
  okButton->setEnabled(!at && left >= 0);
}

}  // namespace quorvan::ui
