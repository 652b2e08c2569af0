#pragma once
// The box for a voice's new name. Under the name it says how many of the 16 characters are
// left, or how many too many there are; a character that a voice name cannot hold (outside
// Latin-1) is named there, and OK waits until it is gone. Nothing typed or pasted is cut or
// replaced.
#include <QDialog>

class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quorvan::ui {

class RenameDialog final : public QDialog {
  Q_OBJECT
 public:
  RenameDialog(const QString& prompt, const QString& title, const QString& name, QWidget* parent = nullptr);

  QLineEdit* nameBox;
  QLabel* countLabel;    // "11 of 16 characters left"
  QLabel* refusalLabel;  // why OK cannot be pressed, empty when it can
  QDialogButtonBox* buttons;
  QPushButton *okButton, *cancelButton;

 private:
  void Check();
};

}  // namespace quorvan::ui
