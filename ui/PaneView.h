#pragma once
// One side of the main window: a pane's controls (open, save and change buttons, file name and
// model boxes, voice list, size gauge), what they show of the pane's document, and the list's
// selection and focus memory. The view reports what the user does in its list; the window
// runs the commands, the flows between the two panes and the edit history.
//
// The controls are children of the window itself, at its fixed pixel positions (the gauge of
// a pane sits beside the window's command buttons), so the view is an object beside them
// rather than a widget around them.
#include <cstddef>
#include <vector>

#include <QObject>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace quorvan {
struct Pane;
}

namespace quorvan::ui {

class PaneList;

class PaneView final : public QObject {
  Q_OBJECT
 public:
  // Builds the controls of pane p (0 left, 1 right) on `window`. `pane` is the document the
  // view shows; the window owns it and changes it.
  PaneView(QWidget* window, int p, const Pane& pane);

  QPushButton *OpBut, *SavBut, *ChanBtn;
  QLineEdit *filename, *KbType;
  PaneList* List1;
  QLabel* SizeLabel;

  // The whole pane after an open or at start-up: name box, model, rows with the first one
  // selected and remembered, gauge.
  void Show();
  // Model, rows and gauge after the document was put back by the history; nothing selected.
  void ShowDocument();
  // The model box and the gauge after a conversion.
  void ShowModel();
  void ShowGauge();
  // Row `row` (from 0) shows the voice's name again.
  void ShowName(int row);
  // Rows for the voices the document holds beyond the list's last row.
  void ShowAddedVoices();
  // Beside each row's name, what deleting that voice frees (`freed`, per voice); nothing
  // where `freed` has no figure (a file the delete refuses).
  void ShowRowSizes(const std::vector<std::size_t>& freed);
  // Before a file is read: the list empty and focused, the name box showing `name`, no row
  // remembered.
  void StartLoad(const QString& name);

  // The selected row, -1 for none; selecting -1 clears the selection.
  int SelectedIndex() const;
  void SelectIndex(int row);
  // Removes row `row` and selects the row that took its place, else the new last row.
  void RemoveRow(int row);
  // Moves row `from` to place `to` and selects it there: the drag of a voice that was moved.
  void MoveRow(int from, int to);
  // Selects `row` after a refused move, which then starts from there.
  void CancelMove(int row);
  // Selects `row` as the row an undo or redo showed: remembered and restored on the focus.
  void RestoreRow(int row);

  // The focus memory of the list.
  int RememberedIndex() const { return rememberedIndex_; }
  bool RestoreOnFocus() const { return restoreOnFocus_; }
  void SetRestoreOnFocus(bool restore) { restoreOnFocus_ = restore; }
  // The row that was selected when the mouse button went down in the list.
  int DragSource() const { return dragSource_; }
  // Steps 3 and 4 of the focus rule, once the list has the focus: the remembered row selected
  // again unless the focus came with a press, and else the first row when none is selected.
  void ApplyFocusRule(bool byMouse);

 signals:
  // The list gained the focus; `byMouse` when a press in it gave it.
  void FocusGained(bool byMouse);
  // The mouse button went up in the list.
  void Released();
  // A key was released in the list.
  void KeyReleased(int key);
  // A .yep file was dropped onto the list from outside.
  void FileDropped(const QString& path);

 private:
  void ShowRows();

  const Pane& pane_;
  int rememberedIndex_ = -1;
  bool restoreOnFocus_;
  int dragSource_ = 0;
};

}  // namespace quorvan::ui
