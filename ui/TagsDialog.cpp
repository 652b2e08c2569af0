/*
 * Edits a set of tags as one comma-separated line and works out what changed. As the user types,
 * the text after the last comma goes to the completer, and a picked tag replaces that part alone.
 * ReadTypedTags, which the dialog does not call itself, compares a finished line with the tags
 * held before and yields what to give and take off, or a refusal.
 */
#include "TagsDialog.h"

#include <QCompleter>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringListModel>
#include <QAbstractItemView>
#include <QVBoxLayout>

#include <algorithm>

#include "Controls.h"
#include "tags/SoundMarks.h"

namespace quorvan::ui {

TagsDialog::TagsDialog(QWidget* parent, const QString& current, const QStringList& inUse) : QDialog(parent) {
  setWindowTitle(tr("Tags"));
  auto* label = new QLabel(tr("&Tags, separated by commas:"), this);
  tagsBox = new QLineEdit(current, this);
  tagsBox->setObjectName(QStringLiteral("tagsBox"));
  tagsBox->setMinimumWidth(320);
  label->setBuddy(tagsBox);
  completer = new QCompleter(new QStringListModel(inUse, this), this);
  completer->setCaseSensitivity(Qt::CaseInsensitive);
  // Tied on with setWidget because QLineEdit::setCompleter would match and replace the whole line,
  // not its last part.
  completer->setWidget(tagsBox);
  buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label);
  layout->addWidget(tagsBox);
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // textEdited comes from the user's typing only, so the setText in Take does not open the popup
  // again.
  connect(tagsBox, &QLineEdit::textEdited, this, &TagsDialog::Complete);
  connect(completer, qOverload<const QString&>(&QCompleter::activated), this, &TagsDialog::Take);
}

void TagsDialog::Complete() {
  const QString text = tagsBox->text();
  const QString part = text.mid(text.lastIndexOf(QLatin1Char(',')) + 1).trimmed();
  if (part.isEmpty()) {
    completer->popup()->hide();
    return;
  }
  completer->setCompletionPrefix(part);
  completer->complete();
}

void TagsDialog::Take(const QString& tag) {
  const QString text = tagsBox->text();
  const qsizetype comma = text.lastIndexOf(QLatin1Char(','));
  // With "rock, pi" and the tag "Piano" the comma is at 4, so "rock," is kept and the line becomes
  // "rock, Piano".
  tagsBox->setText(comma < 0 ? tag : text.left(comma + 1) + QLatin1Char(' ') + tag);
}

TypedTags ReadTypedTags(const QString& typed, const std::vector<std::string>& before) {
  TypedTags tags;
  for (const QString& part : typed.split(QLatin1Char(','))) {
    const std::string tag = S(part.trimmed());
    if (tag.empty()) continue;
    // The first refused tag ends the reading: `add` may already hold earlier tags and `remove` is
    // still empty, so callers must look at `refusal` first.
    if (tags.refusal = TagProblem(tag); tags.refusal) return tags;
    tags.add.push_back(tag);
  }
  for (const std::string& tag : before) {
    const std::string folded = FoldedTag(tag);
    if (std::none_of(tags.add.begin(), tags.add.end(), [&](const std::string& t) { return FoldedTag(t) == folded; })) {
      tags.remove.push_back(tag);
    }
  }
  return tags;
}

}  // namespace quorvan::ui
