#pragma once
// The voice list of one pane: a single-selection list that reports its focus changes, mouse
// presses and releases and key releases to the main window, and accepts dropped .yep files.
#include <QListWidget>

namespace quorvan::ui {

class PaneList final : public QListWidget {
  Q_OBJECT
 public:
  explicit PaneList(QWidget* parent = nullptr);

  // The selected row, -1 for none.
  int SelectedIndex() const;
  // Selects row `row`; -1 (or any row outside the list) selects nothing.
  void SelectIndex(int row);

 signals:
  // `byMouse`: the focus came with a mouse press in the list, which is reported afterwards.
  void FocusGained(bool byMouse);
  void FocusLost();
  // After the press has selected the item under the pointer.
  void Pressed(bool gaveFocus);
  void Released();
  // A key was released (the releases of a held, repeating key are not reported).
  void KeyReleased(int key);
  void FileDropped(const QString& path);

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  bool focusByMouse_ = false;
};

// The local .yep file that a drag carries, or an empty text.
QString DroppedYepFile(const class QMimeData* mime);

}  // namespace quorvan::ui
