#pragma once
// The Tags editor of the library's rows and the main window's voices: one line of tags
// separated by commas, the part being typed completed from the tags in use.
#include <optional>
#include <string>
#include <vector>

#include <QDialog>
#include <QStringList>

#include "format/Message.h"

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

// What the editor's text asks of the sounds that had the tags `before`: the tags typed (blanks
// around each and empty parts left out) to give, those of `before` not among them (alike
// under case folding) to take off; or, in `refusal`, why a tag typed cannot be one.
struct TypedTags {
  std::vector<std::string> add, remove;
  std::optional<Message> refusal;
};
TypedTags ReadTypedTags(const QString& typed, const std::vector<std::string>& before);

}  // namespace quorvan::ui
