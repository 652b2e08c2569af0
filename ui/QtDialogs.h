#pragma once
// The standard dialogs of Qt behind the Dialogs interface.
#include "Dialogs.h"

namespace quorvan::ui {

class QtDialogs final : public Dialogs {
 public:
  void Message(QWidget* parent, const QString& text, MessageIcon icon, const QString& title) override;
  bool AskYesNo(QWidget* parent, const QString& text, const QString& title, MessageIcon icon,
                Answer enter) override;
  SaveChoice AskSaveChanges(QWidget* parent, const QString& text, const QString& title) override;
  QString VoiceName(QWidget* parent, const QString& prompt, const QString& title, const QString& proposed) override;
  std::optional<QString> OpenName(QWidget* parent, const QString& startFolder) override;
  std::optional<QString> SaveName(QWidget* parent, const QString& proposed) override;
  std::optional<QString> FolderName(QWidget* parent, const QString& startFolder) override;
  std::optional<QString> Tags(QWidget* parent, const QString& current, const QStringList& inUse) override;
};

}  // namespace quorvan::ui
