#pragma once
// The voice codes dialog: bank MSB, bank LSB and program change number as three-digit texts.
// What a box accepts and the range test on leaving it come from the core (editors/VoiceCodes).
#include <array>

#include <QDialog>
#include <QLineEdit>

#include "Dialogs.h"
#include "editors/VoiceCodes.h"

class QDialogButtonBox;
class QPushButton;

namespace quorvan::ui {

// One of the three boxes: its whole text selected on entry, digits and Backspace only (a paste
// keeps its digits), the three-digit form and the range test when the focus leaves it or Enter
// is pressed in it.
class CodeBoxEdit final : public QLineEdit {
  Q_OBJECT
 public:
  CodeBoxEdit(CodeBox box, Dialogs& dialogs, QWidget* parent);
  // Set while the dialog closes: leaving the box then tests nothing.
  bool closing = false;

 signals:
  // Enter was pressed in the box and its text passed the range test.
  void Entered();

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // The three-digit form and the range test: false, after its message, when out of range.
  bool Leave();

  CodeBox box_;
  Dialogs& dialogs_;
};

class VoiceCodesDialog final : public QDialog {
  Q_OBJECT
 public:
  VoiceCodesDialog(const CodeTexts& texts, Dialogs& dialogs, QWidget* parent = nullptr);

  // The texts of the boxes as they stand, and whether the dialog was left without OK.
  CodeTexts Texts() const;
  bool CodesCancelled() const { return cancelled_; }

  CodeBoxEdit *msbBox, *lsbBox, *pcBox;
  QDialogButtonBox* buttons;  // OK and Cancel, in the order of the platform's style
  QPushButton *cancelButton, *okButton;

  void done(int result) override;

 protected:
  // Enter on OK or Cancel presses it, as Space does.
  void keyPressEvent(QKeyEvent* event) override;
  // The button box, once shown, makes OK the default button: it is made an ordinary one again.
  void showEvent(QShowEvent* event) override;

 private:
  bool cancelled_ = true;
};

}  // namespace quorvan::ui
