#pragma once
// The voice list of one pane: an extended-selection list that reports its focus changes, mouse
// presses, key releases and the drags of its voices to the main window, and accepts dropped
// .yep files.
//
// A press on a voice and a move with the button held drags the selected voices (the pressed
// one, or all of them when it was one of several selected): the list itself keeps its
// selection, shows where the voices would go, and reports the drop. A press on the blank
// area below the rows changes nothing, and a list with rows always keeps one selected.
#include <vector>

#include <QListWidget>
#include <QTimer>

namespace quorvan::ui {

class PaneList final : public QListWidget {
  Q_OBJECT
 public:
  explicit PaneList(QWidget* parent = nullptr);

  // The selected rows in list order.
  std::vector<int> SelectedRows() const;
  // The current row when it is selected, else the first selected row; -1 for none. With one
  // row selected, that row.
  int SelectedIndex() const;
  // Selects row `row` alone and makes it current and the anchor of a Shift range; -1 (or
  // any row outside the list) selects nothing.
  void SelectIndex(int row);
  // Selects `rows` (all inside the list) with `current` as the current row and the anchor.
  void SelectRows(const std::vector<int>& rows, int current);
  // Scrolls so that the rows `first` to `last` show, as many as fit from `first` on.
  void ScrollToRows(int first, int last);
  // Where voices dragged from the other list and dropped at `global` (screen coordinates) go:
  // in front of the row under the pointer, behind the last row (count) below the rows, -1
  // off the list.
  int InsertGap(const QPoint& global) const;
  // The line in front of row `gap` (count: behind the last row; -1: none): where voices
  // dragged from the other list would go.
  void ShowDropAt(int gap) { SetDropLine(gap); }

 signals:
  // `byMouse`: the focus came with a mouse press in the list, which is reported afterwards.
  void FocusGained(bool byMouse);
  void FocusLost();
  // After the press has selected the item under the pointer.
  void Pressed(bool gaveFocus);
  // The dragged voices were dropped onto row `row` of this list (the last row for the blank
  // area below the rows).
  void DroppedOnRow(int row);
  // The pointer dragging voices moved to `global` (screen coordinates).
  void DragMoved(const QPoint& global);
  // The dragged voices were dropped outside this list, at `global`; nothing moved.
  void DroppedOutside(const QPoint& global);
  // A key was released (the releases of a held, repeating key are not reported). The
  // window's function keys and Delete are kept from the window's shortcuts while the list has
  // the focus: their commands run on the release, once however long the key is held.
  void KeyReleased(int key);
  void FileDropped(const QString& path);

 protected:
  // A selection made without an event (setCurrentIndex) selects that row alone, whatever
  // modifier keys are held meanwhile (in SelectRows: leaves the selection as it is).
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                       const QEvent* event = nullptr) const override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  // The second press of a double click is a press like any other: it may start a drag.
  void mouseDoubleClickEvent(QMouseEvent* event) override { mousePressEvent(event); }
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  QRegion visualRegionForSelection(const QItemSelection& selection) const override;

 private:
  // A voice dragged by the mouse: armed by the press, dragging once the pointer has moved.
  struct Drag {
    bool armed = false;
    bool moving = false;
    int pressedRow = -1;
    bool selectOnlyOnClick = false;  // a click on one of several selected rows selects it alone
    QPoint from;
  };
  // The row a drop at `pos` (viewport coordinates) lands on, -1 outside the rows' area.
  int DropRow(const QPoint& pos) const;
  // The drop line for the pointer at `pos`; scrolls while it is near the top or bottom edge.
  void FollowDrag(const QPoint& pos);
  void ScrollWhileDragging();
  void SetDropLine(int gap);
  // A list with rows keeps at least one selected.
  void KeepASelection();

  bool focusByMouse_ = false;
  Drag drag_;
  bool anchorOnly_ = false;  // setCurrentIndex moves the current row and the anchor alone
  int dropLine_ = -1;        // the line shows in front of this row (count: behind the last)
  QTimer dragScroll_;
};

// The local .yep file that a drag carries, or an empty text.
QString DroppedYepFile(const class QMimeData* mime);

}  // namespace quorvan::ui
