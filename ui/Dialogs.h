#pragma once
// The platform's standard dialogs, reached through one small interface so that the windows
// can be driven by tests with a scripted stand-in.
#include <optional>

#include <QString>
#include <QStringList>

class QWidget;

namespace quorvan::ui {

enum class MessageIcon { None, Warning, Error };
// The answers of a Yes/No question.
enum class Answer { Yes, No };
// The answers of the question before unsaved edits are closed.
enum class SaveChoice { Save, Discard, Cancel };

inline const QString kAppTitle = QStringLiteral("Quorvan");
// The one filter of the open and save dialogs: one entry named YEP file showing *.yep.
inline const QString kYepFilter = QStringLiteral("YEP file (*.yep)");

class Dialogs {
 public:
  virtual ~Dialogs() = default;

  // A message box with an OK button. Line ends in `text` may be CR LF.
  virtual void Message(QWidget* parent, const QString& text, MessageIcon icon, const QString& title = kAppTitle) = 0;
  // A Yes/No question; true for Yes. Enter gives `enter`; Escape and closing the box give No.
  virtual bool AskYesNo(QWidget* parent, const QString& text, const QString& title, MessageIcon icon, Answer enter) = 0;
  // Whether the unsaved changes to `name` (a file, or which pane's blank file) are saved:
  // Save, Discard or Cancel, asked with a warning icon in the platform's words. Enter saves;
  // Escape and closing the box cancel.
  virtual SaveChoice AskSaveChanges(QWidget* parent, const QString& name, const QString& title) = 0;
  // The box for a voice's new name, proposing `proposed`; Cancel gives an empty answer. It
  // lets OK through only for a name that a voice can hold whole.
  virtual QString VoiceName(QWidget* parent, const QString& prompt, const QString& title, const QString& proposed) = 0;
  // The open dialog: the chosen file name, or nothing when cancelled.
  virtual std::optional<QString> OpenName(QWidget* parent, const QString& startFolder) = 0;
  // The save dialog, proposing `proposed`: the chosen name, or nothing when cancelled. It
  // neither adds an extension nor asks about overwriting.
  virtual std::optional<QString> SaveName(QWidget* parent, const QString& proposed) = 0;
  // The folder dialog, starting in `startFolder`: the chosen folder, or nothing when cancelled.
  virtual std::optional<QString> FolderName(QWidget* parent, const QString& startFolder) = 0;
  // The Tags editor: the tags typed (comma separated), proposing `current`, completing the
  // tags of `inUse`; nothing when cancelled.
  virtual std::optional<QString> Tags(QWidget* parent, const QString& current, const QStringList& inUse) = 0;
};

}  // namespace quorvan::ui
