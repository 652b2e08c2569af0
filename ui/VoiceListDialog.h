#pragma once
// The voice list window: the voice list text of one pane, read-only, to read or copy.
#include <QDialog>
#include <QPlainTextEdit>

class QPushButton;

namespace quorvan::ui {

// The read-only text box: A (with any modifiers) selects all, Ctrl+C copies the selection.
// Every other way of copying (Ctrl+Insert, the context menu, dragging, the X11 selection)
// gives the same text, with its CR LF line ends.
class VoiceListBox final : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit VoiceListBox(const QString& text, QWidget* parent = nullptr);
  // The selected part of the text, with its CR LF line ends.
  QString SelectedText() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  QMimeData* createMimeDataFromSelection() const override;

 private:
  QString text_;
};

class VoiceListDialog final : public QDialog {
  Q_OBJECT
 public:
  // `text` has CR LF line ends.
  explicit VoiceListDialog(const QString& text, QWidget* parent = nullptr);

  VoiceListBox* listBox;
  QPushButton* okButton;
};

}  // namespace quorvan::ui
