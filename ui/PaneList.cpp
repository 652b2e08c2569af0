#include "PaneList.h"

#include <algorithm>

#include <QApplication>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include "ops/RenameMove.h"

namespace quorvan::ui {

PaneList::PaneList(QWidget* parent) : QListWidget(parent) {
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Every row is one line of the same font: laying out a list of a thousand voices then
  // measures one row, not each row's text.
  setUniformItemSizes(true);
  setDragDropMode(QAbstractItemView::DropOnly);
  setAcceptDrops(true);
  viewport()->setAcceptDrops(true);
  dragScroll_.setInterval(50);
  connect(&dragScroll_, &QTimer::timeout, this, &PaneList::ScrollWhileDragging);
}

// Read from the selection's ranges: a thousand rows selected as one block are one range, not
// a thousand indexes made and sorted.
std::vector<int> PaneList::SelectedRows() const {
  std::vector<int> rows;
  for (const QItemSelectionRange& range : selectionModel()->selection()) {
    for (int row = range.top(); row <= range.bottom(); ++row) rows.push_back(row);
  }
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  return rows;
}

int PaneList::SelectedIndex() const {
  const int current = currentRow();
  if (current >= 0 && item(current)->isSelected()) return current;
  const std::vector<int> rows = SelectedRows();
  return rows.empty() ? -1 : rows.front();
}

// The view's own setCurrentIndex moves the anchor of Shift ranges to the row, as a click does.
void PaneList::SelectIndex(int index) {
  if (index >= 0 && index < count()) {
    setCurrentIndex(model()->index(index, 0));
  } else {
    clearSelection();
    setCurrentItem(nullptr);
  }
}

void PaneList::SelectRows(const std::vector<int>& rows, int current) {
  // The anchor and the current row; the selection changes once, to `rows`, below.
  anchorOnly_ = true;
  SelectIndex(current);
  anchorOnly_ = false;
  // Each run of neighbouring rows is one range: the selection model and the view then handle
  // a thousand rows selected as one block like one row.
  QItemSelection selection;
  std::vector<int> sorted = rows;
  std::sort(sorted.begin(), sorted.end());
  for (std::size_t first = 0; first < sorted.size();) {
    std::size_t last = first;
    while (last + 1 < sorted.size() && sorted[last + 1] <= sorted[last] + 1) ++last;
    selection.select(model()->index(sorted[first], 0), model()->index(sorted[last], 0));
    first = last + 1;
  }
  selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

// The rows of a range lie one below the other in one column: the range covers the span from
// its top row to its bottom row, found from those two rows instead of from each row between.
QRegion PaneList::visualRegionForSelection(const QItemSelection& selection) const {
  QRegion region;
  const QRect shown = viewport()->rect();
  for (const QItemSelectionRange& range : selection) {
    if (!range.isValid()) continue;
    const QRect span = visualRect(range.topLeft()).united(visualRect(range.bottomRight()));
    if (span.intersects(shown)) region += span.intersected(shown);
  }
  return region;
}

QItemSelectionModel::SelectionFlags PaneList::selectionCommand(const QModelIndex& index, const QEvent* event) const {
  if (event == nullptr) return anchorOnly_ ? QItemSelectionModel::NoUpdate : QItemSelectionModel::ClearAndSelect;
  return QListWidget::selectionCommand(index, event);
}

void PaneList::ScrollToRows(int first, int last) {
  scrollToItem(item(last));
  scrollToItem(item(first));
}

int PaneList::InsertGap(const QPoint& global) const {
  const QPoint pos = viewport()->mapFromGlobal(global);
  if (!viewport()->rect().contains(pos)) return -1;
  const QListWidgetItem* under = itemAt(pos);
  return under != nullptr ? row(under) : count();
}

void PaneList::SetDropLine(int gap) {
  if (gap == dropLine_) return;
  dropLine_ = gap;
  viewport()->update();
}

void PaneList::KeepASelection() {
  if (count() == 0 || selectionModel()->hasSelection()) return;
  SelectIndex(currentRow() >= 0 ? currentRow() : 0);
}

void PaneList::focusInEvent(QFocusEvent* event) {
  QListWidget::focusInEvent(event);
  focusByMouse_ = event->reason() == Qt::MouseFocusReason;
  emit FocusGained(focusByMouse_);
}

void PaneList::focusOutEvent(QFocusEvent* event) {
  QListWidget::focusOutEvent(event);
  emit FocusLost();
}

void PaneList::mousePressEvent(QMouseEvent* event) {
  const QListWidgetItem* pressed = itemAt(event->position().toPoint());
  drag_ = {};
  if (pressed != nullptr) {
    const bool plain = (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)) == 0;
    const int row = this->row(pressed);
    if (event->button() == Qt::LeftButton && plain && pressed->isSelected() && SelectedRows().size() > 1) {
      // The press may start a drag of all the selected voices: they stay selected until the
      // release shows that it was a click.
      selectionModel()->setCurrentIndex(model()->index(row, 0), QItemSelectionModel::NoUpdate);
      drag_.selectOnlyOnClick = true;
    } else {
      QListWidget::mousePressEvent(event);
    }
    if (event->button() == Qt::LeftButton && plain) {
      drag_.armed = true;
      drag_.pressedRow = row;
      drag_.from = event->position().toPoint();
    }
  }
  KeepASelection();
  const bool gaveFocus = focusByMouse_;
  focusByMouse_ = false;
  emit Pressed(gaveFocus);
}

int PaneList::DropRow(const QPoint& pos) const {
  if (!viewport()->rect().contains(pos) || count() == 0) return -1;
  const QListWidgetItem* under = itemAt(pos);
  return under != nullptr ? row(under) : count() - 1;
}

void PaneList::mouseMoveEvent(QMouseEvent* event) {
  if (!drag_.armed) {
    QListWidget::mouseMoveEvent(event);
    return;
  }
  if ((event->buttons() & Qt::LeftButton) == 0) return;
  const QPoint pos = event->position().toPoint();
  if (!drag_.moving && (pos - drag_.from).manhattanLength() < QApplication::startDragDistance()) return;
  drag_.moving = true;
  FollowDrag(pos);
  emit DragMoved(event->globalPosition().toPoint());
}

void PaneList::FollowDrag(const QPoint& pos) {
  const int target = DropRow(pos);
  if (target < 0) {
    SetDropLine(-1);
  } else {
    const std::size_t pressed = static_cast<std::size_t>(drag_.pressedRow) + 1;
    const std::size_t before = DropBefore(pressed, static_cast<std::size_t>(target) + 1);
    // One voice dropped onto itself stays: no line.
    SetDropLine(before == pressed && SelectedRows().size() == 1 ? -1 : static_cast<int>(before) - 1);
  }
  const int margin = autoScrollMargin();
  const bool nearEdge =
      pos.x() >= 0 && pos.x() < viewport()->width() && (pos.y() < margin || pos.y() >= viewport()->height() - margin);
  if (nearEdge && !dragScroll_.isActive()) dragScroll_.start();
  if (!nearEdge) dragScroll_.stop();
}

void PaneList::ScrollWhileDragging() {
  if (!drag_.moving) {
    dragScroll_.stop();
    return;
  }
  const QPoint pos = viewport()->mapFromGlobal(QCursor::pos());
  QScrollBar* bar = verticalScrollBar();
  bar->setValue(bar->value() + (pos.y() < viewport()->height() / 2 ? -bar->singleStep() : bar->singleStep()));
  FollowDrag(pos);
}

void PaneList::mouseReleaseEvent(QMouseEvent* event) {
  const Drag drag = drag_;
  drag_ = {};
  if (drag.moving && event->button() == Qt::LeftButton) {
    SetDropLine(-1);
    dragScroll_.stop();
    const int target = DropRow(event->position().toPoint());
    if (target >= 0) {
      emit DroppedOnRow(target);
    } else {
      emit DroppedOutside(event->globalPosition().toPoint());
    }
    return;
  }
  if (drag.selectOnlyOnClick && event->button() == Qt::LeftButton) {
    SelectIndex(drag.pressedRow);
  } else {
    QListWidget::mouseReleaseEvent(event);
  }
  KeepASelection();
}

bool PaneList::event(QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Delete || (key >= Qt::Key_F1 && key <= Qt::Key_F6)) {
      event->accept();
      return true;
    }
  }
  return QListWidget::event(event);
}

void PaneList::keyPressEvent(QKeyEvent* event) {
  QListWidget::keyPressEvent(event);
  KeepASelection();
}

void PaneList::keyReleaseEvent(QKeyEvent* event) {
  QListWidget::keyReleaseEvent(event);
  if (!event->isAutoRepeat()) emit KeyReleased(event->key());
}

void PaneList::paintEvent(QPaintEvent* event) {
  QListWidget::paintEvent(event);
  if (dropLine_ < 0) return;
  int y = 0;
  if (dropLine_ < count()) {
    y = visualItemRect(item(dropLine_)).top();
  } else if (count() > 0) {
    y = visualItemRect(item(count() - 1)).bottom() + 1;
  }
  QPainter painter(viewport());
  painter.fillRect(QRect(0, std::max(0, y - 1), viewport()->width(), 2), palette().color(QPalette::Text));
}

QString DroppedYepFile(const QMimeData* mime) {
  if (mime == nullptr || !mime->hasUrls() || mime->urls().size() != 1) return {};
  const QUrl url = mime->urls().front();
  if (!url.isLocalFile()) return {};
  const QString path = url.toLocalFile();
  return QFileInfo(path).suffix().compare(QStringLiteral("yep"), Qt::CaseInsensitive) == 0 ? path : QString();
}

namespace {

void AcceptYep(QDropEvent* event) {
  if (DroppedYepFile(event->mimeData()).isEmpty()) {
    event->ignore();
  } else {
    event->acceptProposedAction();
  }
}

}  // namespace

void PaneList::dragEnterEvent(QDragEnterEvent* event) { AcceptYep(event); }

void PaneList::dragMoveEvent(QDragMoveEvent* event) { AcceptYep(event); }

void PaneList::dropEvent(QDropEvent* event) {
  const QString path = DroppedYepFile(event->mimeData());
  if (path.isEmpty()) {
    event->ignore();
    return;
  }
  event->acceptProposedAction();
  emit FileDropped(path);
}

}  // namespace quorvan::ui
