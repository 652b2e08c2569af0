#pragma once
// The Tags editor of the library's rows: one line of tags separated by commas, the part being
// typed completed from the tags in use.
#include <QDialog>
#include <QStringList>

class QCompleter;
class QDialogButtonBox;
class QLineEdit;

namespace quorvan::ui {

class TagsDialog final : public QDialog {
  Q_OBJECT
 public:
  TagsDialog(QWidget* parent, const QString& current, const QStringList& inUse);

  QLineEdit* tagsBox;
  QCompleter* completer;
  QDialogButtonBox* buttons;

 private:
  // The part after the last comma, the one the completer offers tags for.
  void Complete();
  void Take(const QString& tag);
};

}  // namespace quorvan::ui
