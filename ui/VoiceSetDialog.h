#pragma once
// The voice set editor: 17 rows of label, text box, spin button and slider kept in step, the
// DSP type list, the DSP switch and mono/poly options, OK and Cancel. It shows a VoiceSetState
// and passes every change to the core's rules (editors/VoiceSetRules); OK keeps the edits,
// which the caller then writes back, and Cancel, Escape or the close box marks the state
// cancelled.
#include <array>
#include <utility>

#include <QDialog>
#include <QLineEdit>

#include "editors/VoiceSetRules.h"

class QComboBox;
class QDialogButtonBox;
class QGridLayout;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QSlider;

namespace quorvan::ui {

// A row's text box: whole text selected on entry and after an arrow key, arrows stepping the
// slider, typed and pasted characters filtered by the row's rule.
class VoiceSetValueEdit final : public QLineEdit {
  Q_OBJECT
 public:
  VoiceSetValueEdit(VoiceSetState& state, std::size_t row, QWidget* parent);
  // The width at which `text` shows whole, clear of the frame, in this box's font and style.
  int WidthFor(const QString& text) const;

 signals:
  void Stepped();  // an arrow key moved the row's value in the state

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

 private:
  // The selection's start and length, or the caret and 0.
  std::pair<std::size_t, std::size_t> Selection() const;

  VoiceSetState& state_;
  std::size_t row_;
};

class VoiceSetDialog final : public QDialog {
  Q_OBJECT
 public:
  // `state` is the editor state of one voice; it follows the controls while the window is open.
  VoiceSetDialog(VoiceSetState& state, QWidget* parent = nullptr);

  std::array<VoiceSetValueEdit*, kVoiceSetRowCount> valueBoxes{};
  std::array<QScrollBar*, kVoiceSetRowCount> spinButtons{};
  std::array<QSlider*, kVoiceSetRowCount> sliders{};
  QComboBox* dspTypeBox;
  std::array<QRadioButton*, 2> dspSwitch{};  // "On", "Off"
  std::array<QRadioButton*, 2> monoPoly{};   // "Mono", "Poly"
  QDialogButtonBox* buttons;
  QPushButton *okButton, *cancelButton;

  void done(int result) override;

 private:
  // The controls of `row` on `parent`, in row `at` of `grid`.
  void BuildRow(std::size_t row, QWidget* parent, QGridLayout* grid, int at);
  // The slider step: spin button and text box show the slider's value.
  void SliderStep(std::size_t row, int value);

  VoiceSetState& state_;
  bool opening_ = true;  // the controls take the opened values: no row counts as touched
  bool typing_ = false;  // the slider follows its text box, which keeps the typed text
};

}  // namespace quorvan::ui
