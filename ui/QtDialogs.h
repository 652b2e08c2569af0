#pragma once
// The standard dialogs of Qt behind the Dialogs interface.
#include <QCoreApplication>

#include "Dialogs.h"

namespace quorvan::ui {

// Whose ways the dialogs follow: Windows' (Explorer's own file dialogs, a question's words
// and buttons as Windows programs put them) or Qt's (its own file dialog, the same on every
// desktop).
enum class DialogWays { Windows, Qt };
#ifdef _WIN32
inline constexpr DialogWays kPlatformWays = DialogWays::Windows;
#else
inline constexpr DialogWays kPlatformWays = DialogWays::Qt;
#endif

class QtDialogs final : public Dialogs {
  Q_DECLARE_TR_FUNCTIONS(quorvan::ui::QtDialogs)

 public:
  explicit QtDialogs(DialogWays ways = kPlatformWays) : ways_(ways) {}

  void Message(QWidget* parent, const QString& text, MessageIcon icon, const QString& title) override;
  bool AskYesNo(QWidget* parent, const QString& text, const QString& title, MessageIcon icon, Answer enter) override;
  SaveChoice AskSaveChanges(QWidget* parent, const QString& name, const QString& title) override;
  QString VoiceName(QWidget* parent, const QString& prompt, const QString& title, const QString& proposed) override;
  std::optional<QString> OpenName(QWidget* parent, const QString& startFolder) override;
  std::optional<QString> SaveName(QWidget* parent, const QString& proposed) override;
  std::optional<QString> FolderName(QWidget* parent, const QString& startFolder) override;
  std::optional<QString> Tags(QWidget* parent, const QString& current, const QStringList& inUse) override;

 private:
  std::optional<QString> ChooseFile(QWidget* parent, bool save, const QString& folder, const QString& name) const;

  DialogWays ways_;
};

}  // namespace quorvan::ui
