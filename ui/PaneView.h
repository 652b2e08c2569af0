#pragma once
// One side of the main window: a pane's controls (open, save and change buttons, file name and
// model boxes, voice list, size gauge), what they show of the pane's document, and the list's
// selection and focus memory. The view reports what the user does in its list; the window
// runs the commands, the flows between the two panes and the edit history.
//
// The controls are children of the window's central widget, placed by the window's layout
// (the gauge of a pane sits beside the window's command buttons), so the view is an object
// beside them rather than a widget around them.
#include <cstddef>
#include <optional>
#include <vector>

#include <QObject>
#include <QPoint>
#include <QString>

#include "ShortenedLabel.h"
#include "format/BankCodes.h"
#include "history/EditHistory.h"

class QLabel;
class QPushButton;
class QWidget;

namespace quorvan {
class FreedSizes;
struct Pane;
}  // namespace quorvan

namespace quorvan::ui {

class PaneList;
class RowSizeDelegate;
class SoundMarks;

class PaneView final : public QObject {
  Q_OBJECT
 public:
  // Builds the controls of pane p (0 left, 1 right) on `parent`. `pane` is the document the
  // view shows; the window owns it and changes it.
  PaneView(QWidget* parent, int p, const Pane& pane);

  QPushButton *openButton, *saveButton, *changeButton;
  QLabel *fileLabel, *modelLabel;
  ShortenedLabel *fileNameBox, *modelBox;  // read-only: labels
  PaneList* voiceList;
  QLabel* sizeGauge;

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
  // The rows `first` to `last` show their voices' codes again, MSB-LSB-PC as the voice list
  // writes them.
  void ShowCodes(int first, int last);
  // Rows for the voices the document holds beyond the list's last row, scrolled into sight
  // (not selected).
  void ShowAddedVoices();
  // Beside each row's name, what deleting that voice frees, and in its tooltip exactly what
  // that counts; nothing for a file the delete refuses.
  void ShowRowSizes(const FreedSizes& sizes);
  // The rows' "=" marks are those that `marks` (which outlive this) know for this pane.
  void ShowMarks(const SoundMarks& marks);
  // Before a file is read: the list empty and focused, the name box showing `name`, no row
  // remembered.
  void StartLoad(const QString& name);

  // The selected rows in list order; the current voice's row (the selected row when there is
  // one), -1 for none; selecting -1 clears the selection.
  std::vector<int> SelectedRows() const;
  int SelectedIndex() const;
  RowSelection Selection() const { return {SelectedRows(), SelectedIndex()}; }
  void SelectIndex(int row);
  // Removes the rows `rows` (rising) and selects the row that took the place of the first,
  // else the new last row.
  void RemoveRows(const std::vector<int>& rows);
  // Moves the rows `rows` (rising) as one block in front of row `before` (count: behind the
  // last), as the file's voices moved, and selects them there.
  void MoveRows(const std::vector<int>& rows, int before);
  // Selects `rows` as the rows an undo or redo showed: remembered and restored on the focus.
  // Rows no longer in the list select nothing.
  void RestoreRows(const RowSelection& rows);

  // The focus memory of the list: the selection it had when it lost the focus.
  int RememberedIndex() const { return rememberedCurrent_; }
  const std::vector<int>& RememberedRows() const { return rememberedRows_; }
  bool RestoreOnFocus() const { return restoreOnFocus_; }
  void SetRestoreOnFocus(bool restore) { restoreOnFocus_ = restore; }
  // The row that was selected when the mouse button went down in the list.
  int DragSource() const { return dragSource_; }
  // Steps 3 and 4 of the focus rule, once the list has the focus: the remembered selection
  // again unless the focus came with a press (and unless a remembered row is no longer in
  // the list), and else the first row when none is selected and no press is to select one.
  void ApplyFocusRule(bool byMouse);

 signals:
  // The list gained the focus; `byMouse` when a press in it gave it.
  void FocusGained(bool byMouse);
  // Voices dragged in the list were dropped onto row `row`.
  void DroppedOnRow(int row);
  // The pointer dragging voices of the list moved to `global` (screen coordinates).
  void DragMoved(const QPoint& global);
  // Voices dragged out of the list were dropped at `global`.
  void DroppedOutside(const QPoint& global);
  // A key was released in the list.
  void KeyReleased(int key);
  // A .yep file was dropped onto the list from outside.
  void FileDropped(const QString& path);

 private:
  void ShowRows();
  void Remember(std::vector<int> rows, int current);

  const Pane& pane_;
  const int p_;
  RowSizeDelegate* rows_;
  // The codes each row shows, kept in step with the rows (none: not known): after an undo or
  // a redo, only the rows whose voice's codes differ are set.
  std::vector<std::optional<BankCodes>> codes_;
  std::vector<int> rememberedRows_;
  int rememberedCurrent_ = -1;
  bool restoreOnFocus_;
  int dragSource_ = 0;
};

}  // namespace quorvan::ui
