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
  NameBox = new QLineEdit(name, this);
  NameBox->setObjectName(QStringLiteral("NameBox"));
  NameBox->setAccessibleName(tr("Voice name"));
  // Room for 16 of the widest characters; a longer text scrolls, and is not cut.
  NameBox->setMinimumWidth(NameBox->fontMetrics().horizontalAdvance(QString(kNameWidth, u'W')) + 16);
  promptLabel->setBuddy(NameBox);
  CountLabel = new QLabel(this);
  CountLabel->setObjectName(QStringLiteral("CountLabel"));
  RefusalLabel = new QLabel(this);
  RefusalLabel->setObjectName(QStringLiteral("RefusalLabel"));
  RefusalLabel->setTextFormat(Qt::PlainText);
  RefusalLabel->setWordWrap(true);
  QPalette red = RefusalLabel->palette();
  red.setColor(QPalette::WindowText, QColor(200, 0, 0));
  RefusalLabel->setPalette(red);
  Buttons = new QDialogButtonBox(this);
  OkButton = Buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
  OkButton->setObjectName(QStringLiteral("OkButton"));
  CancelButton = Buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
  CancelButton->setObjectName(QStringLiteral("CancelButton"));
  OkButton->setDefault(true);
  connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(NameBox, &QLineEdit::textChanged, this, &RenameDialog::Check);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(promptLabel);
  layout->addWidget(NameBox);
  layout->addWidget(CountLabel);
  layout->addWidget(RefusalLabel);
  layout->addWidget(Buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  Check();
  NameBox->selectAll();
  NameBox->setFocus();
}

void RenameDialog::Check() {
  const QString text = NameBox->text();
  const qsizetype length = Trimmed(text).size();
  const qsizetype left = kNameWidth - length;
  CountLabel->setText(left == 1    ? tr("1 of %1 characters left").arg(kNameWidth)
                      : left >= 0  ? tr("%1 of %2 characters left").arg(left).arg(kNameWidth)
                      : left == -1 ? tr("1 character too many")
                                   : tr("%1 characters too many").arg(-left));
  QString refusal;
  const std::optional<qsizetype> at = UnnamableAt(text);
  if (at) {
    const char32_t c = QStringView(text).sliced(*at).toUcs4().value(0);
    refusal = tr("\"%1\" (U+%2) cannot be in a voice name: a name holds the characters of Latin-1 only "
                 "(letters such as \u00E9, \u00F6 and \u00DF, digits, and signs such as & and !).")
                  .arg(QString::fromUcs4(&c, 1), QString::number(static_cast<uint>(c), 16).toUpper().rightJustified(4, u'0'));
  }
  RefusalLabel->setText(refusal);
  RefusalLabel->setVisible(!refusal.isEmpty());
  OkButton->setEnabled(!at && left >= 0);
}

}  // namespace quorvan::ui
